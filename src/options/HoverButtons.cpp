// The hover feedback shared by every hand-drawn button row, and the four
// 100 ms timers of the option bars' style rows.

#include "options/HoverButtons.h"

#include <QCursor>
#include <QTimer>

#include "options/HandDrawnButton.h"
#include "options/frmControls.h"
#include "shell/frmMain.h"

namespace pm {

namespace {

constexpr int kStyleHoverInterval = 100;  // ms

}  // namespace

void hoverButtonRow(std::span<HandDrawnButton* const> row, const std::array<bool, 21>& pressed) {
  const QPoint pointer = QCursor::pos();
  for (std::size_t i = 0; i < row.size(); ++i) {
    HandDrawnButton* button = row[i];
    if (!button || pressed[i]) continue;
    const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
    const bool outside = pointer.x() < topLeft.x() || pointer.x() > topLeft.x() + button->width() ||
                         pointer.y() < topLeft.y() || pointer.y() > topLeft.y() + button->height();
    button->setLook(outside ? ButtonLook::Flat : ButtonLook::Raised);
  }
}

void frmControls::HoverRectangleStyles() { hoverButtonRow(Cmd, main_.state().ShapeStylePressed); }
void frmControls::HoverCircleStyles() { hoverButtonRow(Cmd2, main_.state().ShapeStylePressed); }
void frmControls::HoverPenStyles() { hoverButtonRow(Cmd3, main_.state().PenStylePressed); }
void frmControls::HoverBrightenStyles() {
  hoverButtonRow(Cmd4, main_.state().BrightenStylePressed);
}

// The timers run from start-up to exit, whether or not their bar is shown.
void frmControls::startHoverTimers() {
  const auto start = [this](void (frmControls::*hover)()) {
    auto* timer = new QTimer(this);
    timer->setInterval(kStyleHoverInterval);
    connect(timer, &QTimer::timeout, this, hover);
    timer->start();
    return timer;
  };
  CmdTimer = start(&frmControls::HoverRectangleStyles);
  CircleTimer = start(&frmControls::HoverCircleStyles);
  BrushTimer = start(&frmControls::HoverPenStyles);
  LightTimer = start(&frmControls::HoverBrightenStyles);
}

}  // namespace pm
