#pragma once

#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pm {

// Every "rounded" number in the program rounds half to even (2.5 -> 2,
// 3.5 -> 4). nearbyint honours the current rounding mode, which the program
// never changes from round-to-nearest-even.
inline double roundHalfEven(double v) { return std::nearbyint(v); }

// The same rounding into an int. Outlines and pointer positions round several
// numbers a pixel; where the processor converts by the rounding mode in one
// instruction that saves a library call each.
inline int roundToInt(double v) {
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(v));
#else
  return static_cast<int>(std::nearbyint(v));
#endif
}

}  // namespace pm
