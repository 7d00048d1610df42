#include "town_people/overworld_npc_destination.h"

#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/util/random.h"

engine::Vector2 OVerworld_NPCDestination::RandomPointWithin() const {
  // The square root spreads the draws evenly over the disc's area rather than towards its middle.
  const float distance = std::sqrt(engine::Random::value()) * radius;
  const float angle = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  const engine::Vector3 at = transform().position();
  return {at.x + std::cos(angle) * distance, at.y + std::sin(angle) * distance};
}
