#pragma once
// Overworld_InventoryItemButton: one entry of a town list (a stored item, a mission, a structure,
// a ground tile, a reward). So far what the mission card's reward rows need: an entry set up
// for an object or a mission, its "new" label, and whether a click may move it; the storage
// panels' input and cards come with the town's storage.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine
class Item2;
class Missions;

class Overworld_InventoryItemButton : public engine::Cloneable<Overworld_InventoryItemButton> {
 public:
  /// The "new" label, hidden until `ShowAsNewUnlock`.
  engine::Ref<engine::GameObject> newUnlockText;
  /// The frame tinted by the item's rarity.
  engine::Ref<engine::Image> colorImage;
  engine::SpritePtr missionIcon;
  std::shared_ptr<Missions> mission;
  engine::Ref<engine::TextLabel> itemNameText;
  engine::Ref<engine::Image> itemImage;
  /// Whether a click may move the entry to another panel.
  bool draggable = true;
  /// A slot of a mission's details in which the player places a town item to take along.
  bool optionItem = false;
  /// The catalogue item of an item entry.
  engine::Ref<Item2> item;
  /// The entry's index in the list it came from; -1 when its place on the page tells it.
  int itemNumber = -1;

  /// Shows the object: an item with its display name, picture and rarity tint; for anything
  /// else the tint is hidden (structures and tiles are shown with the town's storage).
  void Setup(engine::GameObject& object, int index);
  /// Shows a mission by its name, with the mission icon.
  void Setup(const std::shared_ptr<Missions>& shownMission);
  void ShowAsNewUnlock();
  /// Makes the entry an empty option slot, labelled "gm39".
  void SetupAsOptionItem();
};
