#include "saves/save_manager.h"

#include "core/singleton.h"
#include "platform/core/log.h"
#include "platform/savestore/save_error.h"
#include "platform/savestore/save_store.h"
#include "publisher/sdk_runtime_data.h"

SaveManager* SaveManager::main = nullptr;

void SaveManager::Awake() {
  if (!main) main = this;
}

void SaveManager::OnDestroy() {
  if (main == this) main = nullptr;
}

std::string SaveManager::ScreenshotFileName(int num) {
  return "runScreenshot" + SDKRuntimeData::id + "_" + std::to_string(num) + ".png";
}

void SaveManager::DeleteSave(int num) {
  engine::Debug::Log("Deleting Save " + std::to_string(num));
  for (const std::string& name : {Singleton::QuickRunSaveFileName(num), ScreenshotFileName(num)}) {
    const engine::SaveSettings file(name);
    try {
      if (engine::SaveStore::FileExists(file)) engine::SaveStore::DeleteFile(file);
    } catch (const engine::SaveError& error) {
      engine::Debug::LogError("Could not delete " + name + ": " + error.what());
    }
  }
}
