/*
 * Binds a logical key to an object, with the icon doubling as the claim on that key: ReceiveInput
 * reports no press for a handler without one. UpdateIcon creates the icon, puts the handler at the
 * front of `storedInputHandlers` and takes the icons of others with the same key and press type.
 * OnDisable and Yield give the key up and offer it to the most recent other claimant. Update
 * passes the held state to the icon through Press and Release, and Launch carries out the object's
 * action.
 */
#include "core/input_handler.h"

#include <algorithm>

#include "core/controller_icon.h"
#include "core/custom_input_handler.h"
#include "core/digital_cursor.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "platform/animation/animator.h"
#include "presentation/scene_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"

std::string InputHandler::GetKeyName(Key k) {
  switch (k) {
    case Key::A: return "confirm";
    case Key::B: return "cancel";
    case Key::X: return "contextmenu";
    case Key::Y: return "contextualAction";
    case Key::LeftBumper: return "leftBumper";
    case Key::RightBumper: return "rightBumper";
    case Key::LeftTrigger: return "rotateLeft";
    case Key::RightTrigger: return "rotateRight";
    case Key::Up: return "up";
    case Key::Down: return "down";
    case Key::Left: return "left";
    case Key::Right: return "right";
    case Key::Start: return "start";
    case Key::Select: return "select";
    case Key::None: break;
  }
  return "";
}

void InputHandler::OnEnable() {
  showIcon = ShowIcon::Never;
  if (std::find(inputHandlers.begin(), inputHandlers.end(), this) == inputHandlers.end()) inputHandlers.push_back(this);
  UpdateIcon();
}

void InputHandler::Start() {
  rectTransform = GetComponent<engine::RectTransform>();
  UpdateIcon();
}

void InputHandler::OnDisable() {
  std::erase(inputHandlers, this);
  DestroyIcon();
  // A scene load disables everything at once; nothing is revived into a scene on its way out.
  if (SceneLoader::main && !SceneLoader::main->isLoading) ConsiderDisabledInputHandlers();
}

void InputHandler::DestroyIcon() {
  if (controllerIcon) engine::Destroy(&controllerIcon->gameObject());
  // ReceiveInput takes a null icon to mean the key is not claimed, so the reference goes at once.
  controllerIcon = nullptr;
}

void InputHandler::UpdateIcon() {
  DigitalCursor* cursor = DigitalCursor::main;
  if (!cursor || !enabled()) return;
  DestroyIcon();
  if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
  engine::GameObject* icon = cursor->GetControllerImage(GetKeyName(key), rectTransform.get(), true);
  if (!icon) return;

  engine::GameObject* uiCanvasObject = engine::GameObject::FindWithTag("UI Canvas");
  engine::Canvas* uiCanvas = uiCanvasObject ? uiCanvasObject->GetComponent<engine::Canvas>() : nullptr;
  engine::Canvas* parentCanvas = GetComponentInParent<engine::Canvas>();
  engine::Transform* canvas = nullptr;
  // The parent canvas wins only when it sorts above the tagged one, or when no object has the tag:
  // order 5 against 3 picks the parent canvas, 3 against 3 the tagged one.
  if (parentCanvas && (!uiCanvasObject || (uiCanvas && parentCanvas->sortingOrder() > uiCanvas->sortingOrder()))) {
    canvas = &parentCanvas->transform();
  } else if (uiCanvasObject) {
    canvas = &uiCanvasObject->transform();
  }
  if (!canvas) {
    engine::DestroyImmediate(icon);
    return;
  }
  auto* newIcon = icon->GetComponent<ControllerIcon>();
  if (!newIcon) {
    engine::DestroyImmediate(icon);
    return;
  }
  controllerIcon = newIcon;
  newIcon->inputHandler = this;
  icon->transform().SetParent(canvas, true);
  icon->transform().SetLocalScale(engine::Vector3::one());

  if (controllerIconTransform) {
    newIcon->FollowTransformCenter(controllerIconTransform, buttonParent);
  } else {
    newIcon->FollowTransformUpperRight(rectTransform, buttonParent);
  }
  // The icon hangs under the canvas, not under this element, so it is handed the groups of the
  // element and all its ancestors, nearest first.
  std::vector<engine::Ref<engine::CanvasGroup>> groups;
  for (engine::Transform* t = &transform(); t; t = t->parent()) {
    for (auto* g : t->gameObject().GetComponents<engine::CanvasGroup>()) groups.emplace_back(g);
  }
  if (!groups.empty()) newIcon->parentCanvasGroup = std::move(groups);
  if (auto* renderer = GetComponentInChildren<engine::SpriteRenderer>()) newIcon->spriteRenderer = renderer;
  // Only a Hold handler under controller style keeps the hold behaviour; the same handler with
  // another style becomes instant.
  if (pressType != PressType::Hold || cursor->controlStyle != DigitalCursor::ControlStyle::controller) {
    newIcon->SetAsInstant(requiresHoldText);
  }
  if (animated == Animated::NotAnimated) {
    if (auto* animator = icon->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  }
  // The PlayStation start picture is taller: its hold text sits on the bottom edge.
  if (GetKeyName(key) == "start" && (pressType == PressType::Hold || requiresHoldText) && Singleton::Instance &&
      Singleton::Instance->chosenControllerIcons == 2) {
    if (auto* label = icon->GetComponentInChildren<engine::TextLabel>(true)) {
      if (auto* labelRect = label->GetComponent<engine::RectTransform>()) {
        labelRect->SetAnchors({labelRect->anchorMin().x, 0}, {labelRect->anchorMax().x, 0});
      }
    }
  }
  AddToStoredInputHandlers();
  CheckForConflictingInputHandlers();
}

void InputHandler::ChangeKeys(Key newKey, std::vector<Key> newAlternateKeys) {
  alternateKeys = std::move(newAlternateKeys);
  key = newKey;
  // A handler without an icon does not claim the new key here; it waits for its next UpdateIcon.
  if (controllerIcon && enabled()) UpdateIcon();
}

void InputHandler::SetAsCancel() {
  showIcon = ShowIcon::ControllerOnly;
  key = Key::B;
  alternateKeys.clear();
  pressType = PressType::Hold;
}

// Keeps one record per handler, newest first; the order decides who is offered a released key.
void InputHandler::AddToStoredInputHandlers() {
  std::erase_if(storedInputHandlers, [this](const StoredInputHandler& s) { return s.inputHandler.get() == this; });
  storedInputHandlers.insert(storedInputHandlers.begin(), {this, key, pressType});
}

// Must run before the list is walked, since the loops dereference the handlers in it. A record
// outlives its icon, but not its object being destroyed or going inactive.
void InputHandler::CleanInputHandlerList() {
  std::erase_if(storedInputHandlers, [](const StoredInputHandler& s) {
    return !s.inputHandler || !s.inputHandler->gameObject().activeInHierarchy();
  });
}

void InputHandler::CheckForConflictingInputHandlers() {
  CleanInputHandlerList();
  for (const StoredInputHandler& s : storedInputHandlers) {
    // The loser keeps its record, so it can get the key back. With this handler on B and Hold,
    // another on B and Toggler is untouched.
    if (s.inputHandler.get() != this && s.key == key && s.pressType == pressType) s.inputHandler->DestroyIcon();
  }
}

void InputHandler::ConsiderDisabledInputHandlers() {
  CleanInputHandlerList();
  for (const StoredInputHandler& s : storedInputHandlers) {
    InputHandler* other = s.inputHandler;
    // Handlers with a setup key are passed over, because ReceiveInput gives them their icon when
    // that key is held.
    if (other != this && s.key == key && s.pressType == pressType && other->setupKey == Key::None) {
      other->UpdateIcon();
      // The walk has to stop here: UpdateIcon can rewrite `storedInputHandlers`, which invalidates
      // this loop.
      return;
    }
  }
}

// Goes to the back of the queue before offering the key: with records this, second, third on one
// key, the list becomes second, third, this, and the second is tried first.
void InputHandler::Yield() {
  DestroyIcon();
  auto own = std::find_if(storedInputHandlers.begin(), storedInputHandlers.end(),
                          [this](const StoredInputHandler& s) { return s.inputHandler.get() == this; });
  if (own != storedInputHandlers.end()) {
    // Copied because erasing invalidates `own`.
    StoredInputHandler record = *own;
    storedInputHandlers.erase(own);
    storedInputHandlers.push_back(record);
  }
  ConsiderDisabledInputHandlers();
}

void InputHandler::Update() {
  if (SingleUI::IsViewingPopUp()) {
    engine::Transform* top = SingleUI::GetPopUp();
    // Only handlers in the top window stay live; the others hide their icon but keep it, and with
    // it their claim.
    if (!top || (&transform() != top && !transform().IsChildOf(*top))) {
      if (controllerIcon) controllerIcon->gameObject().SetActive(false);
      return;
    }
  }
  if (controllerIcon) controllerIcon->gameObject().SetActive(true);
  ReceiveInput();
}

bool InputHandler::Held(Key k) const {
  return DigitalCursor::main && DigitalCursor::main->GetInputHold(GetKeyName(k));
}

void InputHandler::ReceiveInput() {
  if (pressType == PressType::Toggler) {
    // A toggler works in reverse: it holds the claim while its key is up and yields it while the
    // key is down.
    if (Held(key)) {
      if (controllerIcon) Yield();
    } else if (!controllerIcon) {
      UpdateIcon();
    }
    return;
  }
  // The icon comes and goes with the setup key, and the press below needs that key plus the main
  // or an alternate one.
  if (setupKey != Key::None) {
    if (Held(setupKey) && !controllerIcon) {
      UpdateIcon();
    } else if (!Held(setupKey) && controllerIcon) {
      Yield();
    }
  }
  if (!controllerIcon) return;
  bool pressed = (setupKey == Key::None || Held(setupKey)) &&
                 (Held(key) || std::any_of(alternateKeys.begin(), alternateKeys.end(), [this](Key k) { return Held(k); }));
  if (pressed) {
    controllerIcon->Press();
  } else {
    controllerIcon->Release();
  }
}

// Runs one action only, the first found in this order, so a Toggle beside a Button is not flipped.
void InputHandler::Launch() {
  if (customEvent.GetPersistentEventCount() > 0) {
    customEvent.Invoke();
  } else if (auto* button = GetComponentInChildren<engine::Button>()) {
    button->onClick.Invoke();
  } else if (auto* toggle = GetComponentInChildren<engine::Toggle>()) {
    toggle->SetIsOn(!toggle->isOn());
  } else if (auto* handler = GetComponentInChildren<CustomInputHandler>()) {
    handler->OnPressStart("", true);
  } else if (auto* selectable = GetComponentInChildren<engine::Selectable>()) {
    selectable->Select();
  }
}
