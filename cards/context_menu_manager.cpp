#include "cards/context_menu_manager.h"

#include <optional>

#include "backpack/item_movement.h"
#include "cards/card_manager.h"
#include "cards/context_menu.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "core/digital_cursor.h"
#include "core/singleton.h"
#include "frontend/replacement_text.h"
#include "frontend/scroll_card.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/system/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

using State = ContextMenuManager::State;

namespace {

/// Pixels a finger may slide and still open the menu when lifted.
constexpr float kSlideThatCancels = 10;

/// The canvas of the object tagged "SecondaryCanvas", where menus and detail cards go.
engine::Transform* SecondaryCanvas() {
  engine::GameObject* secondary = engine::GameObject::FindWithTag("SecondaryCanvas");
  if (!secondary) return nullptr;
  engine::Canvas* canvas = secondary->GetComponentInChildren<engine::Canvas>();
  return canvas ? &canvas->transform() : &secondary->transform();
}

/// The raw pointer in world units, or none without a camera.
std::optional<engine::Vector2> PointerInWorld() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  const engine::Vector2 mouse = engine::Input::mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
  return engine::Vector2{world.x, world.y};
}

/// Where the player points, in world units: the cursor, or the raw pointer while an event
/// takes the cursor away.
engine::Vector2 PointedAt() {
  const GameManager* run = GameManager::main;
  if (run && run->isEventCantPoint) {
    if (const auto pointer = PointerInWorld()) return *pointer;
  }
  return DigitalCursor::main ? DigitalCursor::main->currentPosition : engine::Vector2{};
}

/// Whether the run shows something that keeps item menus closed.
bool MenusBarred(const GameManager* run) {
  return !run || run->isItemAtlasOpen || (Singleton::Instance && Singleton::Instance->showingOptions) || run->isTutorial;
}

}  // namespace

// ---- life cycle ----

void ContextMenuManager::Awake() {
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
  exit = true;
}

void ContextMenuManager::OnDestroy() {
  if (main == this) main = nullptr;
}

// ---- state ----

void ContextMenuManager::ClearState() {
  if (GameManager::main) GameManager::main->viewingEvent = false;
  CloseToNoMenu();
  selectedItem = {};
  parentObject = {};
  DestroyMenuWindow();
}

void ContextMenuManager::DestroyMenuWindow() {
  if (contextMenu) engine::Destroy(&contextMenu->gameObject());
  contextMenu = {};
}

bool ContextMenuManager::IsViewingCard() const {
  const Item2* item = GetItem();
  const ItemMovement* movement = item ? item->itemMovement.get() : nullptr;
  return movement && movement->timeViewingCard > 0.1f;
}

Item2* ContextMenuManager::GetItem() {
  if (!DigitalCursor::main) return nullptr;
  // The rotate handle belongs to the item the menu is open for.
  Item2* candidate = nullptr;
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(DigitalCursor::main->currentPosition)) {
    if (hit->gameObject().name == "Rotate") {
      candidate = main ? main->selectedItem.get() : nullptr;
      break;
    }
  }
  engine::Collider2D* top = engine::ColliderPointerInput::TopmostAt(PointedAt());
  if (!top || top->gameObject().GetComponentInParent<Enemy>()) return candidate;
  Item2* item = top->gameObject().GetComponentInParent<Item2>();
  return item ? item : candidate;
}

// ---- the end of every frame ----

void ContextMenuManager::LateUpdate() {
  // The desktop's secondary button stands for a lifted finger; it points where the mouse is.
  if (engine::Input::GetMouseButtonDown(1) && DigitalCursor::main) {
    if (const auto pointer = PointerInWorld()) DigitalCursor::main->currentPosition = *pointer;
    RightClick();
  }
  if (!selectedItem || selectedItem->destroyed || !parentObject || !parentObject->activeInHierarchy()) ClearState();
  if (currentState == State::viewingCard) return;
  HandleTouches();
}

void ContextMenuManager::HandleTouches() {
  const engine::InputSystem& input = engine::Input::system();
  if (input.touchCount() == 0) return;
  const engine::Touch& touch = input.GetTouch(0);
  const bool began = touch.phase == engine::TouchPhase::Began;
  if (began) {
    touchStartPos = touch.position;
    touchBeganOverButton_ = DigitalCursor::isOverButton(touch.position);
    if (currentState == State::noMenu && !GetItem()) {
      ItemMovement::RemoveAllCards();
      ItemMovement::RemoveAllHighlights();
    }
    isMoveTouch = false;
  }

  if (currentState == State::menuClosing) {
    ItemMovement::RemoveAllCards();
    ItemMovement::RemoveAllHighlights();
    DestroyMenuWindow();
    CloseToNoMenu();
    selectedItem = {};
    selectedItemMovement = {};
  } else if (currentState == State::menuOpen && began) {
    // A new touch elsewhere closes the menu on the next frame that has a touch; a press on the
    // menu's own buttons leaves it, as does a press on the item it is open for.
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events && !events->currentSelectedGameObject() && GetItem() != selectedItem.get()) {
      currentState = State::menuClosing;
    }
  }

  // A touch that pressed a button is no lift from an item, even when the button went away.
  if (touch.phase == engine::TouchPhase::Ended && !touchBeganOverButton_ && !DigitalCursor::isOverButton(touch.position)) {
    RightClick_Point();
  }
  if (touch.phase == engine::TouchPhase::Moved && (touch.position - touchStartPos).magnitude() > kSlideThatCancels) {
    isMoveTouch = true;
    ClearState();
  }
  if (input.touchCount() > 1 && input.GetTouch(1).phase == engine::TouchPhase::Began) GameManager::RotateAll(90);
  // A slide cancels the menu even in the frame of the lift, and takes away what hovering over
  // an item showed; a held item keeps the highlights its drag draws.
  const GameManager* run = GameManager::main;
  if (isMoveTouch || (run && run->isItemAtlasOpen)) {
    ClearState();
    if (Item2* item = GetItem(); item && item->itemMovement && !(run && run->draggingItem)) {
      item->itemMovement->RemoveCard();
      ItemMovement::RemoveAllHighlights();
    }
  }
}

// ---- opening ----

void ContextMenuManager::RightClick_Point() {
  if (MenusBarred(GameManager::main)) return;
  if (currentState == State::menuClosing || currentState == State::viewingCard) return;
  if (Item2* item = GetItem()) ReceiveItem(item, &item->gameObject());
}

void ContextMenuManager::RightClick() {
  engine::Debug::Log("右键点击");
  const GameManager* run = GameManager::main;
  if (MenusBarred(run) || run->isItemStats) return;
  if (currentState == State::menuClosing || currentState == State::viewingCard) return;
  Item2* item = GetItem();
  if (item && !run->draggingItem) {
    ReceiveItem(item, &item->gameObject());
  } else if (!DigitalCursor::main || DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) {
    GameManager::RotateAll(90);
  }
}

void ContextMenuManager::ReceiveItem(Item2* item, engine::GameObject* parent) {
  DestroyMenuWindow();
  const GameManager* run = GameManager::main;
  if (!item || (run && run->isItemAtlasOpen)) return;
  selectedItem = item;
  selectedItemMovement = item->itemMovement ? item->itemMovement.get() : item->GetComponent<ItemMovement>();
  parentObject = parent;

  if (contextMenuPrefab) {
    const engine::Vector3 at = DigitalCursor::main ? DigitalCursor::main->transform().position() : engine::Vector3{};
    engine::GameObject* window = engine::Instantiate(*contextMenuPrefab, at, 0, SecondaryCanvas());
    contextMenu = window->GetComponent<ContextMenu>();
  }
  ItemMovement* movement = selectedItemMovement.get();
  if (!(run && run->isItemAtlasOpen) && !isContextMenuButtonClick && movement && !movement->inGrid) {
    movement->OpenCard(false);
  }
  const engine::Camera* camera = engine::Camera::main();
  const float screenX = camera ? camera->WorldToScreenPoint(item->transform().position()).x : 0;
  cradShowRight = screenX > float((2 * engine::Screen::width()) / 3);
  if (contextMenu) PlaceMenuWindow(contextMenu->gameObject());

  currentState = State::menuOpen;
  if (contextMenu && contextMenu->titleText) ReplacementText::Show(contextMenu->titleText->gameObject(), item->displayName);
  if (movement && movement->inGrid) movement->CreateHighlight({0, 1, 1, 1});
}

void ContextMenuManager::PlaceMenuWindow(engine::GameObject& window) const {
  const GameManager* run = GameManager::main;
  const bool inBattle =
      GameFlowManager::main && GameFlowManager::main->battlePhase != GameFlowManager::BattlePhase::outOfBattle;
  // Beside the left rotate button, or on the right for an item in the right third out of battle.
  const engine::GameObject* beside = nullptr;
  engine::Vector3 offset{140, 400, 0};
  if (run && run->rotateButton && !cradShowRight) {
    beside = run->rotateButton.get();
  } else if (run && run->rightRotateButton && cradShowRight) {
    if (inBattle) {
      beside = run->rotateButton.get();
    } else {
      beside = run->rightRotateButton.get();
      offset = {-140, 400, 0};
    }
  }
  if (beside) {
    // The buttons stand on a canvas of their own: their place is taken in the window's units.
    const engine::Transform* space = window.transform().parent();
    const engine::Vector3 button = beside->transform().position();
    window.transform().SetLocalPosition((space ? space->InverseTransformPoint(button) : button) + offset);
  } else if (auto* rect = window.GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition({350, 350});
  }
}

// ---- the detail card ----

void ContextMenuManager::OpenCard(Item2* item, bool isCenter) {
  if (!item || currentState == State::viewingCard) return;
  ItemMovement* movement = item->itemMovement ? item->itemMovement.get() : item->GetComponent<ItemMovement>();
  if (!movement) return;
  previewCard = {};
  if (CardManager::_instance) CardManager::_instance->cardDetailsAttribute.clear();
  // Without a viewer nothing could close the card again.
  if (!scrollCardPrefab) {
    engine::Debug::LogWarning("The item menu has no card viewer in this scene; the detail card stays closed.");
    return;
  }
  engine::GameObject* viewerObject = engine::Instantiate(*scrollCardPrefab, SecondaryCanvas());
  viewerObject->transform().SetLocalPosition({});
  if (!isCenter) deltaX = -900;
  previewCard = movement->ShowCard(&gameObject(), float(deltaX), 0);
  if (previewCard) {
    previewCard->transform().SetPosition({});
    if (auto* viewer = viewerObject->GetComponent<ScrollCard>()) viewer->GetCard(*previewCard);
  }
  currentState = State::viewingCard;
  isOpenScrollCard = true;
}
