/*
 * Lays out the main window around the picture area: bars at the top, left and right and a progress
 * strip at the bottom. buildPanels creates the widgets that the other methods use, so it has to
 * run first; Load later colours the bars, reads the swatches and picks the starting tool and
 * styles. The strip is shared by a progress bar and a timed message: starting progress hides the
 * message, and the timer closes the strip unless the bar is in use. The event filter follows
 * resizes of the top bar and the strip.
 */
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QTimer>

#include "color/ColorPanel.h"
#include "color/SwatchPanel.h"
#include "image/ZoomSteps.h"
#include "options/StyleSetters.h"
#include "platform/FitText.h"
#include "platform/PictureBox.h"
#include "platform/Rounding.h"
#include "platform/SystemColours.h"
#include "shell/window/Artwork.h"
#include "shell/window/frmMain.h"
#include "shell/window/frmSplash.h"

namespace pm {

namespace {

// Without autoFillBackground a plain child widget shows its parent's background, and the palette
// colour would have no effect.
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

  // The top bar and the strip span all three columns. The side bars have fixed widths and the
  // strip a fixed height, so the picture area takes whatever space is left.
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
  // The largest image side (65535) gives the longest position and drag size.
  fitValueLabel(*lblCoords, QStringLiteral("65535, 65535"));
  fitValueLabel(*lblArea, QStringLiteral("65535 x 65535"));

  // Colour panel with the two chips; the background chip lies under the
  // foreground chip.
  ColorsBg = new QWidget(LeftBar);
  ColorsBg->setGeometry(0, 248, 61, 81);
  // Made before the foreground chip because a later sibling is stacked above an earlier one. Index
  // 0 is the foreground and 1 the background.
  SelColor[1] = new PictureBox(ColorsBg, FrameKind::Flat);
  SelColor[1]->Move(24, 24, 29, 25);
  SelColor[1]->setBackColor(kWhite);
  SelColor[1]->setToolTip(QCoreApplication::translate("MainPanels", "Select background color"));
  SelColor[0] = new PictureBox(ColorsBg, FrameKind::Flat);
  SelColor[0]->Move(8, 8, 29, 25);
  SelColor[0]->setBackColor(kBlack);
  SelColor[0]->setToolTip(QCoreApplication::translate("MainPanels", "Select foreground color"));
  colors_ = new ColorPanel(*this, this);
  swatches_ = new SwatchPanel(*this, this);

  buildRightBar();

  // Progress strip, hidden except while a long command runs.
  auto* caption = new QLabel(QCoreApplication::translate("MainPanels", "Proceso:"), ProcessBg);
  caption->move(16, 4);
  caption->adjustSize();
  Process = new QWidget(ProcessBg);
  Process->setGeometry(80, 4, 200, 17);
  ProcessBar = new QWidget(Process);
  // A child is clipped to its parent: from -4, a height of 21 ends at 17, so the bar fills the box
  // from top to bottom.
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
    // isHidden tells whether the bar itself was hidden, whatever the state of the strip around it;
    // a command still running keeps the strip.
    if (ProcessBar->isHidden()) ProcessBg->hide();
  });
  ProcessBg->hide();

  // Installed last, when the children that the filter moves and resizes exist.
  TopBar->installEventFilter(this);
  ProcessBg->installEventFilter(this);
}

void frmMain::buildRightBar() {
  auto* caption = new QLabel(QCoreApplication::translate("MainPanels", "Programa para:"), RightBar);
  caption->setGeometry(40, 344, 113, 17);
  QFont font(QStringLiteral("Sans Serif"));
  font.setPointSizeF(9.75);
  caption->setFont(font);
  iconLabel(logoSquare(169), RightBar, 8, 368);
}

void frmMain::showZoom(double zoomPercent) {
  if (lblZoom) lblZoom->setText(zoomCaption(zoomPercent));
}

void frmMain::setCoordinates(const QString& position, const QString& area) {
  lblCoords->setText(position);
  lblArea->setText(area);
}

void frmMain::showProgress() {
  // A message's timer is left running; if it fires during the command, it finds the bar in use and
  // leaves the strip open.
  StripMessage->hide();
  ProcessBg->show();
  ProcessBar->resize(1, ProcessBar->height());
  ProcessBar->show();
}

void frmMain::advanceProgress(double fraction) {
  // A fraction of 0.25 in a box 920 wide gives a bar of 230 pixels; past 1 the box cuts the bar
  // off.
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
  // Starting a running timer restarts it, so a new message gets the full time.
  stripMessageTimer_->start(kShownMs);
}

void frmMain::placeCoordsInfo() {
  // With a top bar of 1000 and a panel of 205 the panel starts at 795. If the options end at 820
  // it starts there and runs past the right edge rather than cover them.
  const int left = std::max(TopBar->width() - CoordsInfo->width(), optionBarRight());
  CoordsInfo->move(left, CoordsInfo->y());
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == TopBar) placeCoordsInfo();
    // The progress box always runs to the right edge of the strip.
    if (watched == ProcessBg) {
      // A strip 1000 wide leaves 1000 - 80 = 920 for the box; a strip narrower than 80 gives 0,
      // not a negative width.
      Process->resize(std::max(0, ProcessBg->width() - Process->x()), Process->height());
      StripMessage->resize(ProcessBg->width(), ProcessBg->height());
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmMain::Load(frmSplash* splash) {
  paintPanel(LeftBar, SystemColour::ButtonFace);
  paintPanel(RightBar, SystemColour::ButtonFace);
  paintPanel(TopBar, SystemColour::ButtonFace);
  paintPanel(ProcessBg, SystemColour::ButtonFace);
  SetColorBars();
  InitInterface();
  // The event loop has not started yet, so pending events, such as the splash's painting, are
  // handled here before the swatches are read.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  swatches_->LoadSwatches(QStringLiteral("Default.swt"));
  SelectTool(0);
  SetShapeStyle(state_, controls_, 0);
  SetPenStyle(state_, controls_, 0);
  SetBrightenStyle(state_, controls_, 0);
  SetEraserStyle(state_, controls_, 0);
  // The splash stays up until the tool and styles are set; a null splash is allowed.
  if (splash) splash->close();
  activateWindow();
}

}  // namespace pm
