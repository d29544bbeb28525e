#pragma once

#include <benchmark/benchmark.h>

#include <QPointF>

namespace pm::bench {

// One move of a rubber band that covers most of the view, at the zoom the
// case's argument gives, with the given tool: the mouse event, the band moved
// and the repaint of where it was and where it is, painted before the next
// move. The image is untouched, so the figure beside a memcpy of the image
// shows that no move costs a pass over it. `keys` are the modifiers held
// through the drag (Shift squares the band, Control grows it from the
// centre).
void bandMoves(benchmark::State& state, int tool, Qt::KeyboardModifiers keys = Qt::NoModifier);

// Drags from `from` to `to` (inner canvas pixels) with the current tool, over
// and over: the press (with its undo copy) and one move happen outside the
// timing; the release is timed, with what it draws and the repaint of the
// view it causes. With `eachWayInTurn` every other drag runs from `to` back
// to `from`, so that a blend changes the image each time, as a user's does
// (drawn again over itself it would change nothing, and record nothing).
void timedReleases(benchmark::State& state, QPointF from, QPointF to, bool eachWayInTurn = false);

}  // namespace pm::bench
