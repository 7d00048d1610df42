#pragma once
// ResearchUnlockBarCost: one cost part's slot on a research row. It shows its price (a resource
// amount after the building's efficiency, an item type of a least rarity, a named item), glows
// faintly while the player can pay it and takes the payment when pressed: a resource at once,
// an item through the storage screen filtered to what fits.
#include <array>
#include <string>

#include "core/custom_input_handler.h"
#include "items/item2.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "platform/ui/event_handlers.h"
#include "town/overworld_building_interface.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine
class Overworld_InventoryItemButton;
class ResearchUnlockBar;

class ResearchUnlockBarCost : public engine::Cloneable<ResearchUnlockBarCost, CustomInputHandler>,
                              public engine::IPointerClickHandler {
 public:
  enum class RequiredType : int { resource, itemType, itemRarity, item };
  static constexpr const char* ProtectedMysteriousLetterName = "Mysterious Letter Variant";

  RequiredType requiredType = RequiredType::resource;
  Overworld_ResourceManager::Resource resourcesRequired;
  Item2::ItemType itemTypesRequired = Item2::ItemType::Any;
  Item2::Rarity itemRaritiesRequired = Item2::Rarity::Common;
  engine::Ref<engine::GameObject> itemsRequired;
  engine::Ref<engine::TextLabel> text;
  engine::Ref<engine::Image> spriteImage;
  /// 0 nothing, 0.25 payable, 1 paid.
  engine::Ref<engine::Image> colorFill;
  engine::Ref<Overworld_InventoryItemButton> inventoryItemButton;
  int numberRequired = 0;
  /// The row's research.
  Overworld_BuildingInterface::Research* research = nullptr;
  engine::Ref<ResearchUnlockBar> researchUnlockBar;
  /// Resource icons by resource type.
  std::array<engine::SpritePtr, 4> resourceSprites;
  engine::Ref<Overworld_BuildingInterface> buildingInterface;
  bool readyToReceive = false;
  bool setColor = false;
  bool showingCard = false;

  void Setup(const Overworld_ResourceManager::Resource& resource, Overworld_BuildingInterface* window);
  void Setup(Item2::ItemType type, Item2::Rarity rarity);
  void Setup(engine::GameObject& item);
  void SetNumber(int number, Overworld_BuildingInterface::Research& shown);
  void SetBar(ResearchUnlockBar& row) { researchUnlockBar = &row; }
  [[nodiscard]] int GetCost(int cost) const;
  void SetColor();
  bool GetItem(Item2* item);
  [[nodiscard]] static bool IsProtectedMysteriousLetter(std::string_view name);
  [[nodiscard]] static bool IfPlayerHasMatchingItem(const std::vector<Item2::ItemType>& types, Item2::Rarity rarity);
  [[nodiscard]] static bool IfPlayerHasMatchingItem(std::string_view name);
  void Click();
  void Hover();
  void Clear();

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnCursorHold() override { Hover(); }
  void OnCursorEnd() override { Clear(); }
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Coroutine Fill();
};
