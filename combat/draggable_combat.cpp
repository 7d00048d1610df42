/*
 * Lets the player reorder the hero and pets by dragging them along the line. A press calls
 * StartDrag, which raises isDragging if the turn allows it; Update then moves the object with the
 * cursor until release or cancel, and StopDrag turns its final x into a place for its spacer among
 * the spacers of the row. Item effects are totalled again only if that place changed.
 */
#include "combat/draggable_combat.h"

#include <algorithm>

#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/digital_cursor.h"
#include "heroes/combat_pet.h"
#include "items/item2.h"
#include "platform/input/input_system.h"
#include "platform/core/transform.h"

namespace {

using Phase = GameFlowManager::BattlePhase;
using Style = DigitalCursor::ControlStyle;

bool PointerStyle() { return DigitalCursor::main && DigitalCursor::main->controlStyle == Style::cursor; }

}  // namespace

void DraggableCombat::Start() {
  gameFlowManager = GameFlowManager::main;
  player = Player::main;
}

bool DraggableCombat::InPetHeroTurn() const {
  return player && player->characterName == Character::CharacterName::Zuvizuvu && gameFlowManager &&
         gameFlowManager->battlePhase == Phase::playerTurn;
}

engine::Transform* DraggableCombat::OwnSpacer() const {
  // A pet answers with its own spacer; an object without a CombatPet is treated as the hero.
  if (const auto* pet = GetComponent<CombatPet>()) return pet->mySpacerLocation.get();
  return player ? player->mySpacerLocation.get() : nullptr;
}

void DraggableCombat::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  if (keyName == "confirm" && !overrideKeyName) StartDrag();
}

void DraggableCombat::OnColliderPressed() {
  if (PointerStyle()) StartDrag();
}

void DraggableCombat::StartDrag() {
  if (!InPetHeroTurn()) return;
  const auto* pet = GetComponent<CombatPet>();
  // A pet at 0 health can't be picked up; the health test doesn't apply to the hero.
  if (!pet || !pet->stats || pet->stats->health > 0) isDragging = true;
}

void DraggableCombat::Update() {
  if (InPetHeroTurn()) {
    EnableInterface();
  } else {
    DisableInterface();
  }
  // Asked again each frame until there is a spacer.
  if (!mySpacerLocation) mySpacerLocation = OwnSpacer();
  if (isDragging) FollowCursor();
}

void DraggableCombat::FollowCursor() {
  DigitalCursor* cursor = DigitalCursor::main;
  if (!cursor) return;
  cursor->EnterFreeMoveOnly(&transform());
  const engine::Vector3 at = transform().position();
  transform().SetPosition({std::clamp(cursor->transform().position().x, kLeftmostX, kRightmostX), at.y, at.z});
  const engine::Vector3 local = transform().localPosition();
  transform().SetLocalPosition({local.x, local.y, -1});  // in front of the others
  // Letting go of the button counts only in cursor style. Cancel ends the drag in any style and
  // drops the object where it is, without returning it to its old place.
  const bool released = cursor->controlStyle == Style::cursor && !engine::Input::GetMouseButton(0);
  if (released || cursor->GetInputDown("cancel")) {
    isDragging = false;
    StopDrag();
  }
}

void DraggableCombat::StopDrag() {
  engine::GameObject* rowObject = engine::GameObject::FindWithTag("PlayerSpacerParent");
  if (!mySpacerLocation || !rowObject) return;
  engine::Transform& spacer = *mySpacerLocation;
  engine::Transform& row = rowObject->transform();
  const int before = spacer.GetSiblingIndex();
  // Taken out of the row first, so that its own old position doesn't count in the search below.
  spacer.SetParent(nullptr, true);
  const float x = transform().position().x;
  const std::vector<engine::Transform*>& others = row.children();
  // Relies on the row running left to right. With others at -5, -3 and -1, a drop at -2 finds -1
  // and gives index 2; a drop right of them all gives 3, the end.
  const auto ahead = std::ranges::find_if(others, [x](const engine::Transform* other) { return other->position().x > x; });
  // Turned into a number before the spacer rejoins the row, which can change the list the iterator
  // points into.
  const int index = static_cast<int>(ahead - others.begin());
  spacer.SetParent(&row, true);
  spacer.SetSiblingIndex(index);
  if (spacer.GetSiblingIndex() != before) {
    // Effects that read the line (pets in front, the hero's place) follow the new order.
    Item2::GetAllEffectTotals();
    combat::PlaySound("wheelSFX");
  } else {
    combat::PlaySound("putdown");
  }
}

DraggableCombat* DraggableCombat::GetDragging() {
  for (DraggableCombat* handle : all) {
    if (handle->isDragging) return handle;
  }
  return nullptr;
}

DraggableCombat* DraggableCombat::GetClosestNonDragging(engine::Vector2 start, engine::Vector2 direction) {
  DraggableCombat* best = nullptr;
  float bestDistance = 999;
  for (DraggableCombat* handle : all) {
    if (handle->isDragging) continue;
    engine::Vector3 p = handle->transform().position();
    engine::Vector2 offset{p.x - start.x, p.y - start.y};
    // Drops handles behind the direction. For (1, 0) an offset of (-1, 3) gives -1 and is skipped,
    // while (0, 2) gives 0 and stays. Of the rest the nearest wins, and null is returned if none
    // is closer than 999.
    if (direction.x * offset.x + direction.y * offset.y < 0) continue;
    float distance = offset.magnitude();
    if (distance < bestDistance) {
      bestDistance = distance;
      best = handle;
    }
  }
  return best;
}
