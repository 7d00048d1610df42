#pragma once
// ConnectionManager: the mana networks. Each network is a group of mana stones linked through
// the backpack together with every item that touches the region they reach; an item spends mana
// only from the stones of the networks it touches. Paying and refunding go one unit at a time,
// top-most stone first. Also the general search for items of given types linked side by side.
#include <vector>

#include "backpack/path_finding.h"
#include "items/item2.h"
#include "platform/core/component.h"

class ItemMovement;
class ManaStone;

class ConnectionManager : public engine::Cloneable<ConnectionManager> {
 public:
  struct ManaNetwork {
    std::vector<engine::Ref<ManaStone>> connectedManaStones;
    std::vector<engine::Ref<Item2>> connectedObjects;
  };
  using ManaNetworks = std::vector<const ManaNetwork*>;

  /// One object with a line renderer per drawn mana line.
  engine::Ref<engine::GameObject> linePrefab;
  /// The mana lines drawn now.
  std::vector<engine::Ref<engine::GameObject>> lines;
  static ConnectionManager* main;
  /// The item whose mana lines are shown, or none.
  engine::Ref<ItemMovement> showingLinesOfIM;
  /// The type filter of AcceptableItem, set right before each search.
  static Item2::ItemTypes validTypes;
  /// The current networks, in the order they were built.
  std::vector<ManaNetwork> manaNetworks;
  engine::CoroutineHandle findManaNetworksRoutine;

  /// Requests a rebuild after the grid changed: at the end of the frame and the next physics
  /// step, so that several changes in one frame give one rebuild.
  void FindManaNetworks();
  /// The networks that reach the item, in network order. `isSummoning` has no effect.
  [[nodiscard]] ManaNetworks FindManaNetworks(const Item2& item, bool isSummoning) const;
  [[nodiscard]] const ManaNetwork* FindNetworkForManaStone(const ManaStone* manaStone) const;

  /// The mana the networks touching the item can give.
  [[nodiscard]] int SumAvailableMana(const Item2& item, bool isSummoning) const;
  /// A stone listed in two networks counts twice.
  [[nodiscard]] static int SumAvailableMana(const ManaNetworks& networks);
  /// Pays (negative) or refunds (positive) mana for the item, one unit at a time, emptying (or
  /// filling) each stone before the next; units beyond what the stones hold are dropped.
  void ChangePowerInManaNetwork(Item2& item, int powerToAddOrRemove);
  /// The stones a payment or refund of that size would touch, once per unit, in order of use;
  /// changes nothing.
  [[nodiscard]] std::vector<ManaStone*> FindManaStonesForItem(const Item2& item, int powerToAddOrRemove) const;

  /// The counted stones of the networks touching the item, in paying order (a stone listed in
  /// two networks comes twice).
  [[nodiscard]] std::vector<ManaStone*> ConnectedManaStones(const Item2& item) const;

  /// Draws one mana line through the points (reversed in place first when asked) for the item.
  void DrawLine(std::vector<engine::Vector2>& vecs, bool reverse, ItemMovement* im);
  void RemoveAllLines();
  /// Redraws the shown item's highlights and lines after stone contents changed.
  void ConsiderReplacingLines();

  /// The transform of the first in-grid item at the location whose types share one with validTypes.
  [[nodiscard]] static engine::Transform* AcceptableItem(PathFinding::Location& location);
  [[nodiscard]] static std::vector<PathFinding::TransformAndPath> FindAllItemsOfTypeConnected(
      Item2* activeItem, const Item2::ItemTypes& types);
  /// The items of validTypes linked to the item through a chain of such items side by side,
  /// each once; the item itself when its own types qualify.
  [[nodiscard]] static std::vector<PathFinding::TransformAndPath> FindAllItemsOfTypeConnected(Item2* activeItem);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Coroutine FindManaNetworksRoutine();
  void BuildManaNetworks();
};
