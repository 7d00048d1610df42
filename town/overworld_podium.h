#pragma once
// Overworld_Podium: a town podium that displays one stored item (the first name of its item
// storage). Using it puts the item back into storage and lets the player pick another.
#include "town_people/overworld_interactive_object.h"

namespace engine {
class SpriteRenderer;
}
class Item2;

class Overworld_Podium : public engine::Cloneable<Overworld_Podium, Overworld_InteractiveObject> {
 public:
  /// The item on display is drawn at this scale.
  static constexpr float kShownScale = 0.5f;

  engine::Ref<engine::SpriteRenderer> itemSprite;

  void Interact() override;
  /// Shows the picked item and takes it out of storage; nothing when none was picked.
  void EndInteraction() override;
  void GetItem(Item2* item);
  void AddItemBackToInv();
  /// Its structure is being taken out of the town.
  void Remove() { AddItemBackToInv(); }

 protected:
  void Start() override;

 private:
  void Show(const Item2& item);
};
