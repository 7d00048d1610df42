// GameFlowManager: the end of a combat (the end triggers, temporary items and pets taken away,
// every combatant's battle state ended, the rewards handed over), breaking a combat off, and the
// removal of the items destroyed in battle.
#include <algorithm>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "cards/context_menu_manager.h"
#include "combat/cram_button.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "frontend/sliding_rune.h"
#include "frontend/tutorial_manager.h"
#include "heroes/energy_ball.h"
#include "heroes/mana_stone.h"
#include "heroes/pet_item2.h"
#include "heroes/zodo.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;
using Marker = MetaProgressSaveManager::MetaProgressMarker;

// Items that only last for the battle.
bool IsTemporary(const Item2& item) {
  const auto has = [&](Item2::ItemType type) {
    return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
  };
  return has(Item2::ItemType::Hazard) || has(Item2::ItemType::Blessing) ||
         item.CheckForStatusEffect(Item2::ItemStatusEffect::Type::temporary);
}

bool HeroIsDead(const GameManager& gameManager) { return gameManager.dead; }

}  // namespace

// Runs over many frames: the end triggers and the removal of temporary items each have to settle
// in the effect queue before the combatants' state is torn down. A call while it is already
// running, out of battle or after the hero's death does nothing.
engine::Coroutine GameFlowManager::EndCombat() {
  if (endingCombat) co_return;
  endingTurn = false;
  if (!gameManager || HeroIsDead(*gameManager) || battlePhase == BattlePhase::outOfBattle) co_return;
  endingCombat = true;
  co_await WhileQueueBusy();

  ItemPouch::CloseAllPouches();
  EnergyBall::ResetAllHeat();
  EnergyBall::EndAllEnergyBalls();

  if (gameManager->dungeonLevel && gameManager->dungeonLevel->currentFloor == DungeonLevel::Floor::boss &&
      MetaProgressSaveManager::main) {
    // Not every zone has a marker; none means nothing is recorded.
    if (const Marker marker = MetaProgressSaveManager::ZoneMarker(gameManager->dungeonLevel->zone); marker != Marker::none) {
      MetaProgressSaveManager::main->AddMetaProgressMarker(marker, 1);
    }
  }

  if (TutorialManager::main) TutorialManager::main->TutorialTurnEnd();
  combatStats.clear();
  // Set before the end triggers are raised: Gather then lets items in the bags of pets that are
  // not out respond, and a further call to EndCombat has no battle to end.
  battlePhase = BattlePhase::outOfBattle;
  if (Player::main) Player::main->HideAP();
  PetItem2::ReviveAllDefeatedPets();
  DeselectItem();
  if (ContextMenuManager::main) ContextMenuManager::main->ClearState();

  if (MetaProgressSaveManager::main) {
    for (Marker marker : markers) MetaProgressSaveManager::main->AddMetaProgressMarker(marker);
  }
  // Emptied once paid out, so the next combat does not count the same markers again.
  markers.clear();

  if (TutorialManager::main) {
    if (TutorialManager::main->tutorialSequence == TutorialManager::TutorialSequence::done) {
      TutorialManager::main->tutorialSequence = TutorialManager::TutorialSequence::trulyDone;
    }
    TutorialManager::main->CombatEnd();
  }
  if (Player::main) Player::main->CombatEnd();
  if (Player::main && Player::main->characterName == Character::CharacterName::Vaduzur) CramButton::ResetAllCramButtonCosts();
  for (SlidingRune* rune : engine::FindObjectsOfType<SlidingRune>()) rune->used = false;

  // The first call starts a sequence if none is running and the second waits behind it, so
  // turn-end effects are finished before combat-end effects begin.
  ConsiderAllEffectsPublic(Trigger::onTurnEnd, nullptr, {}, true, false);
  ConsiderAllEffectsPublic(Trigger::onCombatEnd, nullptr, {}, true, false);
  co_await engine::WaitForEndOfFrame();
  co_await engine::NextFrame();
  co_await engine::WaitForFixedUpdate();
  co_await WhileQueueBusy();

  if (!gameManager || HeroIsDead(*gameManager)) co_return;  // the run's death handling takes over

  // Walks a copy made of handles, because items leave the list and may be destroyed during the
  // waits below.
  for (const engine::Ref<Item2>& item : std::vector<engine::Ref<Item2>>(Item2::allItems.begin(), Item2::allItems.end())) {
    if (!item || !item->itemMovement || item->destroyed || !IsTemporary(*item)) continue;
    item->itemMovement->DelayDestroy();
    co_await engine::NextFrame();
    // Each removal may raise triggers of its own; they are worked off before the next item goes.
    co_await WhileQueueBusy();
  }
  co_await engine::NextFrame();
  co_await WhileQueueBusy();

  PetItem2::RemoveAllPets();
  for (ManaStone* stone : engine::FindObjectsOfType<ManaStone>()) stone->currentPower = stone->maxPower;
  Status* hero = Player::main ? Player::main->stats.get() : nullptr;
  if (hero) hero->EndArmor();
  if (gameManager) gameManager->EndCombatUI();
  for (Status* status : std::vector(Status::allStatuses)) status->EndCombat();
  if (gameManager) {
    gameManager->ShowInventory();
    gameManager->EndBattle();
  }

  // A combat broken off through EndCombatAbruptly ends without the winning pose.
  if (!combatEndedAbruptly && Player::main && Player::main->animator) Player::main->animator->Play("Player_Win");
  if (Player::main && Player::main->characterName == Character::CharacterName::Zodo && Zodo::main) Zodo::main->EndCombat();

  using Length = Item2::Modifier::Length;
  // The modifiers go first, then the destroyed items, and only then are the totals recomputed, so
  // that neither is still counted in them.
  Item2::RemoveAllModifiers({Length::forTurn, Length::forCombat, Length::untilUse, Length::untilDiscard}, -1);
  DoAllSavedDestroys();
  Item2::GetAllEffectTotals();

  // Reset by hand because StopAllCoroutines below also ends any effect sequence, which then never
  // reaches FinishSequence to clear the flag itself.
  isUsingAnItem = false;
  isCheckingEffects = false;
  endingCombat = false;
  StopAllCoroutines();  // this sequence included: nothing is left to do
}

// Only marks the combat as broken off and hides its display; battlePhase is untouched, and the
// actual teardown remains with EndCombat.
void GameFlowManager::EndCombatAbruptly() {
  combatEndedAbruptly = true;
  if (Player::main) Player::main->HideAP();
  if (GameManager::main) GameManager::main->EndCombatUI();
}

// On a level up the current music is left playing; otherwise the level's own song returns.
void GameFlowManager::EndCombatMusicSwitch(bool levelUp) {
  if (levelUp || !SoundManager::main || !gameManager || !gameManager->dungeonLevel) return;
  SoundManager::main->PlayOrContinueSong(gameManager->dungeonLevel->levelSong);
}

void GameFlowManager::DoAllSavedDestroys() {
  // Items in an inactive branch leave the item list; waking the branch brings them back for the pass.
  std::vector<engine::Ref<engine::GameObject>> woken;
  if (engine::GameObject* parent = engine::GameObject::FindWithTag("ItemParent")) {
    for (engine::Transform* child : std::vector(parent->transform().children())) {
      if (child->gameObject().activeSelf()) continue;
      child->gameObject().SetActive(true);
      // Only branches that were inactive are remembered, so the end of the pass puts to sleep
      // exactly those it woke.
      woken.emplace_back(&child->gameObject());
    }
  }
  for (size_t i = 0; i < Item2::allItems.size();) {
    Item2* item = Item2::allItems[i];
    if (item->destroyed) {
      // The index stays put after an erase, since the next item has moved into its place: with X
      // and Y destroyed in [X, Y, Z], both go at index 0 and Z is looked at next.
      Item2::allItems.erase(Item2::allItems.begin() + static_cast<std::ptrdiff_t>(i));
      engine::Destroy(&item->gameObject());
    } else {
      ++i;
    }
  }
  for (const auto& child : woken) {
    if (child) child->SetActive(false);
  }
}
