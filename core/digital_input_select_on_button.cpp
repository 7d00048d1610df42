/*
 * Polls named cursor buttons every frame and turns a press into an action on the object it sits
 * on. UpdateIcon runs on enable and at start; besides drawing the icon it settles `type`, which
 * later decides whether Confirm presses a CustomInputHandler or submits a Button and flips a
 * Toggle. Registered components share the static list `all`, so each one leaves it when disabled
 * or destroyed. DigitalCursorSelectOnEnable works separately: it moves the cursor to the current
 * selection after the frame ends.
 */
#include "core/digital_input_select_on_button.h"

#include <algorithm>

#include "core/custom_input_handler.h"
#include "core/digital_cursor.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "run/game_manager.h"

void DigitalInputSelectOnButton::OnEnable() {
  if (!DigitalCursor::main) return;
  const GameManager* run = GameManager::main;
  // Returning here skips registration as well as the icon refresh.
  if (run && run->inSpecialReorg && disabledDuringSpecialOrginization) return;
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  UpdateIcon();
}

void DigitalInputSelectOnButton::OnDisable() { std::erase(all, this); }

void DigitalInputSelectOnButton::OnDestroy() {
  std::erase(all, this);
  if (createdButton) engine::Destroy(createdButton.get());
}

void DigitalInputSelectOnButton::UpdateIcon() {
  if (createdButton) engine::Destroy(createdButton.get());
  // Cleared at once so that the early returns below leave no reference to the destroyed icon.
  createdButton = {};
  DigitalCursor* cursor = DigitalCursor::main;
  // With no icon to show, `type` keeps the value it had, since only the branches below set it.
  if (!cursor || disabledButton || !showIcon || keyNames.empty()) return;
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    type = Type::UI;
    createdButton = cursor->GetControllerImage(keyNames.front(), rect, showIconWhenOnMouse);
  } else {
    spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>();
    if (!spriteRenderer) return;
    type = Type::Sprite;
    createdButton = cursor->GetControllerImage(keyNames.front(), spriteRenderer.get(), showIconWhenOnMouse);
  }
  if (!createdButton) return;
  if (buttonPosition) createdButton->transform().SetPosition(buttonPosition->position());
  if (!animated) {
    if (auto* animator = createdButton->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  }
}

void DigitalInputSelectOnButton::RemoveSymbol() {
  disabledButton = true;
  if (createdButton) engine::Destroy(createdButton.get());
  createdButton = {};
}

// Emptying `keyNames` is what stops the presses, as Update then has no names to poll; RemoveSymbol
// alone takes away only the icon.
void DigitalInputSelectOnButton::RemoveSymbolAndDisable() {
  keyNames.clear();
  RemoveSymbol();
  showIcon = false;
}

void DigitalInputSelectOnButton::SelectMeOnCancel() {
  keyNames = {"cancel"};
  selectOnButtonPress = confirmOnButtonPressWhenSelected = showIcon = true;
}

void DigitalInputSelectOnButton::Update() {
  DigitalCursor* cursor = DigitalCursor::main;
  if (!cursor) return;
  GameManager* run = GameManager::main;
  if (disabledDuringSpecialOrginization && run &&
      (run->inSpecialReorg || run->inventoryPhase == GameManager::InventoryPhase::choose)) {
    return;
  }
  if (escapeFromViewedObjectOnCancel && run && run->viewingEventThroughObject && cursor->GetInputDown("cancel")) {
    const auto* group = GetComponentInParent<engine::CanvasGroup>();
    // An element under no CanvasGroup counts as interactable.
    if (!group || group->interactable) {
      run->ClearEvent();
      cursor->transform().SetPosition({0, 0, 0});
    }
  }
  for (const std::string& name : keyNames) {
    if (cursor->GetInputDown(name)) Confirm();
  }
}

void DigitalInputSelectOnButton::Confirm() {
  if (type == Type::Sprite) {
    const std::vector<engine::GameObject*> here = DigitalCursor::main->ObjsHere();
    const bool underCursor = std::find(here.begin(), here.end(), &gameObject()) != here.end();
    // With `confirmOnButtonPress` set the press counts wherever the cursor is; with only
    // `confirmOnButtonPressWhenSelected` set the object must be among those under the cursor.
    if (!confirmOnButtonPress && !(confirmOnButtonPressWhenSelected && underCursor)) return;
    if (auto* handler = GetComponentInChildren<CustomInputHandler>()) handler->OnPressStart("confirm", false);
    return;
  }
  // The cursor keeps no selected UI element, so "when selected" never applies here.
  if (!confirmOnButtonPress) return;
  if (auto* button = GetComponentInChildren<engine::Button>()) {
    engine::BaseEventData submit;
    button->OnSubmit(submit);
  }
  // Not an alternative to the button: an object with both gets both.
  if (auto* toggle = GetComponentInChildren<engine::Toggle>()) toggle->SetIsOn(!toggle->isOn());
}

void DigitalCursorSelectOnEnable::OnEnable() {
  // Enabling again within the frame restarts the wait instead of adding a second placement.
  StopAllCoroutines();
  StartCoroutine(PlaceAfterFrame());
}

engine::Coroutine DigitalCursorSelectOnEnable::PlaceAfterFrame() {
  co_await engine::WaitForEndOfFrame();
  DigitalCursor* cursor = DigitalCursor::main;
  const engine::EventSystem* events = engine::EventSystem::current();
  engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  if (selectRightAway && cursor && selected) {
    if (const auto* rect = selected->GetComponent<engine::RectTransform>()) {
      // A corner at (3, 2) puts the cursor at (2.75, 2.25), with its depth unchanged.
      const engine::Vector3 topRight = rect->GetWorldCorners()[2];
      cursor->transform().SetPosition({topRight.x - 0.25f, topRight.y + 0.25f, cursor->transform().position().z});
      cursor->SetPosition(topRight.x - 0.25f, topRight.y + 0.25f);
    }
  }
  // Runs even when `selectRightAway` is off or nothing is selected.
  if (cursor) cursor->SelectClosestSelectableInElement(&transform());
}
