#include "color/SwatchPanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "color/SwatchHome.h"
#include "color/SwatchStrip.h"
#include "color/frmNewSwatch.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/Rounding.h"
#include "platform/SystemColours.h"
#include "tools/PanelHost.h"

namespace pm {

namespace {

// The one name the panel reads and writes: on a case-sensitive file system a
// second spelling would be a second file.
const QString kSwatchFileName = QStringLiteral("Default.swt");

// The strip's height before any swatch is placed.
constexpr int kEmptyStripHeight = 21;

bool onlySpaces(const QString& text) {
  for (QChar c : text)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

}  // namespace

SwatchPanel::SwatchPanel(PanelHost& main, QObject* parent)
    : QObject(parent), main_(main), home_(swatchHome(QCoreApplication::applicationDirPath())) {
  SwatchesPanel = new QWidget(main.RightBar);
  SwatchesPanel->setGeometry(4, 4, 141, 113);
  auto* caption = new QLabel(QCoreApplication::translate("Swatches", "Muestras:"), SwatchesPanel);
  caption->move(0, 0);
  caption->adjustSize();

  SwatchBg = new PictureBox(SwatchesPanel, FrameKind::ThreeD);
  SwatchBg->Move(0, 16, 125, 97);
  SwatchBg->setBackColor(systemColour(SystemColour::ButtonFace));
  SwatchBg->setToolTip(QCoreApplication::translate("Swatches", "Add New Swatch"));
  // The strip lives in the viewport's inner area, which clips it as it scrolls.
  const int inset = SwatchBg->surface().frameExtra() / 2;
  auto* viewport = new QWidget(SwatchBg);
  viewport->setGeometry(inset, inset, SwatchBg->surface().ScaleWidth(),
                        SwatchBg->surface().ScaleHeight());
  SwatchScroll = new SwatchStrip(viewport, swatches_);
  SwatchScroll->setGeometry(0, 0, 121, kEmptyStripHeight);
  SwatchScroll->setToolTip(QCoreApplication::translate("Swatches", "Add New Swatch"));
  connect(SwatchScroll, &SwatchStrip::stripClicked, this, [this] { SwatchScroll_Click(); });
  // Any mouse button picks the swatch.
  connect(SwatchScroll, &SwatchStrip::swatchClicked, this, [this](int i) { Swatch_Click(i); });
  connect(SwatchScroll, &SwatchStrip::currentSwatchChanged, this,
          [this](int i) { scrollIntoView(i); });

  ScrollSwatch = new QScrollBar(Qt::Vertical, SwatchesPanel);
  ScrollSwatch->setGeometry(124, 16, 17, 97);
  ScrollSwatch->setEnabled(false);
  // The strip keeps the focus while scrolling; the bar never takes it.
  ScrollSwatch->setFocusPolicy(Qt::NoFocus);
  connect(ScrollSwatch, &QScrollBar::valueChanged, this, [this](int v) { scrollTo(v); });
}

SwatchPanel::~SwatchPanel() { delete frmNewSwatch_; }

QString SwatchPanel::swatchPath(const QString& fileName) const {
  return QDir(home_.folder).filePath(QStringLiteral("swatches/") + fileName);
}

void SwatchPanel::setStripHeight(int height) {
  SwatchScroll->resize(SwatchScroll->width(), height);
}

void SwatchPanel::fitStripBelow(int lastRowTop) {
  setStripHeight(3 * SwatchStrip::kSwatchSize + lastRowTop);
}

// Swatches fill the strip row by row; after a load the strip is kept three
// swatches taller than the next free row. The strip is sized once, whatever
// the number of swatches.
void SwatchPanel::LoadSwatches(const QString& fileName) {
  ScrollSwatch->setValue(0);
  QString path = swatchPath(fileName);
  if (!QFileInfo::exists(path) && !home_.defaultFile.isEmpty()) path = home_.defaultFile;
  auto read = readSwatchFile(path);
  swatches_ = read ? std::move(*read) : std::vector<SwatchEntry>();
  if (swatches_.empty())
    setStripHeight(kEmptyStripHeight);
  else
    fitStripBelow(SwatchScroll->swatchRect(static_cast<int>(swatches_.size())).top());
  updateScrollBar();
  SwatchScroll->update();
}

bool SwatchPanel::SaveSwatches(const QString& fileName, QString* error) {
  return writeSwatchFile(swatchPath(fileName), entries(), error);
}

void SwatchPanel::updateScrollBar() {
  const int stripHeight = SwatchScroll->height();
  const int viewHeight = SwatchBg->surface().ScaleHeight();
  if (stripHeight > viewHeight) {
    ScrollSwatch->setRange(0, stripHeight - viewHeight);
    ScrollSwatch->setSingleStep(roundToInt(stripHeight / double(SwatchStrip::kPitch)));
    ScrollSwatch->setPageStep(stripHeight);
    ScrollSwatch->setEnabled(true);
  } else {
    ScrollSwatch->setEnabled(false);
  }
}

void SwatchPanel::scrollTo(int value) {
  SwatchScroll->setFocus();
  SwatchScroll->move(SwatchScroll->x(), -value);
}

void SwatchPanel::scrollIntoView(int index) {
  if (!ScrollSwatch->isEnabled()) return;
  const QRect swatch = SwatchScroll->swatchRect(index);
  const int viewHeight = SwatchBg->surface().ScaleHeight();
  const int shown = ScrollSwatch->value();
  if (swatch.top() < shown)
    ScrollSwatch->setValue(swatch.top());
  else if (swatch.bottom() >= shown + viewHeight)
    ScrollSwatch->setValue(swatch.bottom() + 1 - viewHeight);
}

void SwatchPanel::Swatch_Click(int index) {
  main_.SelColor[main_.GetSelectedColor()]->setBackColor(swatches_[index].colour);
  main_.ApplyColors();
}

void SwatchPanel::SwatchScroll_Click() {
  if (frmNewSwatch_) {
    frmNewSwatch_->raise();
    return;
  }
  main_.beginModal();
  frmNewSwatch_ = new frmNewSwatch(main_, *this);
  frmNewSwatch_->show();
  frmNewSwatch_->raise();
  frmNewSwatch_->activateWindow();
  frmNewSwatch_->txtSwatch->setFocus();
}

// The first swatch of an empty panel is the first line of the file: there is
// no hidden placeholder to write. A name of spaces only would load back as an
// empty name, so it is refused like an empty one.
void SwatchPanel::NewSwatchAction(int index) {
  frmNewSwatch* dialog = frmNewSwatch_;
  if (!dialog) return;
  if (index != 0) {
    dialog->close();
    return;
  }
  const QString name = dialog->txtSwatch->text();
  if (onlySpaces(name)) {
    main_.dialogs().messageBox(
        dialog, QCoreApplication::translate("Swatches", "You have to enter a name for the swatch."),
        MsgButtons::Ok, MsgIcon::Warning, QCoreApplication::translate("Swatches", "Name required"));
    return;
  }

  swatches_.push_back({main_.foregroundColour(), name});
  const int added = static_cast<int>(swatches_.size()) - 1;
  fitStripBelow(SwatchScroll->swatchRect(added).top());
  updateScrollBar();
  SwatchScroll->update();

  // Each addition tries the save again, so a folder made writable meanwhile
  // keeps them all; a failure is told once, not at every swatch.
  QString error;
  if (SaveSwatches(kSwatchFileName, &error)) {
    toldNotKept_ = false;
  } else if (!toldNotKept_) {
    toldNotKept_ = true;
    main_.dialogs().messageBox(
        dialog,
        QCoreApplication::translate(
            "Swatches",
            "The swatches could not be saved to %1 (%2). New swatches stay in the "
            "panel until the program closes, and are not kept after it.")
            .arg(QDir::toNativeSeparators(swatchPath(kSwatchFileName)), error),
        MsgButtons::Ok, MsgIcon::Warning, QCoreApplication::translate("Swatches", "Swatches"));
  }
  dialog->close();
}

}  // namespace pm
