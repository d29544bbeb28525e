/*
 * Plays left-button drags on the one shared canvas window and times a single phase of them. One
 * function presses once and times the moves; the other repeats whole drags and times their
 * releases. Both leave the button released for whichever case runs next.
 */
#include "DragCases.h"

#include <QPointF>
#include <QRect>
#include <cstdint>
#include <utility>

#include "CanvasWindow.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"

namespace pm::bench {

namespace {

constexpr std::size_t kImageBytes = std::size_t{6000} * 4000 * 4;

}  // namespace

void bandMoves(benchmark::State& state, int tool, Qt::KeyboardModifiers keys) {
  const CanvasWindow& window = canvasWindow();
  if (!hasImage(window, state)) return;
  window.showMiddleAt(static_cast<int>(state.range(0)));
  window.main->SelectTool(tool);
  // The 20-pixel inset exceeds the largest step back below, 18 across and 12 down, so the band's
  // moving corner stays in view.
  const QRect view = window.visibleCanvas().adjusted(20, 20, -20, -20);
  window.mouse(QEvent::MouseButtonPress, view.topLeft(), Qt::LeftButton, Qt::LeftButton, keys);
  // Counting starts after the press, whose repaints are already done.
  PaintCounter counter(window.document->PaintArea);
  int i = 0;
  for (auto _ : state) {
    ++i;
    // Successive offsets always differ, (3, 3) then (6, 6), so the band changes on every move; the
    // pattern repeats after 35.
    window.mouse(QEvent::MouseMove, view.bottomRight() - QPointF(i % 7 * 3, i % 5 * 3),
                 Qt::NoButton, Qt::LeftButton, keys);
  }
  state.counters["canvas_paints_per_move"] =
      static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
  window.document->endDrag();  // the release then draws nothing
  window.mouse(QEvent::MouseButtonRelease, view.bottomRight(), Qt::LeftButton, Qt::NoButton);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kImageBytes);
}

void timedReleases(benchmark::State& state, QPointF from, QPointF to, bool eachWayInTurn) {
  // Callers check hasImage and choose zoom and tool beforehand, since document is used here
  // unchecked.
  const CanvasWindow& window = canvasWindow();
  for (auto _ : state) {
    state.PauseTiming();
    window.mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    window.mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    state.ResumeTiming();
    window.mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    if (eachWayInTurn) std::swap(from, to);
  }
  benchmark::DoNotOptimize(window.document->model().Buffer.image().constBits());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kImageBytes);
}

}  // namespace pm::bench
