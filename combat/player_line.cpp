// Player: the hero's place in the combat line: its spacer and the figure walking to it.
#include "combat/draggable_combat.h"
#include "combat/player.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace {

/// The figure walks to its spacer this fast, and settles back onto a dragged hero slower.
constexpr float kWalkSpeed = 10;
constexpr float kSettleSpeed = 5;
/// The hero never sinks below the line it stands on.
constexpr float kLowestY = -3.7f;
constexpr float kLineY = -3.6f;

}  // namespace

void Player::CreateSpacer() {
  if (!draggableCombat) draggableCombat = GetComponentInChildren<DraggableCombat>();
  if (!spacerPrefab || mySpacerLocation) return;
  engine::GameObject* spacer = engine::Instantiate(*spacerPrefab, transform().position(), 0);
  mySpacerLocation = &spacer->transform();
  if (engine::GameObject* row = engine::GameObject::FindWithTag("PlayerSpacerParent")) {
    spacer->transform().SetParent(&row->transform(), true);
    spacer->transform().SetAsFirstSibling();
  }
}

void Player::Update() {
  if (playerSpritePositionTransform) {
    engine::Transform& figure = *playerSpritePositionTransform;
    if (!mySpacerLocation || (draggableCombat && draggableCombat->isDragging)) {
      figure.SetLocalPosition(engine::Vector3::MoveTowards(figure.localPosition(), engine::Vector3::zero(),
                                                           kSettleSpeed * engine::Time::deltaTime()));
    } else {
      const engine::Vector3 at = figure.position();
      figure.SetPosition(engine::Vector3::MoveTowards(at, {mySpacerLocation->position().x, at.y, at.z},
                                                      kWalkSpeed * engine::Time::deltaTime()));
    }
  }
  const engine::Vector3 local = transform().localPosition();
  if (local.y <= kLowestY) transform().SetLocalPosition({local.x, kLineY, local.z});
}
