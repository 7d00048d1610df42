#include "presentation/background_controller.h"

#include "combat/player.h"
#include "platform/core/time.h"

void BackgroundController::ScrollBackground(float speed) {
  const float shift = speed * engine::Time::deltaTime();
  const auto scroll = [shift](engine::Transform& t) {
    const engine::Vector3 at = t.position();
    t.SetPosition({at.x - shift, at.y, at.z});
  };
  for (engine::GameObject* visual : engine::GameObject::FindGameObjectsWithTag("InteractiveVisual")) scroll(visual->transform());
  if (!running && Player::main) scroll(Player::main->transform());
}
