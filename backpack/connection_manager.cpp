// ConnectionManager: items of given types linked to an item through a chain of such items.
#include "backpack/connection_manager.h"

#include "backpack/grid_object.h"
#include "backpack/item_movement.h"

Item2::ItemTypes ConnectionManager::validTypes;
ConnectionManager* ConnectionManager::main = nullptr;

void ConnectionManager::Awake() { main = this; }

void ConnectionManager::OnDestroy() {
  if (main == this) main = nullptr;
}

// The networks are built with the mana rules; until they exist no item touches one.
int ConnectionManager::SumAvailableMana(const Item2& item, bool isSummoning) const {
  (void)item;
  (void)isSummoning;
  return 0;
}

void ConnectionManager::ChangePowerInManaNetwork(Item2& item, int amount) {
  (void)item;
  (void)amount;
}

engine::Transform* ConnectionManager::AcceptableItem(PathFinding::Location& location) {
  for (GridObject* entry : GridObject::ObjectsAtCell(GridObject::WorldToCell(location.position))) {
    auto* item = entry->gameObject().GetComponentInParent<Item2>();
    auto* movement = entry->gameObject().GetComponentInParent<ItemMovement>();
    if (item && movement && movement->inGrid && Item2::ShareItemTypes(item->itemType, validTypes, {})) {
      return &item->transform();
    }
  }
  return nullptr;
}

std::vector<PathFinding::TransformAndPath> ConnectionManager::FindAllItemsOfTypeConnected(Item2* activeItem,
                                                                                        const Item2::ItemTypes& types) {
  validTypes = types;
  return FindAllItemsOfTypeConnected(activeItem);
}

std::vector<PathFinding::TransformAndPath> ConnectionManager::FindAllItemsOfTypeConnected(Item2* activeItem) {
  if (!activeItem || !activeItem->itemMovement) return {};
  const std::vector<engine::Vector2> cells = activeItem->itemMovement->FindAllColliders();
  if (cells.empty()) return {};
  static constexpr std::string_view kDirections[] = {"n", "s", "e", "w"};
  // SearchForItems reports each transform once already.
  return PathFinding::SearchForItems(&activeItem->transform(), cells.front(), 30, AcceptableItem, AcceptableItem,
                                     kDirections);
}
