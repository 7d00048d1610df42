#include "saves/meta_progress_save_manager.h"

#include "core/singleton.h"
#include "items/item2.h"

MetaProgressSaveManager* MetaProgressSaveManager::main = nullptr;

void MetaProgressSaveManager::Awake() { main = this; }

void MetaProgressSaveManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void MetaProgressSaveManager::FindNewItem(const engine::GameObject& object, bool isEnemy) {
  (isEnemy ? discoveredEnemies : discoveredItems).insert(Item2::GetDisplayName(object.name));
}

void MetaProgressSaveManager::SaveLastRun(LastRun::Result result) {
  const Singleton* state = Singleton::Instance;
  if (state && state->storyMode && state->mission) lastRun.result = result;
}
