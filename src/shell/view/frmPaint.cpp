#include "shell/view/frmPaint.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPalette>
#include <QScrollBar>
#include <algorithm>

#include "image/ZoomSteps.h"
#include "platform/Raster.h"
#include "platform/Rounding.h"
#include "platform/SystemColours.h"
#include "shell/view/CanvasView.h"
#include "shell/view/TextBox.h"
#include "shell/view/TextSurfaces.h"
#include "shell/view/WindowHost.h"

namespace pm {

namespace {
constexpr int kInitialWidth = 561;
constexpr int kInitialHeight = 312;
}  // namespace

frmPaint::frmPaint(WindowHost& main, QWidget* parent) : QWidget(parent), main_(main) {
  setAttribute(Qt::WA_DeleteOnClose);
  resize(kInitialWidth, kInitialHeight);

  Back = new QWidget(this);
  Back->setAutoFillBackground(true);
  QPalette backPalette = Back->palette();
  backPalette.setColor(QPalette::Window, QColor(toQRgb(systemColour(SystemColour::ButtonFace))));
  Back->setPalette(backPalette);

  PaintArea = new CanvasView(*this, Back);
  PaintArea->installEventFilter(this);  // the window sees the canvas's keys first
  setFocusProxy(PaintArea);

  // Keys typed into the text box reach the window first too, so Control
  // held there still counts.
  TextInput = new TextBox(PaintArea);
  TextInput->setObjectName(QLatin1String(kTextBoxName));
  TextInput->hide();
  TextInput->installEventFilter(this);
  lblTextSize = new QLabel(QStringLiteral("M"), this);
  lblTextSize->setObjectName(QLatin1String(kTextMeasureName));
  lblTextSize->setTextFormat(Qt::PlainText);
  lblTextSize->hide();
  refontTextSurfaces(*this);
  // The box grows with every key; text pasted by the mouse makes it grow too.
  const auto remeasure = [this] {
    if (!TextInput->isHidden()) measureTextBox(*this);
  };
  connect(TextInput, &TextBox::keyHandled, this, remeasure);
  connect(TextInput, &QPlainTextEdit::textChanged, this, remeasure);

  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  // The scroll bars never keep the keyboard focus: it stays with the canvas.
  for (QScrollBar* bar : {HScroll1, VScroll1}) {
    bar->setRange(0, 0);
    bar->setFocusPolicy(Qt::NoFocus);
    // Arrow and track clicks move the view at once, like a thumb drag.
    connect(bar, &QScrollBar::valueChanged, this, [this] { scrollBarMoved(); });
  }

  model_.setView(this);
  layoutPass();
}

// The recovery keeper hears of the window's end for itself: a window may go
// while the main window is already half gone.
frmPaint::~frmPaint() = default;

void frmPaint::SetDirtyFalse() {
  model_.markSaved();
  main_.documentSaved(*this);
}

QSize frmPaint::sizeHint() const { return {kInitialWidth, kInitialHeight}; }

QWidget* frmPaint::frameWindow() { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

bool frmPaint::setImageSize(int width, int height) {
  if (!model_.resizeImage(width, height)) return false;
  resizeCanvas();
  layoutPass();
  return true;
}

void frmPaint::updateCaption() {
  QString caption =
      model_.Tag + QStringLiteral(" - ") + zoomText(model_.ZoomPercent) + QStringLiteral("%");
  if (!captionNote_.isEmpty()) caption += QStringLiteral(" - ") + captionNote_;
  setWindowTitle(caption);
}

void frmPaint::setCaptionNote(const QString& note) {
  if (note == captionNote_) return;
  captionNote_ = note;
  updateCaption();
}

void frmPaint::showChangedMark() {
  QWidget* frame = frameWindow();
  if (!frame) return;
  frame->setWindowTitle(windowTitle() + QStringLiteral("[*]"));
  frame->setWindowModified(model_.Dirty);
}

void frmPaint::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The frame copied the caption as it came, before this: the mark goes on.
  if (event->type() == QEvent::WindowTitleChange) showChangedMark();
}

void frmPaint::layoutAxis(QScrollBar* bar, double canvasOuter, int viewport, bool horizontal) {
  int position = 0;
  if (canvasOuter < viewport) {
    position = roundToInt((viewport - canvasOuter) / 2);
    bar->setRange(0, 0);
  } else {
    // A canvas exactly as wide as the viewport scrolls, with a maximum of 0.
    bar->setSingleStep(1);
    bar->setMaximum(roundToInt(canvasOuter - viewport));
    bar->setPageStep(std::max(1, viewport));
    position = -bar->value();
  }
  if (horizontal)
    PaintArea->move(position, PaintArea->y());
  else
    PaintArea->move(PaintArea->x(), position);
}

void frmPaint::layoutPass() {
  if (inLayout_) return;
  inLayout_ = true;
  const int w = width();
  const int h = height();
  const int s = kScrollBarSize;
  HScroll1->setGeometry(0, h - s, std::max(0, w - s), s);
  VScroll1->setGeometry(w - s, 0, s, std::max(0, h - s));
  Back->setGeometry(0, 0, std::max(0, w - s), std::max(0, h - s));
  layoutAxis(HScroll1, PaintArea->outerWidth(), Back->width(), true);
  layoutAxis(VScroll1, PaintArea->outerHeight(), Back->height(), false);
  inLayout_ = false;
}

void frmPaint::RealignZoom(double fx, double fy) {
  if (inLayout_) return;
  layoutPass();
  inLayout_ = true;  // the values set here must not re-enter through the scroll handlers
  // A fraction above 1 (a click beyond the canvas edge) stays within the range.
  if (fy >= 0) VScroll1->setValue(roundToInt(VScroll1->maximum() * std::min(fy, 1.0)));
  if (fx >= 0) HScroll1->setValue(roundToInt(HScroll1->maximum() * std::min(fx, 1.0)));
  inLayout_ = false;
  layoutPass();

  const double z = model_.ZoomPercent / 100;
  const auto followSelection = [&](ShapeOverlay& overlay) {
    overlay.Move(z * model_.BufferSelected.Left, z * model_.BufferSelected.Top,
                 z * model_.BufferSelected.Width(), z * model_.BufferSelected.Height());
  };
  if (overlays_.CropArea.Visible) followSelection(overlays_.CropArea);
  if (model_.SelectArea.Visible) {
    followSelection(model_.SelectArea);
    model_.SelectionX = roundToInt(model_.SelectArea.Left);
    model_.SelectionY = roundToInt(model_.SelectArea.Top);
  }
  PaintArea->update();
}

void frmPaint::changeZoom(bool zoomIn, double x, double y) {
  if (model_.ZoomPercent < kMinZoom) {
    if (zoomIn) setZoom(kMinZoom, x, y);
    return;
  }
  if (zoomIn ? model_.ZoomPercent >= kMaxZoom : model_.ZoomPercent <= kMinZoom) return;
  setZoom(model_.ZoomPercent + (zoomIn ? 100 : -100), x, y);
}

QSize frmPaint::viewRoom() const {
  // The scroll bars always keep their place beside the viewport.
  return {std::max(0, width() - kScrollBarSize), std::max(0, height() - kScrollBarSize)};
}

void frmPaint::fitToWindow() {
  setZoom(fitZoomLevel(model_.Buffer.image().size(), viewRoom()), 0, 0);
}

void frmPaint::setZoom(double percent, double x, double y) {
  const int canvasWidth = PaintArea->innerWidth();
  const int canvasHeight = PaintArea->innerHeight();
  if (percent == model_.ZoomPercent) return;
  model_.ZoomPercent = percent;
  PaintArea->forgetReducedCopy();
  resizeCanvas();
  updateCaption();
  RealignZoom(canvasWidth > 0 ? x / canvasWidth : 0, canvasHeight > 0 ? y / canvasHeight : 0);
}

void frmPaint::canvasGotFocus() {
  main_.showZoom(model_.ZoomPercent);
  PaintArea->update();
}

void frmPaint::scrollBarMoved() {
  if (inLayout_) return;
  PaintArea->setFocus();
  RealignZoom(-1, -1);
}

void frmPaint::resizeEvent(QResizeEvent*) { layoutPass(); }

void frmPaint::showEvent(QShowEvent*) { layoutPass(); }

void frmPaint::closeEvent(QCloseEvent* event) {
  if (!main_.mayCloseDocument(*this)) {
    event->ignore();
    return;
  }
  event->accept();
  // Closed, whether saved or not: nothing of it is left to recover.
  main_.documentClosed(*this);
}

}  // namespace pm
