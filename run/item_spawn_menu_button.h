#pragma once
// ItemSpawnMenuButton: one entry of the item spawn menu's list. Inside the visible band of world
// y it is a real button (label, icon, click to spawn); outside it is a light placeholder. Each
// form knows the template of the other and replaces itself by it as it crosses the band.
#include "platform/core/component.h"

class Item2;

class ItemSpawnMenuButton : public engine::Cloneable<ItemSpawnMenuButton> {
 public:
  engine::Ref<Item2> item;
  bool placeholder = true;
  /// The entry's other form: a placeholder's is the real button, a button's the placeholder.
  engine::Ref<engine::GameObject> replacePrefab;
  float upperBound = 2;
  float lowerBound = -7;

  /// The other form in this entry's place (same parent, child index, position and item); a real
  /// button gets its label, icon and click. This entry goes at the end of the frame.
  engine::GameObject* ReplaceWithButton();

 protected:
  void Update() override;

 private:
  /// Fills a new real button.
  void Dress(engine::GameObject& button) const;
  float lastY_ = 0;
  bool checked_ = false;
};
