#pragma once
// Chest: the chest of the current room. So far what the reward scripts read of it: the kind of
// reward it holds, and its padlock; opening and the chest's own rewards come with the dungeon.
#include "platform/core/component.h"

class Chest : public engine::Cloneable<Chest> {
 public:
  /// Stored by number: never reorder.
  enum class Type : int { standard, carving, components, pets, victory, cursed };

  Type type = Type::standard;
  /// The lock a key item opens; none when the chest is open.
  engine::Ref<engine::GameObject> padlock;
};
