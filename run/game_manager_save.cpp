// GameManager: the watchdog of a save that takes long.
#include "core/langauge_manager.h"
#include "platform/core/log.h"
#include "run/game_manager.h"
#include "saves/save_manager.h"

engine::Coroutine GameManager::SaveCheck() {
  co_await engine::WaitForSeconds(4);
  // The save goes on: the flag stays set until it ends, so only the delay is reported.
  if (saveManager && saveManager->isSavingOrLoading) {
    CreatePopUp(LangaugeManager::main ? LangaugeManager::main->GetTextByKey("gm18") : "gm18");
    engine::Debug::LogWarning("The save is taking longer than 4 seconds");
  }
}
