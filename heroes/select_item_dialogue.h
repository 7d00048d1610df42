#pragma once
// SelectItemDialogue: the item choice dialog, in which the player picks one of a few items shown
// as tiles. So far the pick a tile hands it; the dialog itself comes with the small item and
// event scripts.
#include "platform/core/component.h"

class SelectItemDialogue : public engine::Cloneable<SelectItemDialogue> {
 public:
  /// The object last picked, until the dialog acts on it.
  engine::Ref<engine::GameObject> chosenItem;

  /// The player picked the item on this object.
  void ChooseItem(engine::GameObject& item) { chosenItem = &item; }
};
