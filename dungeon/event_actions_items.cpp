// Event outcome actions that give the hero items.
#include <algorithm>

#include "backpack/item_movement.h"
#include "dungeon/event_actions.h"
#include "heroes/carving.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/item_spawner.h"
#include "run/loot_rules.h"

namespace EventActions {
namespace {

/// Where items an event hands out glide to: above the middle of the screen, beside the backpack.
constexpr engine::Vector3 kShownAt{0, 2.5f, 0};

/// A live copy of the template, unrotated, at the origin of the run's item parent.
engine::GameObject* Create(const engine::GameObject& item) {
  engine::Transform* parent = GameManager::main ? GameManager::main->itemsParent.get() : nullptr;
  engine::GameObject* made = engine::Instantiate(item, {0, 0, 0}, 0, parent);
  // Set again after the creation so that the origin is measured from the parent, wherever that
  // stands.
  made->transform().SetLocalPosition({0, 0, 0});
  return made;
}

void LayOut() {
  if (GameManager::main) GameManager::main->MoveAllItems();
}

void SlideIntoView(engine::GameObject& item) {
  // The glide runs on the item's own movement component; an object without one stays where it was
  // created.
  if (auto* movement = item.GetComponent<ItemMovement>()) movement->StartCoroutine(movement->Move(kShownAt, 0));
}

// Drops the empty references, so the callers can pass the list on without testing its entries.
std::vector<engine::GameObject*> Objects(const std::vector<engine::Ref<engine::GameObject>>& templates) {
  std::vector<engine::GameObject*> objects;
  for (const auto& item : templates) {
    if (item) objects.push_back(item.get());
  }
  return objects;
}

}  // namespace

// Draws without replacement from the authored items the run accepts, with one draw for each
// authored entry. Three entries of which two are valid give two items, each once.
void GetSpecificItems(const Context& context) {
  const GameManager* run = GameManager::main;
  if (!run) return;
  std::vector<engine::GameObject*> valid = run->ItemsValidToSpawn(Objects(context.action.items), false, false);
  for (size_t i = 0; i < context.action.items.size() && !valid.empty(); ++i) {
    engine::GameObject* chosen = Item2::ChooseRandomAndRemoveFromList(valid);
    if (!chosen) break;
    engine::GameObject* made = Create(*chosen);
    // A carving joins the deck as well as being created as an object.
    if (auto* carving = made->GetComponent<Carving>()) carving->AddToDeckAfterDelay();
  }
  LayOut();
}

// The action's value is the number of curses to draw.
void GetCurse(const Context& context) {
  const ItemSpawner::Items curses = ItemSpawner::GetItems(context.action.value, {Item2::ItemType::Curse}, false, true);
  (void)ItemSpawner::InstantiateItemsFree(curses, true, {});
  LayOut();
}

// Here too the value is the number drawn, while rarities, types and the permission for
// non-standard items come from the action. Each item is laid out by the spawner and then sent
// gliding to the shown position.
void GetItemOfTypeAndRarity(const Context& context) {
  const EventButton::EventButtonAction& action = context.action;
  const ItemSpawner::Items drawn =
      ItemSpawner::GetItems(action.value, action.itemRarities, action.itemTypes, {Item2::ItemType::Curse, Item2::ItemType::Relic},
                            false, action.allowNonStandardItems, false);
  for (engine::GameObject* made : ItemSpawner::InstantiateItemsFree(drawn, true, {})) SlideIntoView(*made);
}

// Gives one item from the authored list. Unlike GetSpecificItems, it doesn't ask the run whether
// the item is valid.
void GetRandomItems(const Context& context) {
  engine::GameObject* chosen = Item2::ChooseRandomFromList(Objects(context.action.items), true);
  if (!chosen) return;
  SlideIntoView(*Create(*chosen));
}

// Works in two stages: an undiscovered item the run accepts, or else an ordinary item of the
// action's type. False therefore doesn't mean that nothing was given, since the second stage
// returns false even after creating its item.
bool SpawnItemNewIfPossible(const Context& context) {
  const GameManager* run = GameManager::main;
  if (!run || !DebugItemManager::main) return false;
  // A new item is one the loot may not find yet because the player has not discovered it; it is
  // found here when the run would allow it otherwise.
  const LootRules rules(*run);
  std::vector<Item2*> pool;
  for (const auto& item : DebugItemManager::main->items) {
    Item2* item2 = item ? item->GetComponent<Item2>() : nullptr;
    if (item2 && item2->isStandardOnlyAfterUnlock && !rules.Discovered(item2->DisplayName())) pool.push_back(item2);
  }
  // Each candidate is erased as it is drawn, so one the run refuses can't come up again and the
  // loop ends after at most one round per candidate.
  while (!pool.empty()) {
    const int at = engine::Random::Range(0, int(pool.size()));
    Item2* candidate = pool[at];
    pool.erase(pool.begin() + at);
    if (run->ItemValidToSpawn(*candidate, false, false, rules)) {
      Create(candidate->gameObject());
      return true;
    }
  }
  // Only the first authored type is used, and Weapon stands in when there is none.
  const Item2::ItemType type = context.action.itemTypes.empty() ? Item2::ItemType::Weapon : context.action.itemTypes.front();
  std::vector<engine::GameObject*> catalogue;
  for (const auto& item : DebugItemManager::main->items) {
    if (item) catalogue.push_back(item.get());
  }
  if (engine::GameObject* chosen = Item2::ChooseRandomFromList(Item2::GetItemOfType(type, catalogue), true)) Create(*chosen);
  LayOut();
  return false;
}

// Takes the first item in the grid list. When that one is a relic, nothing is copied and no other
// item is tried.
void CopyARandomItem(const Context&) {
  const Item2::Items inGrid = Item2::GetAllItemsInGrid();
  if (inGrid.empty() || !inGrid.front()) return;
  const Item2& first = *inGrid.front();
  if (std::ranges::find(first.itemType, Item2::ItemType::Relic) != first.itemType.end()) return;
  if (engine::GameObject* copy = Item2::CopyItem(first.gameObject())) {
    // The parent has to be set before the local position, or the origin would belong to the old
    // parent.
    if (GameManager::main && GameManager::main->itemsParent) copy->transform().SetParent(GameManager::main->itemsParent.get());
    copy->transform().SetLocalPosition({0, 0, 0});
  }
}

}  // namespace EventActions
