#pragma once
// Curse: the marker of a curse or blessing item. It gives the item its fixed name, so that every
// curse reads as "Curse" and every blessing as "Blessing" in name lookups; where curses lie and
// how they are handed out belong to the backpack and the run director.
#include <memory>
#include <vector>

#include "items/item2.h"
#include "items/record_copy.h"
#include "platform/core/component.h"

class Curse : public engine::Cloneable<Curse> {
 public:
  enum class Type : int { Curse, Blessing };

  Type type = Type::Curse;
  std::vector<std::shared_ptr<Item2::Modifier>> modifiers;
  int size = 0;
  engine::Ref<Item2> myItem;
  int difficulty = 0;

  /// Names the object, the item and each of its modifiers "Curse" or "Blessing". The run
  /// director calls it again right after it creates a curse.
  void Setup();
  /// Called for every curse when a reorganisation is finished; a curse does nothing then.
  void Play() {}

  /// A copy owns its modifiers.
  [[nodiscard]] std::unique_ptr<engine::Component> Clone() const override {
    auto copy = Cloneable::Clone();
    auto& curse = static_cast<Curse&>(*copy);
    curse.modifiers = RecordCopy::CopyAll(curse.modifiers);
    return copy;
  }

 protected:
  void Start() override { Setup(); }
};
