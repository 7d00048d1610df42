// VE8Manager: the one live manager.
#include "heroes/ve8_manager.h"

#include "combat/game_flow_manager.h"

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
