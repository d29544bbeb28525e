#pragma once

#include <cmath>
#include <cstdint>

namespace pm {

// Every "rounded" number in the program rounds half to even (2.5 -> 2,
// 3.5 -> 4). nearbyint honours the current rounding mode, which the program
// never changes from round-to-nearest-even.
inline double roundHalfEven(double v) { return std::nearbyint(v); }

inline int roundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace pm
