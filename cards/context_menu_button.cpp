/*
 * Shows one item-menu command with its price and label, and turns a press into payment and
 * execution. Start fills in the price tags and the label from the option that ContextMenu assigned
 * beforehand. A press runs through fixed stages: the option's own price and time, then the
 * command's refusals, then payment, and last ContextMenuManager::Command. A refusal at either
 * check ends the press before anything is paid. The manager's exit flag decides whether the
 * repeated-use button offers to start or to stop.
 */
#include "cards/context_menu_button.h"

#include <array>
#include <optional>
#include <string>

#include "backpack/item_movement.h"
#include "cards/context_menu_button_and_cost.h"
#include "cards/context_menu_manager.h"
#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "frontend/replacement_text.h"
#include "platform/core/game_object.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

using Type = ContextMenuButton::Type;
using Option = ContextMenuButton::ContextMenuButtonAndCost;
using CostType = Item2::Cost::Type;

namespace {

bool InBattle() {
  return GameFlowManager::main && GameFlowManager::main->battlePhase != GameFlowManager::BattlePhase::outOfBattle;
}

/// The pop-up text of a refused press, or none when the option's price and moment allow it.
std::optional<std::string> Refusal(Option& option, const Item2& item) {
  // Costs are tested first, then the moment, then the shelf; the first failure supplies the
  // message. Nothing is deducted here.
  const GameManager* run = GameManager::main;
  for (const auto& cost : option.costs) {
    if (cost->type == CostType::gold) {
      // The price is worked out from the whole cost list rather than from this entry alone.
      const int price = Item2::CalculateGoldCost(Item2::GetCurrentCost(CostType::gold, option.costs));
      if (run && run->goldAmount < price) return combat::GetTextByKey("gm27");
    } else if (cost->type == CostType::energy) {
      // The result is ignored because the comparison reads currentValue, which this call brings up
      // to date.
      cost->GetCurrentValue();
      // Energy matters only in battle: with 0 AP, an option costing 2 is refused during a fight
      // and passes outside one.
      if (InBattle() && Player::main && Player::main->AP < cost->currentValue) return combat::GetTextByKey("gm15");
    }
  }
  const auto phase = GameFlowManager::main ? GameFlowManager::main->battlePhase : GameFlowManager::BattlePhase::outOfBattle;
  switch (option.useTime) {
    case Option::UseTime::inBattle:
      // Only playerTurn will do; playerAction, while something is still being carried out, is
      // refused too.
      if (phase != GameFlowManager::BattlePhase::playerTurn) return combat::GetTextByKey("gm59");
      break;
    case Option::UseTime::outOfBattle:
      if (phase != GameFlowManager::BattlePhase::outOfBattle) return combat::GetTextByKey("gm60");
      break;
    case Option::UseTime::duringCombatReward:
      // Without a GameManager this condition counts as not met, and so does the empty room below.
      if (!run || !run->limitedItemReorganize) return combat::GetTextByKey("gm61");
      break;
    case Option::UseTime::inAnEmptyRoom:
      if (!run || !run->InEmptyRoom(true)) return combat::GetTextByKey("gm2");
      break;
    case Option::UseTime::inOrOutOfBattle:
      break;
  }
  // An item for sale counts as on the shelf until it lies in the grid; until then only viewing its
  // card or research is allowed.
  const bool onShelf = item.isForSale && !(item.itemMovement && item.itemMovement->inGrid);
  if (onShelf && option.type != Type::viewCard && option.type != Type::viewResearch) return combat::GetTextByKey("gm62");
  return std::nullopt;
}

}  // namespace

std::string_view ContextMenuButton::LabelKey(Type type, const Item2* item) {
  // The position in this table is the numeric value of Type: useItem is 0 and reads "cm2",
  // viewCard is 1 and reads "cm1", test is 10 and reads "b10". A new or moved type needs its key
  // at the matching place.
  static constexpr std::array<std::string_view, 23> kKeys{
      "cm2",  "cm1",  "cm3",  "cm4",  "cm5",  "cm6",  "cm7",  "cm8",  "cm9",  "cm10", "b10", "cm11",
      "cm12", "cm13", "cm14", "cm15", "cm16", "cm17", "cm18", "cm19", "cm20", "cm20", "cm22"};
  if (type == Type::selectForComboUse || type == Type::alternateUse) {
    // This is the battle flow's selection, not the menu's item. With none, or with this same item,
    // both commands fall through to "cm20".
    const Item2* chosen = GameFlowManager::main ? GameFlowManager::main->selectedItem.get() : nullptr;
    if (chosen && chosen != item) return "cm21";
  }
  return kKeys[static_cast<size_t>(type)];
}

engine::TextLabel* ContextMenuButton::Label() {
  // Passing true lets the search find a label on an inactive child as well.
  if (!textUseItemMaxTimes) textUseItemMaxTimes = GetComponentInChildren<engine::TextLabel>(true);
  return textUseItemMaxTimes.get();
}

void ContextMenuButton::ShowPrice(engine::GameObject* tag, int value) {
  if (!tag) return;
  tag->SetActive(true);
  if (auto* number = tag->GetComponentInChildren<engine::TextLabel>()) number->SetText(std::to_string(value));
}

void ContextMenuButton::Start() {
  if (!chosenContextMenuButton) return;
  // Energy is tagged only in battle, while gold is always tagged, with the converted price. Two
  // costs of one kind share a tag, so the later number replaces the earlier.
  for (const auto& cost : chosenContextMenuButton->costs) {
    cost->GetCurrentValue();
    if (cost->type == CostType::energy && InBattle()) ShowPrice(energyCost.get(), cost->currentValue);
    if (cost->type == CostType::gold) ShowPrice(goldCost.get(), Item2::CalculateGoldCost(cost->currentValue));
  }
  const ContextMenuManager* manager = ContextMenuManager::main;
  const Item2* item = manager ? manager->selectedItem.get() : nullptr;
  if (engine::TextLabel* label = Label()) {
    ReplacementText::Show(label->gameObject(), std::string(LabelKey(chosenContextMenuButton->type, item)));
  }
}

void ContextMenuButton::Update() {
  if (!chosenContextMenuButton || chosenContextMenuButton->type != Type::useItemMax) return;
  const ContextMenuManager* manager = ContextMenuManager::main;
  engine::TextLabel* label = Label();
  if (!manager || !label) return;
  // While the item is used again and again the same button stops it.
  std::string text = manager->exit ? combat::GetTextByKey("cm3") : "停止";
  // Writing only on a difference spares setting the same text every frame.
  if (label->text() != text) label->SetText(std::move(text));
}

void ContextMenuButton::OnDisable() {
  // The click flag set by Press ends with the button, so it does not outlast the menu.
  if (ContextMenuManager::main) ContextMenuManager::main->isContextMenuButtonClick = false;
}

void ContextMenuButton::OnPointerDown(engine::PointerEventData&) { Press(); }

void ContextMenuButton::Press() {
  ContextMenuManager* manager = ContextMenuManager::main;
  if (!manager || !chosenContextMenuButton || !manager->selectedItem) return;
  Option& option = *chosenContextMenuButton;
  Item2& item = *manager->selectedItem;
  if (manager->selectedItemMovement) manager->selectedItemMovement->RemoveCard();
  // Set ahead of the checks, so a refused press counts as a click on the menu too.
  manager->isContextMenuButtonClick = true;

  if (const auto refusal = Refusal(option, item)) {
    if (GameManager::main) GameManager::main->CreatePopUp(*refusal);
    return;
  }
  // What the command itself would refuse is refused before anything is paid for it.
  if (const auto refusal = ContextMenuManager::CommandRefusal(option.type, item)) {
    ContextMenuManager::ShowCommandRefusal(*refusal);
    return;
  }
  // An onCombine price is not taken here; the list travels with the command instead, and
  // SelectItem receives it.
  if (option.timeToRemoveCost == Option::TimeToRemoveCost::onClick && !option.costs.empty()) {
    // Names the cost kinds to be deducted; being static, the list is built once and reused by
    // later presses.
    static const std::vector<CostType> kEveryType{CostType::energy, CostType::mana, CostType::gold,
                                                  CostType::canBeUsedIndirectly, CostType::mustMeetASpecificCondition,
                                                  CostType::sunShine};
    Item2::DetractCosts(item, option.costs, &kEveryType);
  }
  manager->Command(option.type, option.costs, option.playerAnimation);
}
