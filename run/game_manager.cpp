#include "run/game_manager.h"

#include <algorithm>

#include "combat/enemy.h"
#include "core/pop_up_manager.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/ui/canvas_group.h"

GameManager* GameManager::main = nullptr;

void GameManager::Awake() { main = this; }

void GameManager::Announcement(const std::string&, const std::string& key) { announcements.push_back(key); }

engine::Coroutine GameManager::SetEnemyIntentions() {
  for (const engine::Ref<Enemy>& enemy : std::vector<engine::Ref<Enemy>>(Enemy::allEnemies.begin(), Enemy::allEnemies.end())) {
    if (enemy && !enemy->dead) co_await enemy->SetIntention();
  }
}

void GameManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void GameManager::CreatePopUp(const std::string& text) {
  engine::Debug::Log("Pop-up: " + text);
  popUps.push_back(text);
  if (PopUpManager::main) PopUpManager::main->CreatePopUp(text);
}

void GameManager::ChangeGold(int amount) { goldAmount = std::max(0, goldAmount + amount); }

void GameManager::ChangeItemsAllowedToTake(int num) { numOfItemsAllowedToTake += num; }

// The availability, one-of-a-kind, run-property, holiday, hero and zone rules come with the
// loot rules; until then an item may be found when it may ever be spawned.
bool GameManager::ItemValidToSpawn(const Item2& itemScript, bool store, bool isbox) const {
  (void)store;
  (void)isbox;
  return itemScript.canBeSpawnedStandardEver;
}

void GameManager::ClearEvent() {
  viewingEvent = false;
  viewingEventThroughObject = false;
  for (engine::CanvasGroup* group : engine::FindObjectsOfType<engine::CanvasGroup>()) group->interactable = true;
}
