// GameManager: the manual save and the watchdog of a save that takes long.
#include "combat/game_flow_manager.h"
#include "core/langauge_manager.h"
#include "platform/core/log.h"
#include "run/game_manager.h"
#include "saves/save_manager.h"

void GameManager::SaveGame() {
  if (!saveManager) return;
  if (saveManager->saveTimer > 0 || saveManager->isPreparingSave) return;
  // A save while a battle runs or the backpack is not open would keep half a turn.
  if (saveManager->isSavingOrLoading || (gameFlowManager && gameFlowManager->battlePhase != GameFlowManager::BattlePhase::outOfBattle) ||
      inventoryPhase != InventoryPhase::open)
    return;
  engine::Debug::Log("进入保存");
  ShowInventory();
  saveManager->StartCoroutine(saveManager->Save(nullptr, SaveManager::kGameSaved));
}

engine::Coroutine GameManager::SaveCheck() {
  co_await engine::WaitForSeconds(4);
  // The save goes on: the flag stays set until it ends, so only the delay is reported.
  if (saveManager && saveManager->isSavingOrLoading) {
    CreatePopUp(LangaugeManager::main ? LangaugeManager::main->GetTextByKey("gm18") : "gm18");
    engine::Debug::LogWarning("The save is taking longer than 4 seconds");
  }
}
