#include "shell/window/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "color/ColorPanel.h"
#include "color/SwatchPanel.h"
#include "color/SwatchStrip.h"
#include "document/History.h"
#include "document/IdleMemory.h"
#include "image/ZoomSteps.h"
#include "image/frmCanvasSize.h"
#include "image/frmSize.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "shell/commands/HistoryCommands.h"
#include "shell/commands/HistoryWindow.h"
#include "shell/commands/ImageResize.h"
#include "shell/commands/MenuItems.h"
#include "shell/files/DocumentFiles.h"
#include "shell/files/PictureDrops.h"
#include "shell/files/frmNew.h"
#include "shell/recovery/RecoveryKeeper.h"
#include "shell/view/CanvasView.h"
#include "shell/view/DocumentColours.h"
#include "shell/view/TextBox.h"
#include "shell/view/TextCommands.h"
#include "shell/view/TextSurfaces.h"
#include "shell/view/frmPaint.h"
#include "shell/window/Artwork.h"
#include "shell/window/DialogFocus.h"
#include "shell/window/KeyToolTips.h"
#include "shell/window/LanguageMenu.h"
#include "shell/window/LayoutKeys.h"
#include "shell/window/PictureTabbing.h"
#include "shell/window/ShortcutWindow.h"
#include "shell/window/frmAbout.h"

namespace pm {

frmMain::frmMain(Dialogs& dialogs)
    : dialogs_(std::make_unique<FocusReturningDialogs>(dialogs, *this)),
      historyBudget_(std::make_shared<HistoryBudget>()),
      recovery_(std::make_unique<RecoveryKeeper>(*this)) {
  setWindowTitle(QStringLiteral("Paint - Morvane  "));
  setWindowIcon(programIcon());
  buildPanels();
  buildToolColumn();
  buildMenus();
  showKeysInToolTips(*this);
  // Keys by their place on the keyboard, whatever the layout.
  qApp->installEventFilter(new LayoutKeys(this));
  acceptPictureDrops(*this);
  // The inner size is the area below the menu bar.
  resize(kInnerWidth, kInnerHeight + menuBar()->sizeHint().height());
}

frmMain::~frmMain() {
  // The documents still open go after this, with the folder of their files.
  recovery_.reset();
  // The workspace outlives this object's members while its windows close:
  // what it signals then reaches no one.
  if (mdiArea_) mdiArea_->disconnect(this);
}

frmPaint* frmMain::activeDocument() const {
  QMdiSubWindow* sub = mdiArea_->currentSubWindow();
  return sub ? qobject_cast<frmPaint*>(sub->widget()) : nullptr;
}

frmPaint* frmMain::createDocument() {
  auto* document = new frmPaint(*this);
  document->model().setHistoryBudget(historyBudget_);
  QMdiSubWindow* sub = mdiArea_->addSubWindow(document);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowIcon(programIcon());
  leaveCtrlWToCloseCommand(*sub);
  tabOutOfPicture(*sub, *document->PaintArea, *LeftBar, *swatches_->SwatchScroll);
  // Once the last picture has gone its memory goes back to the system, not
  // only to the program's own stores, which keep what they are given for
  // the next picture. Queued: the window is still listed while it goes.
  connect(document, &QObject::destroyed, this, [this] {
    QTimer::singleShot(0, this, [this] {
      if (mdiArea_->subWindowList().isEmpty()) releaseIdleMemory();
    });
  });
  return document;
}

void frmMain::showDocument(frmPaint* document, ImageSource source) {
  // The image as it opens is the first state of its history.
  Document& model = document->model();
  if (source == ImageSource::Recovery)
    model.beginHistory(QCoreApplication::translate("History", "Recuperar"), false);
  else
    model.beginHistory(model.path().isEmpty() ? QCoreApplication::translate("History", "Nuevo")
                                              : QCoreApplication::translate("History", "Abrir"),
                       source == ImageSource::NewOrFile);
  if (QWidget* frame = document->frameWindow()) {
    frame->adjustSize();
    // A picture the workspace cannot show whole at 100 % gets the whole
    // workspace and the largest level that shows all of it.
    const QSize workspace = mdiArea_->viewport()->size();
    // The frame's own borders and title, from the sizes it asks for: the
    // document inside is not laid out yet.
    const QSize room = workspace - (frame->sizeHint() - document->sizeHint()) -
                       QSize(frmPaint::kScrollBarSize, frmPaint::kScrollBarSize);
    const QSize image = document->model().Buffer.image().size();
    const bool fitted = image.width() + 2 > room.width() || image.height() + 2 > room.height();
    if (fitted) frame->setGeometry(QRect(QPoint(0, 0), workspace));
    frame->show();
    // Shown, the document has the size the frame gives it: the level is the
    // one Ctrl+0 would pick in it.
    if (fitted) document->setZoom(fitZoomLevel(image, document->viewRoom(), 100), 0, 0);
    mdiArea_->setActiveSubWindow(static_cast<QMdiSubWindow*>(frame));
  } else {
    document->show();
  }
}

Colour frmMain::foregroundColour() const { return SelColor[0]->BackColor(); }
Colour frmMain::backgroundColour() const { return SelColor[1]->BackColor(); }

void frmMain::beginModal() { setEnabled(false); }

void frmMain::endModal() {
  setEnabled(true);
  takeFocusBack();
}

void frmMain::takeFocusBack() {
  activateWindow();
  // Disabling the window took the focus from its widgets; without a widget
  // to go to, the keys would reach no document and the letters no tool.
  if (frmPaint* document = activeDocument()) {
    QWidget* typing = document->TextInput;
    QWidget* canvas = document->PaintArea;
    (typing->isVisible() ? typing : canvas)->setFocus();
  } else {
    LeftBar->setFocus();
  }
}

frmAbout* frmMain::aboutBox() const { return frmAbout_; }

void frmMain::NewImage() {
  if (!frmNew_) frmNew_ = std::make_unique<frmNew>(*this);
  beginModal();
  frmNew_->open();
}

void frmMain::AboutMorvane() {
  beginModal();
  frmAbout_ = new frmAbout(*this);
  frmAbout_->show();
  frmAbout_->raise();
  frmAbout_->activateWindow();
}

void frmMain::closeEvent(QCloseEvent* event) {
  // Every document closes first; any of them may keep the program running.
  // The first image the user keeps open stops the shutdown: the images after
  // it are not asked about.
  for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
    if (!sub->close()) {
      event->ignore();
      return;
    }
  }
  unloadAuxiliaryForms();
  event->accept();
  QCoreApplication::quit();
}

void frmMain::unloadAuxiliaryForms() {
  delete fonts_;
  fonts_ = nullptr;
  delete fontStyles_;
  fontStyles_ = nullptr;
  frmNew_.reset();
  frmSize_.reset();
  frmCanvasSize_.reset();
  if (frmAbout_) frmAbout_->deleteLater();
}

// Each menu is built by the room of its commands; the window only orders
// them on its bar.
void frmMain::buildMenus() {
  QMenuBar& bar = *menuBar();
  addFileMenu(bar, *this, *this);
  addEditMenu(bar, *this, *this);
  addImageMenu(bar, *this, *this);
  addViewMenu(bar, *this, *this);
  addWindowMenu(bar, *this, *this);
  Help = bar.addMenu(QCoreApplication::translate("HelpMenu", "&Ayuda"));
  ShortcutsItem = addMenuItem(
      *Help, *this, QCoreApplication::translate("HelpMenu", "Atajos de &teclado"),
      QKeySequence(Qt::CTRL | Qt::Key_F1), [this](WindowHost&) { openShortcutWindow(); });
  addLanguageMenu(*Help, *this);
  AboutMorvaneItem = addMenuItem(
      *Help, *this, QCoreApplication::translate("HelpMenu", "&Acerca de Paint Morvane..."), {},
      [this](WindowHost&) { AboutMorvane(); });
}

// The requests the panels and the menus make of the active document, each
// done by the room that owns it.

// Opening the dialog (Imagen > "&Imagen y Tamaño"). The item has no shortcut,
// but nothing happens without an image to resize. A document window gone
// meanwhile leaves nothing to resize.
void frmMain::ImageSize_Click() {
  frmPaint* document = activeDocument();
  if (!document) return;
  if (!frmSize_) frmSize_ = std::make_unique<frmSize>(*this);
  beginModal();
  frmSize_->open(imageSize(*document),
                 [document = QPointer<frmPaint>(document)](QSize size, bool smooth) {
                   return !document || resizeImage(*document, size, smooth);
                 });
}

// Imagen > "Tamaño del &lienzo...": nothing happens without an image.
void frmMain::CanvasSize_Click() {
  frmPaint* document = activeDocument();
  if (!document) return;
  if (!frmCanvasSize_) frmCanvasSize_ = std::make_unique<frmCanvasSize>(*this);
  beginModal();
  frmCanvasSize_->open(imageSize(*document),
                       [document = QPointer<frmPaint>(document)](QSize size, Anchor anchor) {
                         return !document || resizeCanvas(*document, size, anchor);
                       });
}

ShortcutWindow* frmMain::shortcutWindow() const { return shortcutWindow_; }

void frmMain::openShortcutWindow() {
  if (!shortcutWindow_) shortcutWindow_ = new ShortcutWindow(*this);
  shortcutWindow_->showInFront();
}

HistoryWindow* frmMain::historyWindow() const { return historyWindow_; }

void frmMain::openHistoryWindow() {
  if (!activeDocument()) return;
  if (!historyWindow_) historyWindow_ = new HistoryWindow(*this);
  historyWindow_->showBeside();
}

void frmMain::historyChanged(frmPaint* document) {
  if (document && document != activeDocument()) return;
  updateHistoryCommands(*this, *this);
  if (historyWindow_) historyWindow_->showDocument(activeDocument());
}

void frmMain::colourActiveDocument(Colour pen, std::optional<Colour> textBackground) {
  if (frmPaint* document = activeDocument()) colourTextSurfaces(*document, pen, textBackground);
}

void frmMain::SetColorBars() { colors_->SetColorBars(); }

int frmMain::GetSelectedColor() const { return colors_->GetSelectedColor(); }

void frmMain::ApplyColors() { colors_->ApplyColors(); }

void frmMain::applyText() {
  if (frmPaint* document = activeDocument()) applyPendingText(*document);
}

void frmMain::cancelText() {
  if (frmPaint* document = activeDocument()) discardText(*document);
}

void frmMain::setTextFontName(const QString& name) {
  if (frmPaint* document = activeDocument()) pm::setTextFontName(*document, name);
}

void frmMain::setTextStyle(bool bold, bool italic) {
  if (frmPaint* document = activeDocument()) pm::setTextStyle(*document, bold, italic);
}

void frmMain::setTextSize(double points) {
  if (frmPaint* document = activeDocument()) pm::setTextSize(*document, points);
}

void frmMain::documentChanged(frmPaint& document) {
  if (recovery_) recovery_->documentChanged(document);
}

void frmMain::documentSaved(frmPaint& document) {
  if (recovery_) recovery_->documentSaved(document);
}

void frmMain::documentClosed(frmPaint& document) {
  if (recovery_) recovery_->documentClosed(document);
}

bool frmMain::mayCloseDocument(frmPaint& document) { return UnsavedChangesPrompt(document); }

}  // namespace pm
