#pragma once
// ItemsHeld: the catalogue items of everything the player keeps in the town's storage (the
// names of meta progress's stored items), ready for the town's research-cost tests and the
// encyclopedia. Rebuilt once at its first frame, afterwards only when asked.
#include <chrono>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

class Item2;

class ItemsHeld : public engine::Cloneable<ItemsHeld> {
 public:
  using Clock = std::chrono::system_clock;

  static inline ItemsHeld* main = nullptr;

  /// The catalogue item of each stored name, in the stored order; names the catalogue lacks are skipped.
  std::vector<engine::Ref<Item2>> storedItems;
  /// When `storedItems` was last rebuilt.
  Clock::time_point lastTimeChecked = Clock::now();
  /// The first rebuild has been made.
  bool gottenItems = false;

  /// Rebuilds `storedItems` from meta progress now.
  void GetAllItemsHeld();
  /// Rebuilds only when more than a second has passed since the last rebuild: the town asks
  /// before every research-cost test, several in one frame.
  void GetAllItemsIfNotAlready();
  void ForceGetAllItems() { GetAllItemsHeld(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};
