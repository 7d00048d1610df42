// Card: the line of a movement effect, "Rotates 90 degrees" or "Moves to a random space above",
// by its own key or by how far it turns and where it goes.
#include <cmath>

#include "cards/card.h"
#include "cards/card_text.h"
#include "cards/card_translated_areas.h"

namespace {

using Movement = Item2::MovementEffect;

bool Near(engine::Vector2 a, engine::Vector2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < 1e-10f;
}

/// The random-space key of a direction: none, right, left, up or down.
const char* RandomSpaceKey(engine::Vector2 d) {
  if (Near(d, {0, 0})) return "meRan";
  if (Near(d, {1, 0})) return "meRanR";
  if (Near(d, {-1, 0})) return "meRanL";
  if (Near(d, {0, 1})) return "meRanU";
  if (Near(d, {0, -1})) return "meRanD";
  return "";
}

std::string Line(const Movement& movement, const engine::GameObject* item) {
  if (movement.descriptionKey.size() >= 2) return card_text::Text(movement.descriptionKey);
  const bool local = movement.movementType == Movement::MovementType::local;
  if (movement.movementVariety == Movement::MovementVariety::toRandomSpace) {
    engine::Vector2 d = movement.movementAmount;
    if (local && item) {
      const double turn = double(item->transform().rotationZ()) * M_PI / 180.0;
      const double cos = std::cos(turn), sin = std::sin(turn);
      d = {float(d.x * cos - d.y * sin), float(d.x * sin + d.y * cos)};
    }
    const char* key = RandomSpaceKey(d);
    return *key ? card_text::Text(key) : "";
  }
  const float r = movement.rotationAmount - 360.0f * std::floor(movement.rotationAmount / 360.0f);
  if (r == 270) return card_text::Text("me1");
  if (r == 180) return card_text::Text("me2");
  if (r == 90) return card_text::Text("me3");
  if (!Near(movement.movementAmount, {0, 1})) return "";
  if (!local) return card_text::Text("me6");
  return card_text::Text(movement.movementLength == Movement::MovementLength::untilHit ? "me4" : "me5");
}

}  // namespace

std::string Card::GetMovementEffects(const Item2::MovementEffect& movementEffect) {
  std::string line = Line(movementEffect, parent.get());
  const bool local = movementEffect.movementType == Movement::MovementType::local;
  return local ? card_text::Highlighted(std::move(line)) : line;
}
