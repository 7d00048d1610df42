#pragma once
// Overworld_InventoryItemButton: one entry of a town list: a stored item of a storage panel, a
// mission, a lore entry, a structure, a ground tile, a research reward, or an empty option slot
// for a stored item to take along on a run. It tints its frame by rarity, shows its card while
// a touch rests on it, moves its item to the other open panel when clicked or touched briefly,
// and opens the item menu.
#include <memory>
#include <string>

#include "core/custom_input_handler.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "platform/ui/event_handlers.h"
#include "town/overworld_inventory_manager.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine
class Card;
class Item2;
class Missions;
class OverworldInventory;
class Overworld_Structure;
class SellingTile;

class Overworld_InventoryItemButton : public engine::Cloneable<Overworld_InventoryItemButton, CustomInputHandler>,
                                      public engine::IPointerEnterHandler,
                                      public engine::IPointerClickHandler {
 public:
  /// A touch resting this long shows the card.
  static constexpr float kCardDelay = 0.25f;
  /// The entry whose card is shown; at most one.
  static inline engine::Ref<Overworld_InventoryItemButton> cardShowingFromInventoryItemButton;

  bool optionItem = false;
  /// The text key of a research reward entry.
  std::string hoverText;
  /// The "new" label, hidden until `ShowAsNewUnlock`.
  engine::Ref<engine::GameObject> newUnlockText;
  /// The frame tinted by the item's rarity.
  engine::Ref<engine::Image> colorImage;
  engine::Ref<engine::GameObject> simpleCard, simpleCardMission;
  engine::SpritePtr missionIcon, loreIcon;
  std::shared_ptr<Missions> mission;
  /// The one line of a text entry's card.
  std::string text;
  engine::Ref<engine::TextLabel> itemNameText;
  engine::Ref<engine::Image> itemImage;
  /// Whether a click may move the entry to another panel.
  bool draggable = true;
  /// The catalogue item of an item entry.
  engine::Ref<Item2> item;
  /// The entry's index in the list it came from; -1 when its place on the page tells it.
  int itemNumber = -1;
  engine::Ref<Overworld_Structure> structure;
  engine::Ref<SellingTile> sellingTile;
  engine::Ref<OverworldInventory> startingInventory;
  engine::Ref<engine::GameObject> card;
  float timeToDisplay = 0;
  bool hovering = false;
  /// An option slot that takes the storage's picked item when it is enabled.
  bool isReceiving = false;

  /// Shows the object: a structure, a ground tile, or an item with its name, picture and tint.
  void Setup(engine::GameObject& object, int index);
  void Setup(SellingTile* tile);
  void Setup(Overworld_Structure* shown);
  /// Shows a mission by its name, with the mission icon.
  void Setup(const std::shared_ptr<Missions>& shownMission);
  /// A lore entry.
  void Setup(const std::string& loreName);
  /// A research reward with its own picture and hover text key ("" for "gm72e").
  void Setup(const std::string& name, const engine::SpritePtr& sprite, const std::string& hoverKey);
  /// Makes the entry an empty option slot, labelled "gm39".
  void SetupAsOptionItem();
  void ShowAsNewUnlock();
  /// With SELECTITEM a click picks the entry; otherwise the button keeps no click of its own.
  void SetupAction(Overworld_InventoryManager::ClickAction action);
  void Select();
  /// The place among its siblings, counted from its panel's page start when in a panel.
  [[nodiscard]] int GetSiblingIndex() const;
  void ShowCard() { ShowCard2(); }
  void ShowCard2();
  void RemoveCard();
  /// The click transfer to the other open panel.
  void MiddleClick();
  /// The item menu (or a mission's) a frame later, unless the entry is gone by then.
  engine::Coroutine RightClick();

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnCursorStart() override;
  void OnCursorEnd() override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SetupFromRenderer(const std::string& objectName, engine::GameObject& object);
};
