#pragma once
// StoreAtlas: the town shop's window: the offers a shop keeper sells for town resources (an item
// to unlock for future runs, a structure or ground tile to make buildable, a mission), the card
// and price of the offer on show, and the buy button.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "town/overworld_resource_manager.h"
#include "town_people/overworld_shop_keeper.h"

namespace engine {
class Animator;
}
class Item2;
class Missions;
class Overworld_ResourceDisplayPanel;
class Overworld_Structure;
class SellingTile;

class StoreAtlas : public engine::Cloneable<StoreAtlas> {
 public:
  using Resources = Overworld_ResourceManager::Resources;

  engine::SpritePtr missionSymbol;
  engine::Ref<engine::GameObject> itemButton;
  engine::Ref<engine::Transform> itemButtonParent;
  engine::Ref<Overworld_ResourceDisplayPanel> resourceDisplayPanel;
  engine::Ref<engine::GameObject> cardPrefab, cardCarvingPrefab, petCardPrefab;
  engine::Ref<engine::Transform> cardButtonParent;
  engine::Ref<engine::GameObject> additionalInfoPrefab;
  engine::Ref<engine::Animator> eventBoxAnimator;
  bool finished = false;
  bool fromConversation = false;
  engine::Ref<Item2> chosenItem;
  engine::Ref<Overworld_Structure> chosenStructure;
  engine::Ref<SellingTile> chosenSellingTile;
  std::shared_ptr<Missions> chosenMission;
  engine::Ref<engine::GameObject> buyButton;
  /// The close control, bound to `EndEvent`.
  engine::Ref<engine::GameObject> closeButton;
  Resources costs;

  /// One entry per offer whose marker is reached (or that needs none), in order.
  void SetupStoreContents(const std::vector<Overworld_ShopKeeper::ShopItem>& shopItems);
  void CreateButton(const Overworld_ShopKeeper::ShopItem& shopItem);
  /// Shows the card of the offer named `text`, unless the item menu is showing a card.
  void LoadCardPublic(const std::string& text);
  void SetMission(std::shared_ptr<Missions> mission);
  void SetCosts(const Resources& newCosts);
  /// Pays the price from the store and grants the offer on show; refused with "gm35".
  void Buy();
  /// Closes the window once.
  void EndEvent();
  /// The item's heroes as language keys ("VE-8" for VE8); none when any hero may take it.
  [[nodiscard]] static std::vector<std::string> HeroKeys(const Item2& item);
  /// The item's zones as language keys: a blank before each capital ("deep Cave").
  [[nodiscard]] static std::vector<std::string> ZoneKeys(const Item2& item);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine LoadCard(std::string text);
  void ClearCardArea();
  /// The display form of the offer on show; "" for none.
  [[nodiscard]] std::string ChosenName() const;
};
