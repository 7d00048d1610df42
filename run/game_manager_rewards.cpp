// GameManager: after a won battle. The after-battle button leads the player through the rewards,
// one step a press: the level-ups the experience allows, the choice of a curse for a cursed hero,
// and the hand-out (gold and the mana stone, the offered items, the battle's special rewards).
#include <algorithm>

#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "backpack/item_movement_manager.h"
#include "backpack/level_up_manager.h"
#include "cards/card.h"
#include "cards/context_menu_manager.h"
#include "combat/action_button_manager.h"
#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "frontend/replacement_text.h"
#include "frontend/tutorial_manager.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/level_up_refusal.h"
#include "run/item_spawner.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Sequence = TutorialManager::TutorialSequence;
using RunProperty = RunTypeManager::Type;

/// The pet hero's bag grows no more once it holds this many squares.
constexpr size_t kZuvizuvuMostSquares = 34;

bool HeroIs(Character::CharacterName name) { return Player::main && Player::main->characterName == name; }

/// The tutorial battles, which give no rewards; `withLast` adds the energy hero's ninth.
bool InTutorialBattle(bool withLast) {
  if (!TutorialManager::main) return false;
  const Sequence at = TutorialManager::main->tutorialSequence;
  // Compares by the enum's order, so a value inserted between two of these steps becomes part of
  // the range.
  const auto within = [at](Sequence first, Sequence last) { return at >= first && at <= last; };
  return within(Sequence::ve8battle1, Sequence::ve8battle8) || within(Sequence::vuziBattle1, Sequence::vuziChest) ||
         (withLast && at == Sequence::ve8battle9);
}

// Stores the key as well as redrawing the text, so the label component itself holds the current
// key.
void LabelButton(const engine::Ref<engine::GameObject>& button, const std::string& key) {
  if (!button) return;
  if (auto* label = button->GetComponentInChildren<ReplacementText>(true)) {
    label->key = key;
    label->ReplaceText();
  }
}

}  // namespace

// Only a boss floor can end the run. The Chaos zone always does so; elsewhere the run type
// decides.
bool GameManager::RunEndsAfterThisBoss() const {
  if (!dungeonLevel || dungeonLevel->currentFloor != DungeonLevel::Floor::boss) return false;
  if (dungeonLevel->zone == DungeonLevel::Zone::Chaos) return true;
  // zoneNumber counts from zero, so runEndsAfterZone1 is checked against zone 0.
  const auto endsAfter = [this](int step, RunProperty kind) {
    return zoneNumber == step && RunTypeManager::CheckForRunProperty(kind) != nullptr;
  };
  return endsAfter(0, RunProperty::runEndsAfterZone1) || endsAfter(1, RunProperty::runEndsAfterZone2) ||
         endsAfter(2, RunProperty::runEndsAfterZone3);
}

// Tells whether the experience pays for the level `levelsAhead` beyond the next one; 0 asks about
// the next level itself. A missing hero or a level past the end of the table gives false.
bool GameManager::LevelReached(int levelsAhead) const {
  const Player* hero = Player::main;
  if (!hero || !hero->chosenCharacter) return false;
  const auto& levels = hero->chosenCharacter->levelUps;
  const int next = hero->level + 1 + levelsAhead;
  if (next < 0 || next >= static_cast<int>(levels.size())) return false;
  // The experience still to spend on the levels before that one.
  int experience = hero->experience;
  // xpRequired is the price of a single level, not a running total. At level 2 with levelsAhead 1,
  // levels[3] is paid first and the rest is held against levels[4]: 25 experience with prices 10
  // and 12 leaves 15, which is enough.
  for (int level = hero->level + 1; level < next; ++level) experience -= levels[static_cast<size_t>(level)].xpRequired;
  if (experience < levels[static_cast<size_t>(next)].xpRequired) return false;
  // For Zuvizuvu the grid must also be small enough: 34 squares still pass, 35 do not.
  return !HeroIs(Character::CharacterName::Zuvizuvu) || GridSquare::allGrids.size() <= kZuvizuvuMostSquares;
}

// Puts the battle's controls away and shows the after-battle button with a label for its first
// step. Returns true only when that step is a level-up; a run that ends here returns false even if
// the experience would allow one.
bool GameManager::EndBattle() {
  if (GameFlowManager::main && GameFlowManager::main->combatEndedAbruptly) return false;
  if (auto* buttons = engine::FindObjectOfType<ActionButtonManager>()) buttons->DisableBattleButtons();
  if (ContextMenuManager::main) {
    ContextMenuManager::main->selectedItem = nullptr;
    ContextMenuManager::main->selectedItemMovement = nullptr;
  }
  Card::RemoveAllCursorCards();

  // Rearms the hand-out, which AfterBattleButtonPressed lets through once per battle.
  buttonPressed = false;
  if (announcementAnimator) {
    announcementAnimator->gameObject().SetActive(true);
    announcementAnimator->Play("bigAnnouncement");
  }
  Announcement(combat::GetTextByKey("gm12"), "gm12");
  if (afterBattleButton) afterBattleButton->SetActive(true);
  // The backpack stays locked until SafetyProtocolAgainstSoftLock opens it again.
  inventoryPhase = InventoryPhase::notInteractable;

  if (RunEndsAfterThisBoss()) {
    LabelButton(afterBattleButton, "b7");
  } else if (LevelReached(0)) {
    LabelButton(afterBattleButton, "gm13");
    if (SoundManager::main) {
      SoundManager::main->MuteAllSongs();
      SoundManager::main->PlaySongSudden("LevelUp", 0, 0, true);
    }
    // Returning here keeps the floor's song below from replacing the level-up song.
    return true;
  } else if (InTutorialBattle(false)) {
    LabelButton(afterBattleButton, "gm14b");
  }
  if (SoundManager::main && dungeonLevel) {
    if (dungeonLevel->currentFloor == DungeonLevel::Floor::boss && !EnemiesInDungeon()) {
      SoundManager::main->PlayOrContinueSong("knw_game_roaming_after_boss", 0);
    } else {
      SoundManager::main->PlayOrContinueSong(dungeonLevel->levelSong);
    }
  }
  return false;
}

// Each press takes the first step that applies and returns: the end of the run, a level-up, the
// tutorial's exit, the curse choice, then the hand-out. Later steps are reached by pressing again
// once the earlier ones no longer apply.
void GameManager::AfterBattleButtonPressed() {
  // The button leads on to the level-up, the curse choice or the reward pick: an item menu
  // opened as the battle ended, and its item's outline, do not stand beside them (a button
  // press leaves a menu open).
  if (ContextMenuManager::main) ContextMenuManager::main->ClearState();
  ItemMovement::RemoveAllHighlights();
  if (viewingTop == ViewingTop::map) ShowInventory();
  if (RefuseWhileLevelingUp(*this)) return;
  const auto leaveBattle = [this] {
    if (battleActionButtons) {
      if (auto* animator = battleActionButtons->GetComponent<engine::Animator>()) animator->Play("BattleActionButtonsOut");
    }
    if (auto* buttons = engine::FindObjectOfType<ActionButtonManager>()) buttons->EnableOutOfBattleButtons();
  };

  // The final boss gives gold, mana and special items but opens no pick, and waiting level-ups are
  // passed over.
  if (RunEndsAfterThisBoss()) {
    SpawnGoldAndMana();
    GetSpecialItemsAfterBattle();
    SafetyProtocolAgainstSoftLock();
    ClearLevelUp();
    leaveBattle();
    return;
  }

  const bool levelingForbidden = tutorialManager && tutorialManager->playType == TutorialManager::PlayType::testing &&
                                 tutorialManager->disableLevelingUp;
  if (LevelReached(0) && !levelingForbidden) {
    // LevelReached returned true, so the hero, the character and the entry at level + 1 are known
    // to exist.
    Player* hero = Player::main;
    if (HeroIs(Character::CharacterName::Zuvizuvu)) {
      const auto& levels = hero->chosenCharacter->levelUps;
      const auto& rewards = levels[static_cast<size_t>(hero->level + 1)].rewards;
      if (!rewards.empty() && rewards.front().rewardType == Character::LevelUp::Reward::RewardType::Pets) {
        // Read from the level about to be gained, hence before LevelUp is called.
        // StartLimitedItemGetPeriod sets the flag back to false.
        standardSpawnAfter = true;
      }
    }
    hero->LevelUp();
    // Still another level to reach: the label stays and the next press levels up again.
    if (!LevelReached(0)) LabelButton(afterBattleButton, "gm14");
    return;
  }

  // Includes ve8battle9, which EndBattle leaves out when it chooses the label.
  if (InTutorialBattle(true)) {
    ClearLevelUp();
    if (auto* buttons = engine::FindObjectOfType<ActionButtonManager>()) buttons->EnableOutOfBattleButtons();
    if (battleActionButtons) battleActionButtons->SetActive(false);
    return;
  }

  // While the curse status is above zero, a press leads to the choice and never reaches the
  // hand-out.
  if (Player::main && Player::main->stats && Player::main->stats->GetStatusEffectValue(StatusEffect::Type::curse) > 0) {
    OfferCurseChoice();
    return;
  }

  // A second press must not hand out the gold and the items again.
  if (buttonPressed) return;
  buttonPressed = true;
  ClearLevelUp();
  SpawnGoldAndMana();
  // Opened before the special rewards are made, so those are not among the items recorded as
  // offered.
  StartLimitedItemGetPeriod();
  GetSpecialItemsAfterBattle();
  ConsiderReplaceAllRunType();
  SafetyProtocolAgainstSoftLock();
  leaveBattle();
}

// Creates the battle's own rewards, skipping those not valid to spawn, and brings back the objects
// set aside in objectsToRecover.
void GameManager::GetSpecialItemsAfterBattle() {
  const MetaProgressSaveManager* progress = MetaProgressSaveManager::main;
  for (const engine::Ref<Item2>& reward : rewardItems) {
    if (!reward || !ItemValidToSpawn(*reward, false, false)) continue;
    // A OneTotal item whose name is already in the saved progress is not given again. Without
    // saved progress this check is skipped.
    if (reward->oneOfAKindType == Item2::OneOfAKindType::OneTotal && progress) {
      const auto& taken = progress->oneOfAKindItems;
      if (std::find(taken.begin(), taken.end(), reward->displayName) != taken.end()) continue;
    }
    engine::Instantiate(reward->gameObject(), engine::Vector3{0, 0, -1}, 0, itemsParent.get());
  }
  for (const engine::Ref<engine::GameObject>& kept : objectsToRecover) {
    if (kept) kept->SetActive(true);
  }
  // Emptied so that the next hand-out does not activate the same objects again.
  objectsToRecover.clear();
}

// Under the replaceAllItems property, swaps each item in the grid for a new one of the same types
// and any rarity. Gold, mana stones, cores and pets stay.
void GameManager::ConsiderReplaceAllRunType() {
  if (!RunTypeManager::CheckForRunProperty(RunProperty::replaceAllItems)) return;
  for (Item2* item : Item2::GetAllItemsInGrid()) {
    const bool kept = std::any_of(item->itemType.begin(), item->itemType.end(), [](Item2::ItemType type) {
      return type == Item2::ItemType::Gold || type == Item2::ItemType::ManaStone || type == Item2::ItemType::Core ||
             type == Item2::ItemType::Pet;
    });
    // An item without a movement could not be removed below, so it gets no replacement either.
    if (kept || !item->itemMovement) continue;
    SpawnItem(item->itemType, ItemSpawner::AllRarities(), false, {});
    item->itemMovement->DelayDestroy();
  }
}

// Stops the backpack's and the battle's running coroutines and opens the backpack, so that
// unfinished work from the battle cannot keep the player locked out.
void GameManager::SafetyProtocolAgainstSoftLock() {
  if (ItemMovementManager::main) {
    ItemMovementManager::main->StopAllCoroutines();
    // A stopped coroutine does not run on to its end, so the busy flags are cleared here by hand.
    ItemMovementManager::main->isRunning = false;
    ItemMovementManager::main->isCheckingForPuzzle = false;
  }
  if (GameFlowManager::main) {
    GameFlowManager::main->StopAllCoroutines();
    GameFlowManager::main->isCheckingEffects = false;
  }
  inventoryPhase = InventoryPhase::open;
}
