#include "town_people/random_points.h"

#include "platform/util/random.h"

namespace RandomPoints {

// Rejection keeps the spread even over the area (or volume) and costs under two tries on average.
engine::Vector2 InsideUnitCircle() {
  for (;;) {
    const engine::Vector2 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1) return p;
  }
}

engine::Vector3 InsideUnitSphere() {
  for (;;) {
    const engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                            engine::Random::Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
  }
}

}  // namespace RandomPoints
