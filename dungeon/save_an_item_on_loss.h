#pragma once
// SaveAnItemOnLoss: the panel of a lost story run on which the player picks one item to keep;
// the item (a pouch with what it holds) goes to meta progress when the player leaves the run.
#include "platform/core/component.h"

namespace engine {
class Transform;
}  // namespace engine
class Item2;

class SaveAnItemOnLoss : public engine::Cloneable<SaveAnItemOnLoss> {
 public:
  /// The item icon shown for the choice.
  engine::Ref<engine::GameObject> itemUIStandIn;
  /// The chosen item, or none.
  engine::Ref<Item2> savedItem;
  engine::Ref<engine::Transform> itemParent;
  /// The hint shown while nothing is chosen.
  engine::Ref<engine::GameObject> text;

  /// Chooses the item, or clears the choice when it is chosen again; hazards are ignored.
  void GetItem(Item2& item);
  /// Stores the chosen item (and, for a pouch, each live item inside) in meta progress.
  void SaveItem();
};
