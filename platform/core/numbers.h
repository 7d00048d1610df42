#pragma once
// Rounding as the game's rules use it. The default is half to even (2.5 → 2, 3.5 → 4);
// rules that round up or down say so by calling those helpers.
#include <cmath>

namespace engine::Numbers {

/// Nearest whole number, halves to the even neighbour.
inline float RoundHalfEven(float v) { return std::nearbyint(v); }  // the default mode is to-nearest-even
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int RoundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }

}  // namespace engine::Numbers
