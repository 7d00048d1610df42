/*
 * Start launches one coroutine that works through the entries in list order, so an entry's markers
 * are added before the next entry's conditions are tested.
 */
#include "town_people/conditional_item_spawn.h"

#include "core/singleton.h"
#include "frontend/tutorial_manager.h"
#include "platform/core/templates.h"
#include "saves/meta_progress_save_manager.h"

void ConditionalItemSpawn::Start() {
  if (Singleton::Instance && Singleton::Instance->storyMode) StartCoroutine(SpawnItems());
}

engine::Coroutine ConditionalItemSpawn::SpawnItems() {
  co_await engine::WaitForSeconds(0.5f);
  // The tutorial is looked at once, after the wait: if it is unfinished the coroutine ends here
  // and does not try again later.
  if (TutorialManager::main && TutorialManager::main->tutorialSequence != TutorialManager::TutorialSequence::trulyDone) co_return;
  for (const ItemSpawn& spawn : itemSpawns) {
    if (!spawn.item || !MetaProgressSaveManager::ConditionsMet(spawn.conditions)) continue;
    engine::Instantiate(*spawn.item, transform().position(), 0);
    if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->AddMetaProgressMarker(spawn.markersToAdd);
  }
}
