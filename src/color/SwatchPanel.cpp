#include "color/SwatchPanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "color/ColorArtwork.h"
#include "color/frmNewSwatch.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/Rounding.h"
#include "platform/SystemColours.h"
#include "shell/frmMain.h"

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

SwatchPanel::SwatchPanel(frmMain& main)
    : QObject(&main), main_(main), folder_(QCoreApplication::applicationDirPath()) {
  SwatchesPanel = new QWidget(main.RightBar);
  SwatchesPanel->setGeometry(4, 4, 141, 113);
  auto* caption = new QLabel(QStringLiteral("Muestras:"), SwatchesPanel);
  caption->move(0, 0);
  caption->adjustSize();

  SwatchBg = new PictureBox(SwatchesPanel, FrameKind::ThreeD);
  SwatchBg->Move(0, 16, 125, 97);
  SwatchBg->setBackColor(systemColour(SystemColour::ButtonFace));
  SwatchBg->setToolTip(QStringLiteral("Add New Swatch"));
  // The strip lives in the viewport's inner area, which clips it as it scrolls.
  const int inset = SwatchBg->surface().frameExtra() / 2;
  auto* viewport = new QWidget(SwatchBg);
  viewport->setGeometry(inset, inset, SwatchBg->surface().ScaleWidth(),
                        SwatchBg->surface().ScaleHeight());
  SwatchScroll = new PictureBox(viewport);
  SwatchScroll->Move(0, 0, 121, kEmptyStripHeight);
  SwatchScroll->setBackColor(systemColour(SystemColour::ButtonFace));
  SwatchScroll->setToolTip(QStringLiteral("Add New Swatch"));
  connect(SwatchScroll, &PictureBox::clicked, this, [this] { SwatchScroll_Click(); });

  ScrollSwatch = new QScrollBar(Qt::Vertical, SwatchesPanel);
  ScrollSwatch->setGeometry(124, 16, 17, 97);
  ScrollSwatch->setEnabled(false);
  // The strip keeps the focus while scrolling; the bar never takes it.
  ScrollSwatch->setFocusPolicy(Qt::NoFocus);
  connect(ScrollSwatch, &QScrollBar::valueChanged, this, [this](int v) { scrollTo(v); });

  createSwatch()->setBackColor(systemColour(SystemColour::WindowBackground));
}

SwatchPanel::~SwatchPanel() { delete frmNewSwatch_; }

QString SwatchPanel::swatchPath(const QString& fileName) const {
  return QDir(folder_).filePath(QStringLiteral("swatches/") + fileName);
}

int SwatchPanel::stripWidth() const { return SwatchScroll->width(); }

PictureBox* SwatchPanel::createSwatch() {
  const int index = static_cast<int>(Swatch.size());
  auto* swatch = new PictureBox(SwatchScroll, FrameKind::Flat);
  swatch->Move(0, 0, kSwatchSize, kSwatchSize);
  swatch->setCursor(swatchCursor());
  swatch->hide();
  // Any mouse button picks the swatch.
  connect(swatch, &PictureBox::released, this, [this, index, swatch](Qt::MouseButton, QPointF pos) {
    const double inset = swatch->surface().frameExtra() / 2.0;
    if (swatch->rect().contains((pos + QPointF(inset, inset)).toPoint())) Swatch_Click(index);
  });
  Swatch.push_back(swatch);
  return swatch;
}

void SwatchPanel::showSwatch(PictureBox* swatch, const SwatchEntry& entry, int x, int y) {
  swatch->setBackColor(entry.colour);
  swatch->setToolTip(entry.name);
  swatch->move(x, y);
  swatch->raise();
  swatch->show();
}

void SwatchPanel::clearSwatches() {
  while (Swatch.size() > 1) {
    delete Swatch.back();
    Swatch.pop_back();
  }
  Swatch[0]->hide();
  holderShown_ = false;
  ScrollSwatch->setValue(0);
  setStripHeight(kEmptyStripHeight);
}

void SwatchPanel::setStripHeight(int height) {
  SwatchScroll->Move(SwatchScroll->x(), SwatchScroll->y(), SwatchScroll->width(), height);
}

// Swatches fill the strip row by row at a pitch of one pixel less than their
// size, so neighbours share their border lines; the strip is kept three
// swatches taller than the next free row.
void SwatchPanel::LoadSwatches(const QString& fileName) {
  clearSwatches();
  const auto swatches = readSwatchFile(swatchPath(fileName));
  int x = 0, y = 0;
  if (swatches) {
    for (const SwatchEntry& entry : *swatches) {
      PictureBox* swatch = holderShown_ ? createSwatch() : Swatch[0];
      holderShown_ = true;
      showSwatch(swatch, entry, x, y);
      x = x + swatch->width() - 1;
      if (x + swatch->width() - 1 >= stripWidth()) {
        x = 0;
        y = y + swatch->height() - 1;
      }
      setStripHeight(3 * Swatch[0]->height() + y);
    }
  }
  updateScrollBar();
}

std::vector<SwatchEntry> SwatchPanel::entries() const {
  std::vector<SwatchEntry> result;
  if (!holderShown_) return result;
  for (const PictureBox* swatch : Swatch)
    result.push_back({swatch->BackColor(), swatch->toolTip()});
  return result;
}

bool SwatchPanel::SaveSwatches(const QString& fileName, QString* error) {
  return writeSwatchFile(swatchPath(fileName), entries(), error);
}

void SwatchPanel::updateScrollBar() {
  const int stripHeight = SwatchScroll->height();
  const int viewHeight = SwatchBg->surface().ScaleHeight();
  if (stripHeight > viewHeight) {
    ScrollSwatch->setRange(0, stripHeight - viewHeight);
    ScrollSwatch->setSingleStep(roundToInt(stripHeight / (Swatch[0]->height() - 1.0)));
    ScrollSwatch->setPageStep(stripHeight);
    ScrollSwatch->setEnabled(true);
  } else {
    ScrollSwatch->setEnabled(false);
  }
}

void SwatchPanel::scrollTo(int value) {
  SwatchScroll->setFocus();
  SwatchScroll->move(SwatchScroll->x(), -value);
  SwatchScroll->surface().Top = -value;
}

void SwatchPanel::Swatch_Click(int index) {
  main_.SelColor[main_.GetSelectedColor()]->setBackColor(Swatch[index]->BackColor());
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

// The first swatch of an empty panel takes the place of the hidden holder,
// so the file never gains a line for a swatch nobody made. A name of spaces
// only would load back as an empty name, so it is refused like an empty one.
void SwatchPanel::NewSwatchAction(int index) {
  frmNewSwatch* dialog = frmNewSwatch_;
  if (!dialog) return;
  if (index != 0) {
    dialog->close();
    return;
  }
  const QString name = dialog->txtSwatch->text();
  if (onlySpaces(name)) {
    main_.dialogs().messageBox(dialog, QStringLiteral("You have to enter a name for the swatch."),
                               MsgButtons::Ok, MsgIcon::Warning, QStringLiteral("Name required"));
    return;
  }

  PictureBox* swatch = nullptr;
  int x = 0, y = 0;
  if (!holderShown_) {
    swatch = Swatch[0];
    holderShown_ = true;
  } else {
    const PictureBox* last = Swatch.back();
    x = last->x() + last->width() - 1;
    y = last->y();
    if (x + last->width() - 1 >= stripWidth()) {
      x = 0;
      y = y + last->height() - 1;
    }
    swatch = createSwatch();
  }
  showSwatch(swatch, {main_.foregroundColour(), name}, x, y);
  setStripHeight(3 * Swatch[0]->height() + y);
  updateScrollBar();

  QString error;
  if (!SaveSwatches(kSwatchFileName, &error)) {
    main_.dialogs().messageBox(
        dialog,
        QStringLiteral("The swatches could not be saved to %1 (%2). The new swatch stays in "
                       "the panel until the program closes.")
            .arg(QDir::toNativeSeparators(swatchPath(kSwatchFileName)), error),
        MsgButtons::Ok, MsgIcon::Warning, QStringLiteral("Swatches"));
  }
  dialog->close();
}

}  // namespace pm
