#include "saves/save_manager.h"

SaveManager* SaveManager::main = nullptr;

void SaveManager::Awake() {
  if (!main) main = this;
}

void SaveManager::OnDestroy() {
  if (main == this) main = nullptr;
}
