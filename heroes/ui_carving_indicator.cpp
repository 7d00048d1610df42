// UICarvingIndicator: a tile showing one item, and what pressing it does.
#include "heroes/ui_carving_indicator.h"

#include "backpack/item_movement.h"
#include "cards/context_menu_manager.h"
#include "combat/game_flow_manager.h"
#include "core/digital_cursor.h"
#include "dungeon/save_an_item_on_loss.h"
#include "heroes/select_item_dialogue.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "run/game_manager.h"

namespace {

/// Cards hang off a tile to its left and up.
constexpr float kPreviewDeltaX = -900;
constexpr float kPreviewDeltaY = 400;

// The movement is looked for on the item's own object first, then on its parents. The result may
// be null, so each caller tests it.
ItemMovement* MovementOf(Item2& item) {
  if (auto* movement = item.GetComponent<ItemMovement>()) return movement;
  return item.GetComponentInParent<ItemMovement>();
}

}  // namespace

void UICarvingIndicator::Setup(Item2& item) {
  // An item without a sprite renderer leaves the picture as it was, while the proportions are
  // still kept.
  if (carvingImage) {
    if (const auto* renderer = item.GetComponent<engine::SpriteRenderer>()) carvingImage->sprite = renderer->sprite;
    carvingImage->preserveAspect = true;
  }
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    group->alpha = 1;
    group->interactable = true;
  }
  // The press, cursor and click handlers reach the item through this reference. Until it is set
  // GetItem gives none, and they return without doing anything.
  myItem = &item;
}

Item2* UICarvingIndicator::GetItem() const { return myItem.get(); }

// Without a flow manager or a game manager this counts as not choosing, so previews stay possible
// outside a run.
bool UICarvingIndicator::InChoosePhase() {
  return GameFlowManager::main && GameManager::main &&
         GameManager::main->inventoryPhase == GameManager::InventoryPhase::choose;
}

bool UICarvingIndicator::ControllerDriven() {
  return DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::controller;
}

void UICarvingIndicator::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  (void)keyName;
  (void)overrideKeyName;
  Item2* item = GetItem();
  if (!item) return;
  // The button type alone picks the branch: a limited-menu tile with no dialogue open does not
  // fall back to the movement's choice.
  if (typeOfButton == TypeOfButton::chooseFromLimitedMenu) {
    if (auto* dialogue = engine::FindObjectOfType<SelectItemDialogue>()) dialogue->ChooseItem(item->gameObject());
  } else if (ItemMovement* movement = MovementOf(*item)) {
    movement->ChooseItemForEvent();
  }
  // On the defeat screen the tile's item is the one kept.
  if (GameManager::main && GameManager::main->dead && myItem) {
    if (auto* keeper = engine::FindObjectOfType<SaveAnItemOnLoss>()) keeper->GetItem(*myItem);
  }
}

// Wakes the item together with its tile, since a carving still in a pile may be inactive;
// OnDisable is the counterpart.
void UICarvingIndicator::OnEnable() {
  if (Item2* item = GetItem()) item->gameObject().SetActive(true);
}

void UICarvingIndicator::OnDisable() {
  // Tiles under the defeat screen's keeper leave their item active when they close.
  if (GetComponentInParent<SaveAnItemOnLoss>()) return;
  Item2* item = GetItem();
  const Zodo* deck = Zodo::main;
  if (!item || !deck) return;
  // A carving shown from a pile goes back into hiding with the tile.
  if (deck->CardIsOwned(item->gameObject()) && !deck->IsDrawn(item->gameObject())) item->gameObject().SetActive(false);
}

// Plinko tiles are left out here and let in by OnPointerClick, so a tile gives either a preview or
// a detail card, not both.
void UICarvingIndicator::OnCursorStart() {
  if (isPlinko || InChoosePhase()) return;
  Item2* item = GetItem();
  if (!item) return;
  if (ItemMovement* movement = MovementOf(*item)) movement->ShowCard(&gameObject(), kPreviewDeltaX, kPreviewDeltaY);
}

// Unlike OnCursorStart this does not test the choose phase, so a card opened before that phase
// began is still taken down.
void UICarvingIndicator::OnCursorEnd() {
  if (isPlinko) return;
  Item2* item = GetItem();
  if (!item) return;
  if (ItemMovement* movement = MovementOf(*item)) movement->RemoveCard();
}

void UICarvingIndicator::OnPointerClick(engine::PointerEventData& eventData) {
  (void)eventData;
  if (!isPlinko || InChoosePhase() || !ContextMenuManager::main) return;
  if (Item2* item = GetItem()) ContextMenuManager::main->OpenCard(item, false);
}

// Under a controller, selection stands in for the cursor. With other control styles it is ignored,
// so selecting a tile opens no preview by itself.
void UICarvingIndicator::OnSelect(engine::BaseEventData& eventData) {
  (void)eventData;
  if (ControllerDriven()) OnCursorStart();
}

void UICarvingIndicator::OnDeselect(engine::BaseEventData& eventData) {
  (void)eventData;
  if (ControllerDriven()) OnCursorEnd();
}
