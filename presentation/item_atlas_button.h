#pragma once
// ItemAtlasButton: one entry of an atlas-style list (the encyclopedia, a shop, the item spawn
// menu): its kind, key and the icon of what it stands for; in the town shop also its price, what
// it sells and the mark of an offer already owned.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "items/item2_records.h"
#include "platform/core/object.h"
#include "town/overworld_resource_manager.h"

namespace engine {
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace engine
class ItemAtlas;
class Missions;
class SellingTile;

class ItemAtlasButton : public engine::Cloneable<ItemAtlasButton> {
 public:
  enum class Type : int { item, selector, help, term, structure, tile, mission, lore, research };

  /// The diagonal every icon is scaled to, in canvas pixels.
  static constexpr float kIconLength = 170;

  Type type = Type::item;
  /// What a `selector` entry lists.
  Item2Records::ItemType itemType = Item2Records::ItemType::undefined;
  engine::Ref<engine::Image> itemImage;
  std::string key;
  Overworld_ResourceManager::Resources costs;
  engine::Ref<engine::GameObject> alreadyOwnedCheckMark;
  engine::Ref<SellingTile> sellingTile;
  std::shared_ptr<Missions> mission;
  engine::Ref<engine::GameObject> cardPrefabSimple;

  /// Stores the key; the icon takes the renderer's picture and colour at its native proportions,
  /// mirrored when the renderer is flipped, scaled to the icon length.
  void SetSprite(const engine::SpriteRenderer& renderer, std::string key);
  /// The press: in the encyclopedia it opens the entry's list or card, in the town shop it
  /// shows what the entry sells and its price. Ignored while a finger scrolls the list.
  void DisplayMyItem();
  /// The first button on or below the entry presses it.
  void PressOnClick();
  /// Shows the check mark when what the entry sells is owned already.
  void ConsiderOwned();
  /// The item is unlocked, or the name is an available building or tile or an unlocked mission.
  [[nodiscard]] static bool IsOwned(const std::string& name);
  static void AllButtonsConsiderOwned();
  /// The mission's card, pinned in the shop's card area.
  void OpenCardMission(Missions& missions);

 private:
  void DisplayInAtlas(ItemAtlas& atlas) const;
  /// The display form of the entry's key (else of its text), or the mission's name.
  [[nodiscard]] std::string OwnedName() const;
};
