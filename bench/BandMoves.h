#pragma once

#include <benchmark/benchmark.h>

namespace pm::bench {

// One move of a rubber band that covers most of the view, at the zoom the
// case's argument gives, with the given tool: the mouse event, the band moved
// and the repaint of where it was and where it is, painted before the next
// move. The image is untouched, so the figure beside a memcpy of the image
// shows that no move costs a pass over it.
void bandMoves(benchmark::State& state, int tool);

}  // namespace pm::bench
