#pragma once
// ContextMenuButton: one command of the item menu. Each item lists the commands it offers, each
// with its own costs (ContextMenuButtonAndCost, in context_menu_button_and_cost.h); a button
// shows the command's label and price and, pressed, checks the price and the moment and has
// the manager carry the command out.
#include <memory>
#include <string_view>

#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"

namespace engine {
class TextLabel;
}
class Item2;

class ContextMenuButton : public engine::Cloneable<ContextMenuButton>, public engine::IPointerDownHandler {
 public:
  enum class Type : int {
    useItem, viewCard, useItemMax, rerollItems, createRoom, startBattle, addCombatReward,
    duplicatePotion, combineConsumables, flipX, test, returnCarving, sellCarving, openPouch,
    closePouch, viewInventory, recallPet, sellItem, unlock, transform, selectForComboUse,
    alternateUse, viewResearch
  };
  struct ContextMenuButtonAndCost;

  /// Price tags, hidden until the option has a price of their kind.
  engine::Ref<engine::GameObject> goldCost;
  engine::Ref<engine::GameObject> energyCost;
  /// The option this button stands for.
  std::shared_ptr<ContextMenuButtonAndCost> chosenContextMenuButton;
  /// The label, found on first use.
  engine::Ref<engine::TextLabel> textUseItemMaxTimes;

  /// The label key of a command; the combo commands read "cm21" while another item is selected.
  [[nodiscard]] static std::string_view LabelKey(Type type, const Item2* item);

  /// The checks of the option's price and moment, then the command; a refusal shows a pop-up.
  void Press();
  void OnPointerDown(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::TextLabel* Label();
  /// Shows a price tag with its number.
  static void ShowPrice(engine::GameObject* tag, int value);
};
