#include "saves/meta_progress_save_manager.h"

#include "core/singleton.h"
#include "platform/core/object_registry.h"
#include "saves/save_incrementer.h"

MetaProgressSaveManager* MetaProgressSaveManager::main = nullptr;

void MetaProgressSaveManager::Awake() {
  // One store: a second removes only itself, since managers share their objects.
  if (main && main != this) {
    engine::Destroy(this);
    return;
  }
  main = this;
  // What a game stopped mid-save left beside its files goes before anything is read.
  SaveIncrementer::CleanupOrphanedFiles();
}

void MetaProgressSaveManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void MetaProgressSaveManager::Update() {
  if (!loadMetaProgress && !loadResearchNew) return;
  if (!Singleton::Instance || !Singleton::Instance->developmentMode) return;
  if (loadMetaProgress) {
    loadMetaProgress = false;
    Load();
  }
  if (loadResearchNew) {
    loadResearchNew = false;
    researchNamesComplete.clear();
  }
}
