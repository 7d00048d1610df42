#pragma once
// ItemPouch: an item that holds items on a grid of its own. So far the list of live pouches and
// the lookups the squares use; opening, closing and filling come with the pouch rules.
#include <vector>

#include "platform/core/component.h"

class Item2;

class ItemPouch : public engine::Cloneable<ItemPouch> {
 public:
  /// Every live pouch; entries may name destroyed objects, which every lookup skips.
  static std::vector<ItemPouch*> itemPouches;

  bool open = false;
  std::vector<engine::Ref<engine::GameObject>> itemsInside;

  ~ItemPouch() override;

  /// The first open pouch, or none.
  [[nodiscard]] static ItemPouch* GetOpenPouch();
  /// The first pouch whose members include the item object, or none.
  [[nodiscard]] static ItemPouch* FindPouchForItem(const engine::GameObject* item);
  /// Closes this pouch (its window and members come with the pouch rules).
  void ClosePouch() { open = false; }
  static void CloseAllPouches();
  /// Every item held in some pouch.
  [[nodiscard]] static std::vector<Item2*> GetAllItem2sFromPouches();

 protected:
  void Start() override;
};
