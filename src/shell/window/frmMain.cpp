#include "shell/window/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "color/ColorPanel.h"
#include "color/SwatchPanel.h"
#include "document/History.h"
#include "document/IdleMemory.h"
#include "image/ZoomSteps.h"
#include "image/frmCanvasSize.h"
#include "image/frmSize.h"
#include "options/StyleSetters.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "platform/Dialogs.h"
#include "platform/FitText.h"
#include "platform/PictureBox.h"
#include "platform/Rounding.h"
#include "platform/SystemColours.h"
#include "shell/commands/HistoryCommands.h"
#include "shell/commands/HistoryWindow.h"
#include "shell/commands/ImageResize.h"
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
#include "shell/window/frmAbout.h"
#include "shell/window/frmSplash.h"

namespace pm {

namespace {

void paintPanel(QWidget* panel, SystemColour colour) {
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, QColor(toQRgb(systemColour(colour))));
  panel->setPalette(pal);
}

QLabel* iconLabel(const QImage& image, QWidget* parent, int x, int y) {
  auto* l = new QLabel(parent);
  l->setPixmap(QPixmap::fromImage(image));
  l->setGeometry(x, y, image.width(), image.height());
  return l;
}

}  // namespace

frmMain::frmMain(Dialogs& dialogs)
    : dialogs_(std::make_unique<FocusReturningDialogs>(dialogs, *this)),
      historyBudget_(std::make_shared<HistoryBudget>()),
      recovery_(std::make_unique<RecoveryKeeper>(*this)) {
  setWindowTitle(QStringLiteral("Paint - Morvane  "));
  setWindowIcon(programIcon());
  buildPanels();
  buildToolColumn();
  buildMenus();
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

void frmMain::buildPanels() {
  central_ = new QWidget(this);
  auto* grid = new QGridLayout(central_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);

  TopBar = new QWidget(central_);
  TopBar->setFixedHeight(kTopBarHeight);
  LeftBar = new QWidget(central_);
  LeftBar->setFixedWidth(kLeftBarWidth);
  LeftBar->setFocusPolicy(Qt::StrongFocus);
  RightBar = new QWidget(central_);
  RightBar->setFixedWidth(kRightBarWidth);
  ProcessBg = new QWidget(central_);
  ProcessBg->setFixedHeight(kProcessBgHeight);
  mdiArea_ = new QMdiArea(central_);
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  grid->addWidget(TopBar, 0, 0, 1, 3);
  grid->addWidget(LeftBar, 1, 0);
  grid->addWidget(mdiArea_, 1, 1);
  grid->addWidget(RightBar, 1, 2);
  grid->addWidget(ProcessBg, 2, 0, 1, 3);
  setCentralWidget(central_);

  // Coordinates panel: where the pointer is and how large the drag is.
  CoordsInfo = new QWidget(TopBar);
  CoordsInfo->setGeometry(564, 2, 205, 29);
  iconLabel(pointerPositionIcon(), CoordsInfo, 12, 8);
  lblCoords = new QLabel(QStringLiteral("0, 0"), CoordsInfo);
  lblCoords->setGeometry(32, 8, 73, 13);
  iconLabel(dragSizeIcon(), CoordsInfo, 116, 8);
  lblArea = new QLabel(QStringLiteral("0 x 0"), CoordsInfo);
  lblArea->setGeometry(136, 8, 73, 13);
  // The largest image side gives the longest position and drag size.
  fitValueLabel(*lblCoords, QStringLiteral("32767, 32767"));
  fitValueLabel(*lblArea, QStringLiteral("32767 x 32767"));

  // Colour panel with the two chips; the background chip lies under the
  // foreground chip.
  ColorsBg = new QWidget(LeftBar);
  ColorsBg->setGeometry(0, 248, 61, 81);
  SelColor[1] = new PictureBox(ColorsBg, FrameKind::Flat);
  SelColor[1]->Move(24, 24, 29, 25);
  SelColor[1]->setBackColor(kWhite);
  SelColor[1]->setToolTip(QStringLiteral("Select background color"));
  SelColor[0] = new PictureBox(ColorsBg, FrameKind::Flat);
  SelColor[0]->Move(8, 8, 29, 25);
  SelColor[0]->setBackColor(kBlack);
  SelColor[0]->setToolTip(QStringLiteral("Select foreground color"));
  colors_ = new ColorPanel(*this, this);
  swatches_ = new SwatchPanel(*this, this);

  buildRightBar();

  // Progress strip, hidden except while a long command runs.
  auto* caption = new QLabel(QStringLiteral("Proceso:"), ProcessBg);
  caption->move(16, 4);
  caption->adjustSize();
  Process = new QWidget(ProcessBg);
  Process->setGeometry(80, 4, 200, 17);
  ProcessBar = new QWidget(Process);
  ProcessBar->setGeometry(0, -4, 1, 21);
  paintPanel(ProcessBar, SystemColour::ActiveTitleBar);
  ProcessBar->hide();
  // Over the caption and the bar, which it hides while it shows.
  StripMessage = new QLabel(ProcessBg);
  StripMessage->setAutoFillBackground(true);
  StripMessage->setTextFormat(Qt::PlainText);
  StripMessage->setIndent(16);
  StripMessage->hide();
  stripMessageTimer_ = new QTimer(this);
  stripMessageTimer_->setSingleShot(true);
  connect(stripMessageTimer_, &QTimer::timeout, this, [this] {
    StripMessage->hide();
    if (ProcessBar->isHidden()) ProcessBg->hide();
  });
  ProcessBg->hide();

  TopBar->installEventFilter(this);
  ProcessBg->installEventFilter(this);
}

void frmMain::buildRightBar() {
  auto* caption = new QLabel(QStringLiteral("Programa para:"), RightBar);
  caption->setGeometry(40, 344, 113, 17);
  QFont font(QStringLiteral("Sans Serif"));
  font.setPointSizeF(9.75);
  caption->setFont(font);
  iconLabel(logoSquare(169), RightBar, 8, 368);
}

void frmMain::Load(frmSplash* splash) {
  paintPanel(LeftBar, SystemColour::ButtonFace);
  paintPanel(RightBar, SystemColour::ButtonFace);
  paintPanel(TopBar, SystemColour::ButtonFace);
  paintPanel(ProcessBg, SystemColour::ButtonFace);
  SetColorBars();
  InitInterface();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  swatches_->LoadSwatches(QStringLiteral("Default.swt"));
  SelectTool(0);
  SetShapeStyle(state_, controls_, 0);
  SetPenStyle(state_, controls_, 0);
  SetBrightenStyle(state_, controls_, 0);
  if (splash) splash->close();
  activateWindow();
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
    model.beginHistory(QStringLiteral("Recuperar"), false);
  else
    model.beginHistory(model.path().isEmpty() ? QStringLiteral("Nuevo") : QStringLiteral("Abrir"),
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

void frmMain::showZoom(double zoomPercent) {
  if (lblZoom) lblZoom->setText(zoomCaption(zoomPercent));
}

void frmMain::setCoordinates(const QString& position, const QString& area) {
  lblCoords->setText(position);
  lblArea->setText(area);
}

void frmMain::showProgress() {
  StripMessage->hide();
  ProcessBg->show();
  ProcessBar->resize(1, ProcessBar->height());
  ProcessBar->show();
}

void frmMain::advanceProgress(double fraction) {
  ProcessBar->resize(roundToInt(fraction * Process->width()), ProcessBar->height());
}

void frmMain::hideProgress() {
  ProcessBar->hide();
  ProcessBg->hide();
}

void frmMain::showStripMessage(const QString& text) {
  // Long enough to be read; a long command's bar takes the strip back.
  constexpr int kShownMs = 15000;
  StripMessage->setText(text);
  StripMessage->setToolTip(text);
  StripMessage->setGeometry(0, 0, ProcessBg->width(), ProcessBg->height());
  StripMessage->show();
  StripMessage->raise();
  ProcessBg->show();
  stripMessageTimer_->start(kShownMs);
}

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

void frmMain::placeCoordsInfo() {
  const int left = std::max(TopBar->width() - CoordsInfo->width(), optionBarRight());
  CoordsInfo->move(left, CoordsInfo->y());
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == TopBar) placeCoordsInfo();
    // The progress box always runs to the right edge of the strip.
    if (watched == ProcessBg) {
      Process->resize(std::max(0, ProcessBg->width() - Process->x()), Process->height());
      StripMessage->resize(ProcessBg->width(), ProcessBg->height());
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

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

HistoryWindow* frmMain::historyWindow() const { return historyWindow_; }

void frmMain::openHistoryWindow() {
  if (!activeDocument()) return;
  if (!historyWindow_) historyWindow_ = new HistoryWindow(*this);
  historyWindow_->showBeside();
}

void frmMain::historyChanged(frmPaint* document) {
  if (document && document != activeDocument()) return;
  updateHistoryCommands(*this);
  if (historyWindow_) historyWindow_->showDocument(activeDocument());
}

void frmMain::Undo_Click() {
  if (frmPaint* document = activeDocument()) document->model().undoCommand();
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
