/*
 * Keeps the catalogue of item and enemy templates and answers lookups by display name. GetItems
 * fills the lists through LoadTo, which reads a folder once per engine and serves later requests
 * from the shared LoadedFolders service. Update treats getItems and performAction as one-shot
 * switches.
 */
#include "heroes/debug_item_manager.h"

#include <map>
#include <string>

#include "combat/enemy.h"
#include "combat/enemy_catalogue.h"
#include "heroes/item_template_reader.h"
#include "items/item2.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "run/item_switcher.h"

namespace {

/// The folders already read by this engine, so that a second scene's catalogue shares them.
struct LoadedFolders {
  // The transparent comparison lets LoadTo search with a string_view without building a string.
  std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> folders;
};

// An unknown folder yields an empty list, which LoadTo stores like any other, so the error is
// logged once per engine and name.
std::vector<engine::GameObject*> ReadFolder(std::string_view folder) {
  const auto content = engine::Application::contentPath();
  if (folder == "Items") return ItemTemplateReader::LoadAll(content / "items");
  if (folder == "Enemies") return EnemyCatalogue::LoadAll(content / "enemies");
  engine::Debug::LogError("Item catalogue: no template folder \"" + std::string(folder) + "\"");
  return {};
}

}  // namespace

DebugItemManager* DebugItemManager::main = nullptr;

// The first manager to awake stays main. A later one neither replaces it nor clears it when
// destroyed.
void DebugItemManager::Awake() {
  if (!main) main = this;
}

void DebugItemManager::Start() { exportItemJSON = false; }

void DebugItemManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void DebugItemManager::Update() {
  if (getItems) {
    // The switch is cleared before the work, so a request made during the work survives until the
    // next frame.
    getItems = false;
    GetItems();
  }
  if (performAction) {
    performAction = false;
    PerformAction();
  }
}

// Both names pass through GetDisplayName before they are compared, and the first match in list
// order wins.
engine::GameObject* DebugItemManager::GetItemByName(std::string_view name) const {
  const std::string wanted = Item2::GetDisplayName(name);
  for (const auto& item : items) {
    if (item && Item2::GetDisplayName(item->name) == wanted) return item.get();
  }
  return nullptr;
}

Item2* DebugItemManager::GetItem2ByName(std::string_view name) const {
  const std::string wanted = Item2::GetDisplayName(name);
  for (const auto& item : item2s) {
    if (item && item->DisplayName() == wanted) return item.get();
  }
  return nullptr;
}

// Unknown names are dropped, so three names with one unknown give two items and positions need not
// match the input.
std::vector<Item2*> DebugItemManager::GetItem2sByNames(const std::vector<std::string>& names) const {
  std::vector<Item2*> found;
  for (const auto& name : names) {
    if (Item2* item = GetItem2ByName(name)) found.push_back(item);
  }
  return found;
}

engine::GameObject* DebugItemManager::GetPrefabOfItem(const engine::GameObject* item) const {
  return item ? GetItemByName(item->name) : nullptr;
}

// Order matters: GetItem2s walks the items just loaded, and SetEnemyStats walks the enemies.
void DebugItemManager::GetItems() {
  items.clear();
  for (engine::GameObject* item : LoadTo("Items")) items.emplace_back(item);
  GetItem2s();
  enemies.clear();
  for (engine::GameObject* enemy : LoadTo("Enemies")) enemies.emplace_back(enemy);
  SetEnemyStats();
}

void DebugItemManager::GetItem2s() {
  item2s.clear();
  for (const auto& object : items) {
    Item2* item = object ? object->GetComponent<Item2>() : nullptr;
    // Objects without an Item2 stay in items but are absent from item2s, so GetItemByName can find
    // them while GetItem2ByName cannot.
    if (!item) continue;
    // The forms of a switching item are prepared too and named as the item; they stay out of
    // the list.
    if (const auto* switcher = object->GetComponent<ItemSwitcher>()) {
      for (Item2* form : switcher->GetItem2s()) {
        if (!form) continue;
        form->StartProperties();
        form->displayName = Item2::GetDisplayName(object->name);
      }
    }
    item->StartProperties();
    (void)item->DisplayName();
    item2s.emplace_back(item);
  }
}

std::vector<engine::GameObject*> DebugItemManager::LoadTo(std::string_view folder) {
  auto& loaded = engine::Engine::current().Service<LoadedFolders>().folders;
  auto it = loaded.find(folder);
  if (it == loaded.end()) {
    std::vector<engine::Ref<engine::GameObject>> read;
    for (engine::GameObject* object : ReadFolder(folder)) read.emplace_back(object);
    it = loaded.emplace(std::string(folder), std::move(read)).first;
  }
  std::vector<engine::GameObject*> templates;
  for (const auto& object : it->second) {
    // Templates destroyed since the folder was read are left out; the folder is not read again.
    if (object) templates.push_back(object.get());
  }
  return templates;
}

void DebugItemManager::SetEnemyStats() {
  for (const auto& object : enemies) {
    if (Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr) enemy->SetStatsHealth();
  }
}

engine::Coroutine DebugItemManager::ExportItemCards() { co_return; }
