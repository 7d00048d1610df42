// GameFlowManager: the running battle: its start, each player turn's start, the player ending the
// turn, the enemies' turn in passes, and the per-frame end detection and automatic turn end.
#include <algorithm>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "cards/context_menu_manager.h"
#include "combat/action_button_manager.h"
#include "combat/combat_calls.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/single_ui.h"
#include "frontend/tutorial_manager.h"
#include "heroes/combat_pet.h"
#include "heroes/energy_ball.h"
#include "heroes/ve8_manager.h"
#include "heroes/zodo.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/util/random.h"
#include "presentation/event_manager.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;
using Hero = Character::CharacterName;

// Without a player this is Hero::Any, which matches none of the heroes the battle asks about, so
// each hero-specific branch is skipped without a null check of its own.
Hero HeroName() { return Player::main ? Player::main->characterName : Hero::Any; }

// A raw pointer for use within one step. Code that waits in between keeps it in an engine::Ref and
// tests it again, as PlayerTurnStart does between the burn and NextTurn.
Status* HeroStatus() { return Player::main ? Player::main->stats.get() : nullptr; }

void PlayHero(const char* state) {
  if (Player::main && Player::main->animator) Player::main->animator->Play(state);
}

void ConsiderTutorial(const char* name) {
  if (TutorialManager::main) TutorialManager::main->ConsiderTutorial(name);
}

bool IsTutorialRun() {
  return TutorialManager::main && TutorialManager::main->playType == TutorialManager::PlayType::tutorial;
}

// Enemies that exist and still fight.
std::vector<engine::Ref<Enemy>> LivingEnemies(const std::vector<Enemy*>& enemies) {
  // The result holds Refs because the burn loop waits between enemies, and one further down the
  // list may be gone by its turn; callers test each entry again. Enemies flagged isPet are kept
  // in.
  std::vector<engine::Ref<Enemy>> living;
  for (Enemy* enemy : enemies) {
    if (enemy->IsAlive() && !enemy->dead) living.emplace_back(enemy);
  }
  return living;
}

/// The battle's opening sting: the holiday's own during Summer, Halloween and Winter.
const char* BattleStartSound() {
  using Holiday = EventManager::EventType;
  switch (EventManager::instance ? EventManager::instance->eventType : Holiday::None) {
    case Holiday::Summer: return "combat_start_summer";
    case Holiday::Halloween: return "combat_start_halloween";
    case Holiday::Winter: return "knw_combat_start_winter";
    default: return "combat_start";
  }
}

/// The battle's song: "battle2" on a boss floor, otherwise the area's own (one of three drawn
/// for an area that has none).
std::string BattleSong(const DungeonLevel* level) {
  // Tested before the area table, so a boss floor in "The Crypt" plays "battle2" and not "battle".
  if (level && level->currentFloor == DungeonLevel::Floor::boss) return "battle2";
  static const std::pair<const char*, const char*> areaSongs[] = {
      {"The Crypt", "battle"},           {"The Bramble", "knw_game_combat_bramble"},
      {"Enchanted Swamp", "knw_game_combat_swamp"}, {"Deep Cave", "knw_game_combat_cave"},
      {"Magma Core", "knw_game_combat_lava"},       {"Frozen Heart", "knw_game_combat_ice"}};
  for (const auto& [area, song] : areaSongs) {
    if (level && level->areaName == area) return song;
  }
  static const char* const drawn[] = {"battle", "knw_game_combat_swamp", "knw_game_combat_bramble"};
  // Reached without a level or with an area missing from the table; an area that has its own song
  // makes no draw.
  return drawn[engine::Random::Cosmetic().Range(0, 3)];
}

}  // namespace

// The coroutines below wait on this between steps, so that queued effects finish before the next
// step reads or changes the battle. If isCheckingEffects stayed true, they would wait forever,
// which is why StartCombat and EndTurn lower it by hand after stopping the coroutines.
engine::WaitWhile GameFlowManager::WhileQueueBusy() const {
  return engine::WaitWhile([this] { return isCheckingEffects; });
}

// ---- queries ----

bool GameFlowManager::AnyEnemiesAlive() const {
  // Goes by the dead flag and leaves pets out, so an empty list or one with only pets counts as a
  // won battle. EnemyTurn and Update both decide on EndCombat with it.
  return std::any_of(Enemy::allEnemies.begin(), Enemy::allEnemies.end(),
                     [](const Enemy* enemy) { return !enemy->dead && !enemy->isPet; });
}

bool GameFlowManager::IsLivingNonCoward() const {
  // Stricter than AnyEnemiesAlive: charmed and cowardly enemies and those without stats don't
  // count either. With one cowardly enemy left, AnyEnemiesAlive is true and this is false.
  return std::any_of(Enemy::allEnemies.begin(), Enemy::allEnemies.end(), [](Enemy* enemy) {
    return enemy->IsAlive() && !enemy->dead && enemy->stats && !enemy->stats->IsCharmed() && !enemy->isPet &&
           !enemy->CheckForProperty(Enemy::EnemyProperty::Type::cowardly);
  });
}

bool GameFlowManager::IsComplete() const {
  // Stays false while PlayerTurnStart runs, because that lowers both action flags at its top and
  // raises them again only at its end.
  return !isCheckingEffects && actionFinished && actionPerformed && !isUsingAnItem;
}

// ---- the start of a combat ----

void GameFlowManager::StartCombat() {
  // Stopping comes first, or it would also stop the routine started below. The lowered flag and
  // the emptied queue keep effects of an earlier battle from holding up or entering this one.
  StopAllCoroutines();
  isCheckingEffects = false;
  queuedConsiderations.clear();
  StartCoroutine(StartCombatRoutine());
}

// Resets the counters and flags, sets up the interface and music, then after a second awaits
// PlayerTurnStart for the first turn.
engine::Coroutine GameFlowManager::StartCombatRoutine() {
  if (ContextMenuManager::main) ContextMenuManager::main->ClearState();
  combatEndedAbruptly = false;
  if (gameManager) gameManager->AnalyzeEnemies();
  markers.clear();
  if (gameManager) gameManager->StartCombatUI();
  // Turns the types recorded for "this combat" into those of the last one. It has to run before an
  // item is used here, or that use would be moved along with them.
  SwapRecordedItemCombats();
  if (IsTutorialRun()) ConsiderTutorial("combatTutorial1");
  if (HeroName() == Hero::Zuvizuvu) ConsiderTutorial("PetsInCombatTutorial");

  if (Player::main) {
    Player::main->AP = 0;
    Player::main->ShowAP();
  }
  combatStats.clear();
  // PlayerTurnStart raises this before use, so the first turn is number 1, the one that fires
  // onCombatStart.
  turnNumber = 0;
  if (gameManager) {
    gameManager->battleSpawnItems = 0;
    gameManager->rewardItems.clear();
  }
  actionPerformed = true;
  actionFinished = true;
  if (gameManager) gameManager->inventoryPhase = GameManager::InventoryPhase::locked;
  // Update does nothing but drop a destroyed selection outside playerTurn, so neither the end
  // detection nor the automatic turn end can act during the setup.
  battlePhase = BattlePhase::enemyTurn;

  if (TutorialManager::main && TutorialManager::main->tutorialSequence == TutorialManager::TutorialSequence::moveToCombat) {
    TutorialManager::main->tutorialSequence = TutorialManager::TutorialSequence::firstCombat;
  }
  if (HeroName() == Hero::VE8 && VE8Manager::instance) VE8Manager::instance->StartCombat();
  if (HeroName() == Hero::Zodo && Zodo::main) Zodo::main->StartCombat();
  PetMaster::StartCombat();
  ItemPouch::CloseAllPouches();
  if (gameManager) {
    gameManager->RemoveItemsOutsideGrid();
    gameManager->ShowInventory();
  }
  PlayHero("Player_Idle");
  combat::PlaySound(BattleStartSound());
  // Muting comes before the battle song starts; the other way round, the new song would be among
  // those muted.
  if (SoundManager::main) SoundManager::main->MuteAllSongs();

  const DungeonLevel* level = gameManager ? gameManager->dungeonLevel.get() : nullptr;
  if (level && level->currentFloor == DungeonLevel::Floor::boss && MetaProgressSaveManager::main) {
    MetaProgressSaveManager::main->AddMetaProgressMarker(MetaProgressSaveManager::MetaProgressMarker::bossesEncountered, 1);
  }
  if (SoundManager::main) SoundManager::main->PlaySongSudden(BattleSong(level), 0.8f, 0, true);
  if (gameManager) gameManager->Announcement(combat::GetTextByKey("gmb"), "gmb");

  co_await engine::WaitForSeconds(1);
  CheckConstants();
  if (Enemy* first = engine::FindObjectOfType<Enemy>(); first && gameManager) gameManager->SelectEnemy(first);
  if (TutorialManager::main) TutorialManager::main->CombatStart();
  if (Player::main) Player::main->CombatStart();
  co_await PlayerTurnStart();
  co_await WhileQueueBusy();
}

// ---- the start of a player turn ----

engine::Coroutine GameFlowManager::PlayerTurnStart() {
  // Awaited by StartCombatRoutine for the first turn and by EnemyTurn for each later one. The
  // phase stays on enemyTurn through all the waits below and changes to playerTurn only at the
  // end, when burn, effects, hero setup and pop-ups are done.
  isPocketTradered = false;
  DoAllSavedDestroys();
  battlePhase = BattlePhase::enemyTurn;
  actionPerformed = false;
  actionFinished = false;
  // With the run lost, the turn never opens: the phase stays on enemyTurn and IsComplete stays
  // false.
  if (gameManager && gameManager->dead) co_return;

  // Must come before anything of the new turn is recorded, so that "last turn" holds just what was
  // used since the previous roll.
  SwapRecordedItemTurns();
  ++turnNumber;
  if (gameManager) co_await gameManager->SetEnemyIntentions();
  co_await engine::WaitForSeconds(0.4f);

  if (engine::Ref<Status> hero = HeroStatus()) {
    co_await hero->ConsiderBurn();
    // Tested again because the burn just awaited may have removed the hero.
    if (hero) co_await hero->NextTurn();
  }
  // Loops over a copy, since pets can die or join during the waits and a change to
  // CombatPet::combatPets would break the iteration.
  for (const engine::Ref<CombatPet>& pet : std::vector<engine::Ref<CombatPet>>(CombatPet::combatPets.begin(),
                                                                                 CombatPet::combatPets.end())) {
    if (pet && pet->stats && !pet->dead) co_await pet->stats->ConsiderBurn();
  }
  co_await CombatPet::AllPetsNextTurn();

  if (Player::main) Player::main->NextTurn();
  Item2::GetAllEffectTotals();
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  co_await engine::WaitForSeconds(0.1f);
  co_await WhileQueueBusy();

  // Armor ends with the turn, unless an item keeps half of it.
  if (Status* hero = HeroStatus()) {
    // With such an item, 10 armor loses 5 and keeps 5; without one, EndArmor handles it.
    if (Item2::GetItemWithStatusEffect(Item2::ItemStatusEffect::Type::blockIsNotRemoved, nullptr, false)) {
      hero->ChangeArmor(static_cast<float>(-(hero->armor / 2)), Item2::Effect::MathematicalType::summative);
    } else {
      hero->EndArmor();
    }
  }
  // Placed after the burn and before the onTurnStart effects: what was counted up to here goes
  // into the combat totals, and what those effects add belongs to the new turn.
  ResetCombatStatsForTurn();
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();

  // Cards of the deck join the item list while active, so their colours and constants are seen.
  if (Zodo::main) {
    // Remembers just the cards that were inactive, so that cards already active are not switched
    // off below.
    std::vector<engine::Ref<engine::GameObject>> woken;
    for (const auto& card : Zodo::main->GetAllCards()) {
      if (card && !card->activeSelf()) {
        card->SetActive(true);
        woken.push_back(card);
      }
    }
    for (const auto& card : woken) {
      if (card) card->SetActive(false);
    }
  }
  // A copy again, so that a change to the item list during SetColor can't upset the loop.
  for (Item2* item : std::vector<Item2*>(Item2::allItems)) item->SetColor();
  Enemy::AllEnemiesNextTurnStarts();
  CheckConstants();

  co_await WhileQueueBusy();
  // Runs on the first turn only and ahead of onTurnStart, so the effects of a battle's start are
  // considered before those of its first turn.
  if (turnNumber == 1) ConsiderAllEffectsPublic(Trigger::onCombatStart, nullptr, {}, true, false);
  ConsiderAllEffectsPublic(Trigger::onTurnStart, nullptr, {}, true, false);
  Item2::GetAllEffectTotals();
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  co_await engine::WaitForSeconds(0.3f);

  // The battle buttons are enabled only once the start-of-turn effects have run out.
  co_await WhileQueueBusy();
  if (TutorialManager::main) TutorialManager::main->TutorialTurnStart();
  if (auto* buttons = engine::FindObjectOfType<ActionButtonManager>()) buttons->EnableBattleButtons();
  if (turnNumber == 2 && IsTutorialRun()) ConsiderTutorial("combatTutorial2");

  if (HeroName() == Hero::Zodo) {
    for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForFixedUpdate();
    for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame();
    ConsiderTutorial("vuziA");
    if (turnNumber == 2 && !Item2::GetItemOfType(Item2::ItemType::Carving, Item2::GetAllItemsInGrid()).empty()) {
      ConsiderTutorial("vuziBb");
    }
    if (Zodo::main) Zodo::main->StartTurn();
  } else if (HeroName() == Hero::VE8) {
    if (VE8Manager::instance) VE8Manager::instance->SetupTurn();
  } else if (HeroName() == Hero::Zuvizuvu && turnNumber == 2) {
    ConsiderTutorial("movingPets");
  }

  // The hero setup above can raise further effects, and a tutorial can open a pop-up; the turn is
  // not handed over until both are finished.
  co_await WhileQueueBusy();
  co_await engine::WaitWhile([] { return SingleUI::IsViewingPopUp(); });

  Enemy::SetAllEnemyIntentionsBackup();
  if (gameManager) gameManager->ShowBasicButtons(GameManager::ButtonsToEnable::endTurnButton);
  endingTurn = false;
  // From here Update watches for the battle's end and may end the turn by itself. endingTurn is
  // lowered just before, so EndTurn is accepted again.
  battlePhase = BattlePhase::playerTurn;
  actionPerformed = true;
  actionFinished = true;
  if (ContextMenuManager::main) ContextMenuManager::main->ClearState();
}

// ---- the player ending the turn ----

void GameFlowManager::EndTurn() {
  // Refused while effects resolve or an end is already under way, so a second press cannot start a
  // second EnemyTurn. AutoEndTurn passes through the same check.
  if (isCheckingEffects || endingTurn) return;
  endingTurn = true;
  if (TutorialManager::main) TutorialManager::main->TutorialTurnEnd();
  EnergyBall::ResetAllHeat();
  // Clears away whatever still waits from the player's turn. A pending EndPlayerAction, for
  // instance, would set the phase back to playerTurn in the middle of the enemies' turn. EnemyTurn
  // is started afterwards so that it survives.
  StopAllCoroutines();
  isCheckingEffects = false;
  StartCoroutine(EnemyTurn());
}

// Finishes the player's turn, lets the enemies act in passes, then awaits either the next
// PlayerTurnStart or EndCombat. Until the phase changes further down it is still playerTurn, and
// endingTurn is what holds off another turn end.
engine::Coroutine GameFlowManager::EnemyTurn() {
  if (ContextMenuManager::main) ContextMenuManager::main->ClearState();
  if (gameManager && gameManager->endTurnButton && gameManager->endTurnButton->activeSelf()) {
    if (auto* animator = gameManager->endTurnButton->GetComponent<engine::Animator>()) animator->Play("Out");
  }
  DeselectItem();

  if (engine::Ref<Status> hero = HeroStatus()) co_await hero->TurnEnd();
  for (const engine::Ref<CombatPet>& pet : std::vector<engine::Ref<CombatPet>>(CombatPet::combatPets.begin(),
                                                                                 CombatPet::combatPets.end())) {
    if (pet && pet->stats) co_await pet->stats->TurnEnd();
  }

  if (Player::main) {
    Player::main->HideAP();
    // Saved before AP is cleared: with 2 points unspent, APEndedTurnWith becomes 2 and AP 0.
    Player::main->APEndedTurnWith = Player::main->AP;
    Player::main->AP = 0;
  }
  if (HeroName() == Hero::Zodo && Zodo::main) Zodo::main->EndTurn();
  if (HeroName() == Hero::VE8 && VE8Manager::instance) VE8Manager::instance->EndTurn();

  ConsiderAllEffectsPublic(Trigger::onTurnEnd, nullptr, {}, true, false);
  co_await WhileQueueBusy();

  // Comes after the onTurnEnd effects have resolved, so those still work with the modifiers that
  // last for the turn.
  Item2::RemoveAllModifiers({Item2::Modifier::Length::forTurn}, -1);
  endingTurn = false;
  battlePhase = BattlePhase::enemyTurn;
  if (gameManager) gameManager->Announcement(combat::GetTextByKey("gmet"), "gmet");
  co_await engine::WaitForSeconds(1.1f);

  if (gameManager) {
    gameManager->ConsiderReorganizeItem();
    if (gameManager->endTurnButton && gameManager->endTurnButton->activeSelf()) gameManager->endTurnButton->SetActive(false);
  }

  // Burn is handled while the enemies still have the armor of their last turn, which the next loop
  // ends. That loop sorts the list anew and holds plain pointers, as it never waits.
  for (const engine::Ref<Enemy>& enemy : LivingEnemies(Enemy::SortEnemiesLeftToRight(Enemy::allEnemies))) {
    if (enemy && enemy->stats) co_await enemy->stats->ConsiderBurn();
  }
  for (Enemy* enemy : Enemy::SortEnemiesLeftToRight(Enemy::allEnemies)) {
    if (enemy->stats) enemy->stats->EndArmor();
  }

  // Passes left to right: a pass stops at the first enemy without a next action, so an enemy acts
  // in a later pass only when every enemy left of it still has one.
  for (bool acted = true; acted;) {
    acted = false;
    // Taken afresh for each pass, so an enemy that appears during one pass can act from the next.
    std::vector<engine::Ref<Enemy>> line;
    for (Enemy* enemy : Enemy::SortEnemiesLeftToRight(Enemy::allEnemies)) line.emplace_back(enemy);
    for (const engine::Ref<Enemy>& enemy : line) {
      // A pet is stepped over and doesn't stop the pass. An enemy that has gone since the line was
      // taken does stop it, but if another acted before, a further pass follows with a new line.
      if (enemy && enemy->isPet) continue;
      if (!enemy || !enemy->myNextAttack) break;
      co_await enemy->Turn();
      acted = true;
      // The effects of one enemy's turn finish before the next enemy is looked at, so they can
      // still change whether and how it acts.
      co_await WhileQueueBusy();
    }
  }

  // Asked after the last pass, so a charm is not ended between two actions of the same enemy turn.
  for (const engine::Ref<Enemy>& enemy : LivingEnemies(Enemy::allEnemies)) {
    if (enemy && enemy->stats) enemy->stats->ConsiderEndCharm();
  }
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  if (gameManager) gameManager->Announcement(combat::GetTextByKey("gmpt"), "gmpt");

  // Update doesn't look for the end during enemyTurn, so a battle won in the enemies' turn, by
  // burn for example, is ended here.
  if (AnyEnemiesAlive()) {
    co_await PlayerTurnStart();
  } else {
    co_await EndCombat();
  }
}

// Gives the turn back to the player only after the effects of the action have resolved.
engine::Coroutine GameFlowManager::EndPlayerAction() {
  co_await WhileQueueBusy();
  battlePhase = BattlePhase::playerTurn;
}

// ---- every frame ----

void GameFlowManager::Update() {
  // Stands before the phase check so that a destroyed selection is let go in every phase.
  if (selectedItem && selectedItem->destroyed && gameManager) gameManager->EndChooseItem();
  if (battlePhase != BattlePhase::playerTurn) return;

  VE8Manager* circuit = VE8Manager::instance;
  if (!(circuit && circuit->isTesting)) {
    // The timer is set to 0.1 s on every frame with a living enemy and runs down once there is
    // none, so one that appears within that time keeps the battle going. At 0.03 s a frame it goes
    // 0.07, 0.04, 0.01, -0.02, and the fifth frame starts EndCombat.
    if (AnyEnemiesAlive()) {
      timeToEnd = 0.1f;
    } else {
      if (timeToEnd < 0) StartCoroutine(EndCombat());
      timeToEnd -= engine::Time::deltaTime();
    }
  }

  // Starts a circuit from each Core in the grid and lets AutoEndTurn end the turn once they are
  // done. isRunningAutoEnd, raised there, keeps this from being repeated every frame. Without a
  // Core the turn simply ends by itself.
  if (HeroName() == Hero::VE8 && !isCheckingEffects && circuit && circuit->setToRunForever && !circuit->turnSpent &&
      !isRunningAutoEnd && battlePhase == BattlePhase::playerTurn && !endingTurn) {
    for (Item2* core : Item2::GetItemOfType(Item2::ItemType::Core, Item2::GetAllItemsInGrid())) {
      StartCoroutine(circuit->StartTurn(false, &core->gameObject()));
    }
    StartCoroutine(AutoEndTurn());
  }
}

engine::Coroutine GameFlowManager::AutoEndTurn() {
  if (isRunningAutoEnd) co_return;
  isRunningAutoEnd = true;
  // Cleared on entry so that an old request can't cancel this run; one raised during the waits
  // below does.
  interupt = false;
  // These waits give the circuits started in the same frame time to report that they are running.
  // Without them stillBusy could be false at once and the turn would end before they did anything.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  co_await engine::WaitForSeconds(0.1f);
  co_await engine::NextFrame();
  const auto stillBusy = [this] {
    const bool running = (VE8Manager::instance && VE8Manager::instance->isRunning) || isCheckingEffects;
    // Also gives up waiting when the turn is already ending or the phase has moved on to the
    // enemies or out of battle.
    return running && !endingTurn && battlePhase != BattlePhase::enemyTurn && battlePhase != BattlePhase::outOfBattle;
  };
  while (stillBusy()) co_await engine::NextFrame();
  // Lowered before EndTurn, which stops the coroutines, this one included; afterwards it might
  // never be lowered and the automatic end would not start again.
  isRunningAutoEnd = false;
  const bool interrupted = interupt;
  interupt = false;
  if (!interrupted) EndTurn();
}
