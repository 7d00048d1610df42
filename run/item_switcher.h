#pragma once
// ItemSwitcher: the component of an item with several forms. It holds the forms, knows the
// current one and, on a switch, replaces the item's record by a copy of the new form's template
// while the item keeps its run state (price, charges, ownership, grid). A form is taken by the
// angle the item is turned to, or on command (the item menu's "transform", an item effect).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

class Item2;

class ItemSwitcher : public engine::Cloneable<ItemSwitcher> {
 public:
  enum class ChangeCondition { Rotation, Toggle };

  /// One form of the item.
  struct Item2Change {
    /// What the item shows in this form (optional).
    engine::SpritePtr sprite;
    /// The angle in degrees at which the form is taken, under `Rotation`.
    float changeNumber = 0;
    engine::Ref<Item2> alternateItem;
  };

  ChangeCondition changeCondition = ChangeCondition::Rotation;
  std::vector<Item2Change> item2Changes;
  /// The template of the form the item is now; empty before the first switch.
  engine::Ref<Item2> currentReference;
  /// The item record now on the object.
  engine::Ref<Item2> currentItem2Comp;

  /// Snaps the item's turn to a whole degree and takes every form placed at that angle.
  void ChooseItem();
  /// Takes the form after the current one (the first after the last); under `Rotation` the item
  /// is turned half round as well.
  void ForceChoose();
  void ChangeItem2(const Item2Change& changingTo);
  /// The forms, the current one first.
  [[nodiscard]] std::vector<Item2Change> GetAllItemChanges() const;
  /// The template of every form, in order.
  [[nodiscard]] std::vector<Item2*> GetItem2s() const;

 protected:
  void Start() override;
  void Update() override;
};
