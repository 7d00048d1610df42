#pragma once
// ItemSwitcher: an item that can transform into its alternatives. So far its list of forms; the
// switching itself comes with the items of several forms.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

class Item2;

class ItemSwitcher : public engine::Cloneable<ItemSwitcher> {
 public:
  /// One form of the item.
  struct Item2Change {
    engine::Ref<Item2> alternateItem;
    engine::SpritePtr sprite;
  };

  std::vector<Item2Change> item2Changes;
};
