// InteractiveDungeonItem: the prize's look per hero, its press and the walk that ends a quick run.
#include "presentation/interactive_dungeon_item.h"

#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/digital_cursor.h"
#include "core/digital_input_select_on_button.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Name = Character::CharacterName;

// Gives null for `Any`, which has no achievement of its own; `Walk` tests for that before
// reporting.
const char* HeroAchievement(Name hero) {
  switch (hero) {
    case Name::Dadod:
      return "WonAQuickRunAsDadod";
    case Name::Vaduzur:
      return "WonAQuickRunAsVaduzur";
    case Name::Zodo:
      return "WonAQuickRunAsVuzi";
    case Name::VE8:
      return "WonAQuickRunAsVE8";
    case Name::Zuvizuvu:
      return "WonAQuickRunAsZuvizuvu";
    case Name::Any:
      break;
  }
  return nullptr;
}

constexpr float kRunAnimationSpeed = 0.9f;
constexpr float kUseAnimationSpeed = 0.3f;

}  // namespace

void InteractiveDungeonItem::Start() {
  player = Player::main;
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  if (engine::Transform* parent = transform().parent()) {
    // Only the parent's local z changes; x and y stay as placed.
    const engine::Vector3 local = parent->localPosition();
    parent->SetLocalPosition({local.x, local.y, 2});
  }
  if (!winItem || !player) return;
  for (const ItemAndCharacter& entry : itemAndCharacters) {
    // A hero without an entry keeps the sprite the renderer already has; with several entries for
    // one hero, the last wins.
    if (entry.characterName == player->characterName) winItem->sprite = entry.winItemSprite;
  }
}

void InteractiveDungeonItem::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  // With `overrideKeyName` set, the key's name does not matter.
  if (keyName == "confirm" || overrideKeyName) Click();
}

void InteractiveDungeonItem::OnColliderClicked() {
  // Collider clicks count only in the cursor control style; key presses come in through
  // `OnPressStart`.
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) Click();
}

void InteractiveDungeonItem::Click() {
  // `isOpen` is set before the walk starts and is not cleared in `Click` or `Walk`, so a second
  // press cannot start a second walk. A hero already travelling blocks the press as well.
  if (isOpen || (gameManager && gameManager->travelling)) return;
  if (auto* select = GetComponentInParent<DigitalInputSelectOnButton>()) select->RemoveSymbol();
  isOpen = true;
  StartCoroutine(Walk());
}

// Plays the ending over several frames: achievements and progress first, then the walk to the
// prize, the use animation, and the end event once the action is finished. Each manager is
// optional, and its step is skipped when it is missing.
engine::Coroutine InteractiveDungeonItem::Walk() {
  combat::ConsiderAchievement("WonAQuickRun");
  if (const char* own = player ? HeroAchievement(player->characterName) : nullptr) combat::ConsiderAchievement(own);
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->AddNew();
  // Raised before the first wait, so presses that test this flag are refused while the hero walks.
  if (gameManager) gameManager->travelling = true;
  const engine::Ref<engine::Animator> animator(player ? player->GetComponentInChildren<engine::Animator>() : nullptr);
  if (animator) {
    animator->Play("Player_Run");
    animator->speed = kRunAnimationSpeed;
  }
  const float prizeX = transform().position().x;
  // The hero moves towards `prizeX - kWalkTargetOffset` and stops there at the latest, so the loop
  // can end only if that offset is no larger than `kReach`. A hero already within reach or to the
  // right of the prize does not walk.
  while (player && player->transform().position().x < prizeX - kReach) {
    engine::Transform& hero = player->transform();
    const engine::Vector3 at = hero.position();
    hero.SetPosition({engine::Mathf::MoveTowards(at.x, prizeX - kWalkTargetOffset, kWalkSpeed * engine::Time::deltaTime()), at.y, at.z});
    co_await engine::NextFrame();
  }
  // Cleared before the wait below, which a true value left from an earlier action would end at
  // once.
  if (gameFlowManager) gameFlowManager->actionFinished = false;
  // The prize's picture goes to the hero's item renderer and the prize itself is hidden, so it is
  // seen in one place only.
  if (player && player->itemToInteractWith) player->itemToInteractWith->sprite = winItem ? winItem->sprite : nullptr;
  if (winItem) winItem->SetEnabled(false);
  if (animator) {
    animator->Play("Player_UseItem");
    animator->speed = kUseAnimationSpeed;
  }
  // A missing flow manager ends the wait, which otherwise could never finish.
  co_await engine::WaitUntil([this] { return !gameFlowManager || gameFlowManager->actionFinished; });
  // The slowed speed belongs to the hero's animator, not to one animation, so it would carry over
  // to whatever plays next.
  if (animator) animator->speed = 1;
  if (theEndEventPrefab) {
    // Without a game manager the event is created with no parent.
    engine::Transform* parent = gameManager ? gameManager->eventsParent.get() : nullptr;
    engine::Instantiate(*theEndEventPrefab, engine::Vector3{}, 0, parent);
  }
}
