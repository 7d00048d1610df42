// Curse: the fixed name of curses and blessings.
#include "heroes/curse.h"

void Curse::Setup() {
  myItem = GetComponent<Item2>();
  if (!myItem) return;
  const char* name = type == Type::Curse ? "Curse" : "Blessing";
  gameObject().name = name;
  myItem->displayName = name;
  for (const auto& modifier : myItem->modifiers) {
    if (modifier) modifier->name = name;
  }
}
