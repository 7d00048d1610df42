#pragma once
// Random points in the unit disc and the unit ball, drawn from the game's shared generator.
#include "platform/core/math.h"

namespace RandomPoints {

/// A point drawn uniformly inside the unit circle.
[[nodiscard]] engine::Vector2 InsideUnitCircle();
/// A point drawn uniformly inside the unit sphere.
[[nodiscard]] engine::Vector3 InsideUnitSphere();

}  // namespace RandomPoints
