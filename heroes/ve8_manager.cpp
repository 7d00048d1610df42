/*
 * Runs the energy circuit: it lets emitters make balls, moves those balls until none is left, then
 * clears up and hands the phase back. StartTurn drives a whole firing and calls RunCharges after
 * each emitter, so one component's balls are finished before the next component fires. isRunning
 * keeps firings from overlapping, isTesting marks a dry run, and exit ends the firing early.
 * ValidEntrance reads the travelling ball's state to judge a trigger, and the spawn methods make
 * the component rewards apart from all this.
 */
#include "heroes/ve8_manager.h"

#include <algorithm>
#include <string>

#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "dungeon/dungeon_player.h"
#include "heroes/energy_ball.h"
#include "heroes/energy_emitter.h"
#include "heroes/item2_enum_names.h"
#include "heroes/mana_stone.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

namespace {

using Phase = GameFlowManager::BattlePhase;
using Length = Item2::Modifier::Length;

// Without a flow manager this reads as out of battle, so a normal firing is refused while a test
// may still start.
Phase CurrentPhase() { return GameFlowManager::main ? GameFlowManager::main->battlePhase : Phase::outOfBattle; }

void SetPhase(Phase phase) {
  if (GameFlowManager::main) GameFlowManager::main->battlePhase = phase;
}

// The manager is looked up again after every wait, as it may go away meanwhile; the wait then
// ends.
engine::Coroutine WhileEffectsRun(float step) {
  while (GameFlowManager::main && GameFlowManager::main->isCheckingEffects) co_await engine::WaitForSeconds(step);
}

}  // namespace

VE8Manager* VE8Manager::instance = nullptr;

VE8Manager::~VE8Manager() {
  // Only the manager that holds the slot clears it, so destroying a second one leaves the live one
  // in place.
  if (instance == this) instance = nullptr;
}

void VE8Manager::Awake() {
  if (!instance) instance = this;
}

void VE8Manager::Start() {
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  // The hero has no action-point counter of its own: its points feed the core's ball.
  if (Player::main && Player::main->characterName == Character::CharacterName::VE8) {
    if (engine::GameObject* counter = engine::GameObject::FindWithTag("PlayerActionPoints")) counter->SetActive(false);
  }
}

void VE8Manager::Update() {
  // A battle that ended under a running firing cuts it off; a test runs out of battle by design.
  if (isRunning && !isTesting && CurrentPhase() == Phase::outOfBattle) {
    StopAllCoroutines();
    // This also lowers isRunning, so the cut-off happens once and not again on the next frame.
    RemoveAllEnergies();
  }
}

// ---- firing ----

engine::Coroutine VE8Manager::StartTurn(bool test, engine::Ref<engine::GameObject> selectedItem) {
  if ((CurrentPhase() != Phase::playerTurn && !test) || isRunning) co_return;
  // A stop asked for during an earlier firing must not end this one.
  exit = false;
  turnSpent = true;
  isTesting = test;
  GameManager* run = GameManager::main;
  if (run) run->ShowStopButton();
  if (test && run) run->inventoryPhase = GameManager::InventoryPhase::locked;
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  isRunning = true;

  if (selectedItem) {
    const engine::Ref<Item2> item = selectedItem->GetComponent<Item2>();
    // A selected item that is no emitter fires nothing, and control goes straight to the clean-up
    // below.
    if (item && selectedItem->GetComponent<EnergyEmitter>() && GameFlowManager::main) {
      GameFlowManager& flow = *GameFlowManager::main;
      co_await flow.StartCoroutine(flow.UseItem(item, true, false, Item2::PlayerAnimation::UseDefault, true, true));
      // The balls keep moving whether or not enemies are left: the use already paid for them.
      co_await RunCharges(true);
      // RunCharges lowers isRunning when it returns. It is raised again so that the rest of the
      // firing still counts as running and a second StartTurn is refused.
      isRunning = true;
    }
  } else {
    Item2::Items order = Item2::SortItemsByPosition(Item2::GetItemOfType(Item2::ItemType::Component, Item2::GetAllItemsInGrid()));
    // The core goes in front of the components, whatever its position in the grid.
    if (Item2* core = Item2::FindSingleObjectOfType(Item2::ItemType::Core)) order.insert(order.begin(), core);
    // A firing spans many frames in which components may be destroyed or moved, so references are
    // kept and each one is checked again when its turn comes.
    std::vector<engine::Ref<Item2>> components(order.begin(), order.end());
    for (const engine::Ref<Item2>& component : components) {
      if (!component || !component->itemMovement || !component->itemMovement->inGrid) continue;
      EnergyEmitter* emitter = component->GetComponent<EnergyEmitter>();
      if (!emitter) continue;
      emitter->AutoCreateEnergy();
      co_await RunCharges(test);
      isRunning = true;
      // A test goes on without enemies; a battle firing stops once no living non-pet enemy is
      // left. A stop request ends both.
      if (!(test || AnyLivingNonPetEnemies()) || exit) break;
    }
  }

  co_await engine::WaitForSeconds(0.1f);
  // Effects still being worked out may kill enemies or change the phase, so they must finish
  // before the checks below.
  co_await WhileEffectsRun(0.1f);

  // A test gives back what it changed: the phase, the modifiers lasting a turn or a combat, the
  // open inventory and the stones.
  if (isTesting) {
    SetPhase(Phase::outOfBattle);
    Item2::RemoveAllModifiers({Length::forTurn, Length::forCombat}, -999);
    if (run) run->inventoryPhase = GameManager::InventoryPhase::open;
    ManaStone::ResetAllStones();
  } else if (AnyLivingNonPetEnemies() || (CurrentPhase() != Phase::outOfBattle && CurrentPhase() != Phase::enemyTurn)) {
    SetPhase(Phase::playerTurn);
  }
  EnergyBall::ResetAllHeat();
  RemoveAllEnergies();
  Item2::SetAllItemColors();
  isRunning = false;
  isTesting = false;
  EnergyBall::startedByEnergyBall = false;
  if (run) run->StopRepeatActionButton();
}

void VE8Manager::Test(engine::GameObject* selectedItem) {
  const bool mapHeroMoving = DungeonPlayer::main && DungeonPlayer::main->isMoving;
  if (CurrentPhase() == Phase::outOfBattle && !mapHeroMoving && !isRunning && !isTesting) {
    StartCoroutine(StartTurn(true, selectedItem));
  }
}

// Both ways out lower isRunning, so a caller with more to do must raise it again.
engine::Coroutine VE8Manager::RunCharges(bool test) {
  co_await WhileEffectsRun(0.1f);
  isRunning = true;
  while (true) {
    // A fresh look every round, so that balls made meanwhile join in order of age.
    EnergyBall* next = nullptr;
    // The list is read from its back, where the oldest ball stands. Balls already being destroyed
    // are passed over, or the loop would pick them again.
    for (auto ball = EnergyBall::energyBalls.rbegin(); ball != EnergyBall::energyBalls.rend(); ++ball) {
      if (*ball && !(*ball)->isDestroying) {
        next = *ball;
        break;
      }
    }
    if (!next) {
      isRunning = false;
      co_return;
    }
    // The ball moves on its own object: removing it stops its travel, not the firing.
    co_await next->StartCoroutine(next->MoveEnergyBall(test));
    // A stop is looked at here once a ball's move has returned, so it takes effect between two
    // balls.
    if (exit) {
      isRunning = false;
      co_return;
    }
  }
}

void VE8Manager::RemoveAllEnergies() {
  isRunning = false;
  // The balls are destroyed at once, not at the end of the frame, so callers can go on with none
  // left.
  for (EnergyBall* ball : engine::FindObjectsOfType<EnergyBall>()) engine::DestroyImmediate(&ball->gameObject());
}

void VE8Manager::StartCombat() {
  RemoveAllEnergies();
  // The emitters start after the old balls are gone; the other way round, balls they make at the
  // start would be removed too.
  for (EnergyEmitter* emitter : engine::FindObjectsOfType<EnergyEmitter>()) emitter->StartCombat();
}

void VE8Manager::EndTurn() {
  // The turn counts as spent even if the circuit never fired; SetupTurn lowers the flag again.
  turnSpent = true;
  RemoveAllEnergies();
}

bool VE8Manager::AnyLivingNonPetEnemies() {
  // Empty slots in the list are skipped, and an empty list gives false.
  return std::any_of(Enemy::allEnemies.begin(), Enemy::allEnemies.end(),
                     [](const Enemy* enemy) { return enemy && !enemy->dead && !enemy->isPet; });
}

bool VE8Manager::ValidEntrance(const Item2& item, const Item2Records::Trigger& trigger) {
  const bool energyHero = Player::main && Player::main->characterName == Character::CharacterName::VE8;
  // An overheat trigger passes from any side, even when it names entrances.
  if (!energyHero || trigger.validEntrances.empty() || trigger.trigger == Item2::Trigger::ActionTrigger::onOverheat) {
    return true;
  }
  const EnergyBall* ball = EnergyBall::GetCurrentEnergyBall();
  // A ball may exist without having started the current action; its direction then says nothing
  // about the trigger, which passes.
  if (!ball || !EnergyBall::startedByEnergyBall) return true;
  const engine::Vector2 direction = EnergyBall::publicCurrentDirection;
  engine::Debug::Log("Current energy ball is " + ball->gameObject().name + " num: " + std::to_string(ball->energyBallNum) +
                     " direction is (" + std::to_string(direction.x) + ", " + std::to_string(direction.y) +
                     ") trigger is " + std::string(EnumName(trigger.trigger)));
  return EnergyEmitter::CorrectDirection(direction, item.transform(), trigger.validEntrances);
}

// ---- component rewards ----

engine::GameObject* VE8Manager::SpawnRandomComponenet() {
  // A component reward is a rarity roll like any other loot, then a component of that rarity.
  bool gotLucky = false;
  GameManager* run = GameManager::main;
  // Without a game manager the roll falls back to Common.
  const Item2::Rarity rarity = run ? run->ChooseRarity(gotLucky, 0, true) : Item2::Rarity::Common;
  Item2::Items candidates;
  for (const engine::Ref<Item2>& component : componenets) {
    // The rarity must match exactly. There is no step to a neighbouring rarity, so a roll that no
    // template matches offers no candidates.
    if (component && component->rarity == rarity) candidates.push_back(component.get());
  }
  Item2* pick = Item2::ChooseRandomFromList(candidates, true);
  if (!pick) {
    engine::Debug::LogWarning("No components to offer");
    return nullptr;
  }
  engine::GameObject* made = &engine::Instantiate(*pick, {0, 0, 0}, 0)->gameObject();
  if (run) run->ShowGotLucky(&made->transform(), gotLucky);
  return made;
}

std::vector<engine::GameObject*> VE8Manager::SpawnComponenets(int num) {
  std::vector<engine::GameObject*> spawned;
  for (int i = 0; i < num; ++i) {
    engine::GameObject* item = SpawnRandomComponenet();
    if (!item) break;
    // Five components stand at x = -3, -1.5, 0, 1.5 and 3, centred on 0; fewer fill the row from
    // the left.
    item->transform().SetPosition({1.5f * float(i) - 3, -5, 0});
    if (auto* movement = item->GetComponent<ItemMovement>()) {
      // Read after SetPosition, so the stored place is the new one, in terms of the item's parent.
      movement->outOfInventoryPosition = item->transform().localPosition();
      movement->outOfInventoryRotation = {0, 0, 0};
      movement->returnsToOutOfInventoryPosition = true;
    }
    spawned.push_back(item);
  }
  // May hold fewer than num items, since the first failed spawn ends the loop, and is empty for
  // num 0 or less.
  return spawned;
}
