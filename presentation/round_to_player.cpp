/*
 * Turns this object towards the player each frame, then eases the arrow to one of two places: on a
 * circle around the player towards the followed target, or just above the target when it is near.
 * The arrow is shown and hidden with this component.
 */
#include "presentation/round_to_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "publisher/follow.h"

namespace {

/// Degrees between (0, 1) and the direction; 0 for no direction.
float AngleFromUp(engine::Vector3 direction) {
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // Avoids dividing by zero when both points coincide.
  if (length < 1e-5f) return 0;
  return std::acos(std::clamp(direction.y / length, -1.0f, 1.0f)) * 180 / std::numbers::pi_v<float>;
}

// Half the remaining way per call: after three frames an eighth is left to a still goal.
engine::Vector3 Halfway(engine::Vector3 from, engine::Vector3 to) { return engine::Vector3::Lerp(from, to, 0.5f); }

}  // namespace

void RoundToPlayer::OnEnable() {
  if (arrow) arrow->gameObject().SetActive(true);
}

void RoundToPlayer::OnDisable() {
  if (arrow) arrow->gameObject().SetActive(false);
}

void RoundToPlayer::Update() {
  if (!player) return;
  const engine::Vector3 playerAt = player->position();
  const engine::Vector3 own = transform().position();
  dir = {playerAt.x - own.x, playerAt.y - own.y, 0};
  const float angle = AngleFromUp(dir);
  // The angle has no sign, so the side decides it: a player straight to the right gives 90, turned
  // to -90, which is clockwise.
  transform().SetEulerAngles({0, 0, dir.x > 0 ? -angle : angle});
  if (!arrow || !follow || !follow->follow) return;
  const engine::Vector3 target = follow->follow->position();
  temp = {target.x - playerAt.x, target.y - playerAt.y, 0};
  showsqr = temp.magnitude();
  const engine::Vector3 arrowAngles = arrow->eulerAngles();
  if (showsqr > sqr) {
    arrow->SetEulerAngles(Halfway(arrowAngles, transform().eulerAngles()));
    // A target 3 right and 4 up is 5 away, so the unit is (0.6, 0.8) and ttt sets the circle's
    // radius.
    const engine::Vector3 unit = showsqr < 1e-5f ? engine::Vector3::zero() : temp * (1 / showsqr);
    arrow->SetPosition(Halfway(arrow->position(), playerAt + unit * ttt));
  } else {
    arrow->SetEulerAngles(Halfway(arrowAngles, engine::Vector3::zero()));
    arrow->SetPosition(Halfway(arrow->position(), {target.x, target.y + 1.1f, 2 * playerAt.z}));
  }
}
