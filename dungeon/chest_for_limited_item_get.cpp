// ChestForLimitedItemGet: the lid's slide.
#include "dungeon/chest_for_limited_item_get.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

// A lid without a sprite still slides 0.5. One 1.5 high gives an offsetY of 2.
void ChestForLimitedItemGet::Start() {
  const auto* lid = chestTop ? chestTop->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  const float height = lid && lid->sprite ? lid->sprite->size().y : 0;
  offsetY = height + 0.5f;
}

void ChestForLimitedItemGet::Update() {
  if (!chestTop) return;
  const engine::Vector3 at = chestTop->localPosition();
  const float target = chestState == ChestState::open ? -offsetY : 0;
  const float step = speedOfOpening * engine::Time::deltaTime();
  // The clamp stops the lid exactly on its target. At speed 4 and a frame of 0.1 s the step is
  // 0.4, so a lid at -1.8 going to -2 stops at -2, not -2.2. Closed is local y 0, so the lid must
  // be authored there.
  const float y = at.y < target ? std::min(at.y + step, target) : std::max(at.y - step, target);
  chestTop->SetLocalPosition({at.x, y, at.z});
}
