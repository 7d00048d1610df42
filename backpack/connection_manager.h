#pragma once
// ConnectionManager: the mana networks. So far the search for the items of given types linked
// side by side to an item, which the area search and scripted triggers use; the networks
// themselves come with the mana rules.
#include <vector>

#include "backpack/path_finding.h"
#include "items/item2.h"
#include "platform/core/component.h"

class ConnectionManager : public engine::Cloneable<ConnectionManager> {
 public:
  static ConnectionManager* main;

  /// The mana the networks touching the item can give.
  [[nodiscard]] int SumAvailableMana(const Item2& item, bool isSummoning) const;
  /// Takes (negative) or gives mana through the networks touching the item.
  void ChangePowerInManaNetwork(Item2& item, int amount);

  /// The type filter of AcceptableItem, set right before each search.
  static Item2::ItemTypes validTypes;

  /// The transform of the first in-grid item at the location whose types share one with validTypes.
  [[nodiscard]] static engine::Transform* AcceptableItem(PathFinding::Location& location);
  [[nodiscard]] static std::vector<PathFinding::TransformAndPath> FindAllItemsOfTypeConnected(
      Item2* activeItem, const Item2::ItemTypes& types);
  [[nodiscard]] static std::vector<PathFinding::TransformAndPath> FindAllItemsOfTypeConnected(Item2* activeItem);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
