// Chest: the victory chest of a story mission (its rewards and the exit it opens) and the ending
// walk past a chest.
#include <algorithm>
#include <string>

#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/singleton.h"
#include "dungeon/chest.h"
#include "frontend/new_unlock_manager.h"
#include "frontend/tutorial_manager.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"
#include "run/missions.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_structure.h"

namespace {

/// How the mission's reward templates sort.
struct Rewards {
  std::vector<Overworld_Structure*> structures;
  std::vector<Item2*> unlocks;
  std::vector<Item2*> loot;
};

// A template with both components counts as a structure only, and one with neither is dropped, as
// is an empty reference. The pointers are to the templates' own components, so they serve only
// while the templates exist.
Rewards SortRewards(const std::vector<engine::Ref<engine::GameObject>>& templates) {
  Rewards rewards;
  for (const engine::Ref<engine::GameObject>& reward : templates) {
    if (!reward) continue;
    if (auto* structure = reward->GetComponent<Overworld_Structure>()) {
      rewards.structures.push_back(structure);
    } else if (auto* item = reward->GetComponent<Item2>()) {
      // One Loot entry among several types is enough to make the item loot.
      const bool loot = std::ranges::find(item->itemType, Item2::ItemType::Loot) != item->itemType.end();
      (loot ? rewards.loot : rewards.unlocks).push_back(item);
    }
  }
  return rewards;
}

}  // namespace

// Rewards are announced and recorded before the first wait, so they do not depend on the animation
// running to its end. The exit comes last, at least 1.6 seconds later (1.1 + 0.5).
engine::Coroutine Chest::NewExit() {
  Missions* mission = Singleton::Instance ? Singleton::Instance->mission.get() : nullptr;
  if (!mission) co_return;
  // The backup has to be put back before the sorting below, which reads mission->rewards. An empty
  // backup leaves the list as it stands.
  if (!mission->rewardsBackup.empty()) mission->rewards = mission->rewardsBackup;
  const Rewards rewards = SortRewards(mission->rewards);
  if (gameManager) {
    // These are the loot templates themselves, not the objects spawned further down.
    for (Item2* loot : rewards.loot) gameManager->victoryItems.emplace_back(loot);
  }
  NewUnlockManager* windows = NewUnlockManager::main;
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!rewards.structures.empty()) {
    // Just the first structure gets a window and a town entry; further ones in the list have no
    // effect here.
    Overworld_Structure& first = *rewards.structures.front();
    if (windows) windows->OpenNewConstructionWindow(first);
    // The town's list holds each structure as its object name with its kind.
    const std::string entry = first.gameObject().name + " (Overworld_Structure)";
    // The check keeps a building that is already listed from being entered twice.
    if (meta && !MetaProgressSaveManager::ContainsString(meta->availableBuildings, entry)) meta->availableBuildings.push_back(entry);
  }
  if (!rewards.unlocks.empty()) {
    if (windows) windows->OpenNewItemsWindow(rewards.unlocks);
    if (meta) meta->UnlockItems(rewards.unlocks);
  }
  for (const auto& unlocked : mission->rewardsMissions) {
    if (!unlocked) continue;
    if (windows) windows->OpenNewMissionWindow(*unlocked);
    if (meta) meta->AddMission(*unlocked);
  }

  const engine::Vector3 at = transform().position();
  // Loot alone becomes objects in the world, at the chest's x and y. Unlocks were handled above
  // through the window and the save.
  const auto made = ItemSpawner::InstantiateItemsFree(rewards.loot, true, {at.x, at.y});
  const engine::Ref<engine::Animator> heroAnimator = gameManager ? gameManager->playerAnimator : engine::Ref<engine::Animator>{};
  if (!made.empty()) {
    auto* shown = made.front()->GetComponent<engine::SpriteRenderer>();
    // The hero holds up the picture of the first spawned item, whatever else was spawned with it.
    if (Player::main && Player::main->itemToInteractWith && shown) Player::main->itemToInteractWith->sprite = shown->sprite;
    if (heroAnimator) {
      heroAnimator->Play("Player_UseItem");
      // At 0.4 speed the 1.1 second wait below covers 0.44 seconds of the clip. The speed belongs
      // to the shared hero animator, so it is set back to 1 after the wait; otherwise later clips
      // would run slow too.
      heroAnimator->speed = 0.4f;
    }
  }
  co_await engine::WaitForSeconds(1.1f);
  if (heroAnimator) heroAnimator->speed = 1;
  if (auto* above = GetComponentInParent<engine::Animator>()) above->Play("dungeonEventDespawnAndDontDestroy", -1, 0);
  co_await engine::WaitForSeconds(0.5f);
  if (exitPrefab && Player::main) {
    engine::GameObject* exit = engine::Instantiate(*exitPrefab, Player::main->transform().parent());
    // The exit stands one unit left of the spawn position: a local x of -4 gives -5. With no spawn
    // position x counts as 0 and the exit lands at -1. Height stays as the prefab has it.
    const float x = gameManager && gameManager->spawnPosition ? gameManager->spawnPosition->localPosition().x : 0;
    exit->transform().SetLocalPosition({x - 1, exit->transform().localPosition().y, -2.5f});
  }
}

engine::Coroutine Chest::WalkToOffScreen() {
  // The flag is set before the first wait, so a second call during the walk ends at once and the
  // sprites are not flipped back.
  if (ending) co_return;
  ending = true;
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForEndOfFrame{};
  co_await engine::NextFrame{};
  const bool testing = TutorialManager::main && TutorialManager::main->playType == TutorialManager::PlayType::testing;
  // The testing play type leaves the saved progress untouched.
  if (!testing && MetaProgressSaveManager::main) MetaProgressSaveManager::main->AddNew();
  // While this is set, CustomEvent::OnPressStart ignores presses, so no event can open during the
  // walk.
  if (gameManager) gameManager->travelling = true;
  const engine::Ref<Player> hero(Player::main);
  if (!hero) co_return;
  // This toggles each sprite instead of setting a direction, so it must run once per walk.
  for (auto* sprite : hero->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->flipX = !sprite->flipX;
  const engine::Ref<engine::Animator> heroAnimator = gameManager ? gameManager->playerAnimator : engine::Ref<engine::Animator>{};
  if (heroAnimator) {
    heroAnimator->Play("Player_Run");
    heroAnimator->speed = 0.9f;
  }
  // As authored, the hero runs on while left of the chest and the walk ends only once past it.
  while (hero && hero->transform().position().x < transform().position().x - kWalkReach) {
    const engine::Vector3 at = hero->transform().position();
    // The x moves by speed times frame time, which keeps the pace independent of the frame rate,
    // while y and z are held. MoveTowards stops at its target, so kWalkTargetX must not be less
    // than the chest's x minus kWalkReach, or the loop would not end.
    hero->transform().SetPosition(engine::Vector3::MoveTowards(at, {kWalkTargetX, at.y, at.z}, kWalkSpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  if (const engine::Ref<GameFlowManager> flow(GameFlowManager::main); flow) {
    // Cleared first so that a value left over from an earlier action does not end the wait below
    // at once.
    flow->actionFinished = false;
    while (flow && !flow->actionFinished) co_await engine::NextFrame{};
  }
  if (heroAnimator) heroAnimator->speed = 1;
}
