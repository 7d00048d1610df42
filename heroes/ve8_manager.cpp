// VE8Manager: the one live manager.
#include "heroes/ve8_manager.h"

#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "heroes/energy_ball.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"

VE8Manager* VE8Manager::instance = nullptr;

VE8Manager::~VE8Manager() {
  if (instance == this) instance = nullptr;
}

void VE8Manager::Awake() { instance = this; }

engine::Coroutine VE8Manager::StartTurn(bool, engine::Ref<engine::GameObject>) { co_return; }

// The side test itself comes with the energy circuit's emitters; until then every entry counts.
bool VE8Manager::ValidEntrance(const Item2&, const Item2Records::Trigger&) { return true; }

void VE8Manager::Test(engine::GameObject* selectedItem) {
  const bool outOfBattle =
      !GameFlowManager::main || GameFlowManager::main->battlePhase == GameFlowManager::BattlePhase::outOfBattle;
  if (outOfBattle && !isRunning && !isTesting) StartCoroutine(StartTurn(true, selectedItem));
}

std::vector<engine::GameObject*> VE8Manager::SpawnComponenets(int num) {
  std::vector<engine::GameObject*> spawned;
  std::vector<Item2*> candidates;
  for (const engine::Ref<Item2>& component : componenets) {
    if (component) candidates.push_back(component.get());
  }
  if (candidates.empty()) {
    engine::Debug::LogWarning("No components to offer");
    return spawned;
  }
  for (int i = 0; i < num; ++i) {
    Item2* pick = candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
    Item2* item = engine::Instantiate(*pick, {0, 0, 0}, 0);
    item->transform().SetPosition({1.5f * float(i) - 3, -5, 0});
    if (auto* movement = item->GetComponent<ItemMovement>()) {
      movement->outOfInventoryPosition = item->transform().localPosition();
      movement->outOfInventoryRotation = {0, 0, 0};
      movement->returnsToOutOfInventoryPosition = true;
    }
    spawned.push_back(&item->gameObject());
  }
  return spawned;
}

void VE8Manager::RemoveAllEnergies() {
  isRunning = false;
  EnergyBall::EndAllEnergyBalls();
}
