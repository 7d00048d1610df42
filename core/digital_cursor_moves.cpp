// The pad cursor's jumps: one grid unit at a time over the backpack and the floor map, else to
// the nearest item or square that way, else to the first pressable object along the stick's ray; and the panel mode, where the interface's
// own selection moves and the cursor sits on the selected control.
#include <algorithm>

#include "backpack/item_movement.h"
#include "combat/draggable_combat.h"
#include "core/custom_input_handler.h"
#include "core/digital_cursor.h"
#include "core/digital_cursor_interface.h"
#include "core/digital_input_select_on_button.h"
#include "core/item_toggler_for_controller.h"
#include "core/singleton.h"
#include "dungeon/dungeon_room.h"
#include "platform/core/game_object.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "run/game_manager.h"

namespace {
bool IsGridOrRoom(const engine::GameObject& object) {
  return object.CompareTag("GridSquare") || object.GetComponent<DungeonRoom>();
}

/// The interface's selection is a control of the panel that can be pressed.
bool SelectedInside(const DigitalCursorInterface& panel) {
  const engine::EventSystem* events = engine::EventSystem::current();
  const engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  if (!selected || !selected->transform().IsChildOf(panel.transform())) return false;
  const auto* control = selected->GetComponent<engine::Selectable>();
  return control && control->IsInteractable() && selected->activeInHierarchy();
}

/// The first handler of the object, when it takes presses.
bool Pressable(const engine::GameObject& object) {
  auto* handler = object.GetComponent<CustomInputHandler>();
  return handler && handler->enabledInterface;
}

/// Any handler of the object takes presses (an item's movement may take none while its item does).
bool AnyPressable(const engine::GameObject& object) {
  const auto handlers = object.GetComponents<CustomInputHandler>();
  return std::any_of(handlers.begin(), handlers.end(), [](const CustomInputHandler* h) { return h->enabledInterface; });
}

bool DraggingItemInRun() { return GameManager::main && GameManager::main->draggingItem; }

float CursorSpeed() { return Singleton::Instance ? Singleton::Instance->cursorSpeed : 1.0f; }
}  // namespace

void DigitalCursor::ConsiderMovingInInventoryAndMap() {
  engine::Vector2 d = moveLockVector_;
  bool counts = d.magnitude() > senstivity;
  // The direction step stored exactly `timeOut` last frame when it restarted the pacing.
  bool paceAllows = currentTimeOut == timeOut;

  if (DraggableCombat::GetDragging()) {
    // Reordering the battle line: jump one unit past the nearest other combatant that way.
    if (!counts || !paceAllows) return;
    engine::Vector2 u = d.magnitude() < 0.00001f ? engine::Vector2{} : d.normalized();
    if (DraggableCombat* next = DraggableCombat::GetClosestNonDragging(currentPosition, u)) {
      gameWorldDestinationTransform = nullptr;
      engine::Vector3 p = next->transform().position();
      gameWorldDestinationPosition = {p.x + u.x, p.y + u.y, p.z};
      UpdateContextControls();
    }
    return;
  }

  std::vector<engine::GameObject*> excluded;
  bool onGrid = false;
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(currentPosition)) {
    engine::GameObject& object = hit->gameObject();
    if (!AnyPressable(object)) continue;
    if (IsGridOrRoom(object)) {
      onGrid = true;
      if (counts) {
        engine::Vector3 p = object.transform().position();
        currentPosition = {p.x, p.y};
      }
    }
    excluded.push_back(&object);
  }
  // A dragged item goes wherever the stick points, square or not.
  if (DraggingItemInRun()) onGrid = true;
  if (!paceAllows || !counts) return;
  ItemMovement::RemoveAnyItemCard();

  if (onGrid) {
    followObject = nullptr;
    bool stepped = true;
    engine::Vector3 dest = gameWorldDestinationPosition;
    if (d.x > senstivity) stepped = ConsiderSingleMove(dest.x + 1, dest.y, dest.z);
    else if (d.x < -senstivity) stepped = ConsiderSingleMove(dest.x - 1, dest.y, dest.z);
    dest = gameWorldDestinationPosition;
    if (d.y > senstivity) stepped = ConsiderSingleMove(dest.x, dest.y + 1, dest.z);
    else if (d.y < -senstivity) stepped = ConsiderSingleMove(dest.x, dest.y - 1, dest.z);
    if (stepped) {
      gameWorldDestinationTransform = nullptr;
      UpdateContextControls();
      return;
    }
  }

  engine::Vector2 u = d.magnitude() < 0.00001f ? engine::Vector2{} : d.normalized();
  engine::Vector3 here = transform().position();
  if (engine::GameObject* next = ItemTogglerForController::GetClosestItemOrGridInDirection({here.x, here.y}, u, excluded)) {
    gameWorldDestinationTransform = &next->transform();
    UpdateContextControls();
    return;
  }

  followObject = nullptr;
  // Directions come in thirds, so a nearly straight push casts straight.
  engine::Vector2 direction{engine::Numbers::RoundHalfEven(3 * d.x) / 3, engine::Numbers::RoundHalfEven(3 * d.y) / 3};
  for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(currentPosition, direction)) {
    if (hit.point.x < limits.xMin || hit.point.x > limits.xMax || hit.point.y < limits.yMin ||
        hit.point.y > limits.yMax) {
      continue;
    }
    if (!hit.collider->enabled()) continue;
    engine::GameObject& object = hit.collider->gameObject();
    if (!Pressable(object)) continue;
    if (std::find(excluded.begin(), excluded.end(), &object) != excluded.end()) continue;
    if (const auto* bound = object.GetComponent<DigitalInputSelectOnButton>(); bound && !bound->isRaycastable) continue;
    gameWorldDestinationTransform = &object.transform();
    UpdateContextControls();
    return;
  }
}

bool DigitalCursor::ConsiderSingleMove(float x, float y, float z) {
  bool taken = DraggingItemInRun();
  for (engine::Collider2D* hit : taken ? std::vector<engine::Collider2D*>{} : engine::Physics2D::OverlapPointAll({x, y})) {
    engine::GameObject& object = hit->gameObject();
    if (Pressable(object) && IsGridOrRoom(object)) {
      taken = true;
      break;
    }
  }
  if (!taken) return false;
  gameWorldDestinationPosition = {x, y, z};
  return true;
}

void DigitalCursor::InteractWithDigitalCursorInterface() {
  isLockedToDigitalCursorInterface = true;
  engine::EventSystem* events = engine::EventSystem::current();
  if (moveFreeVector_.magnitude() > stickDeadZone) {
    isLockedToUI = false;
    isFree = true;
    engine::Vector2 step = moveFreeVector_ * (engine::Time::deltaTime() * freeSpeed * CursorSpeed());
    transform().Translate({step.x, step.y, 0});
    gameWorldDestinationTransform = nullptr;
    if (events) events->SetSelectedGameObject(nullptr);
    return;
  }
  // A press while a control is selected presses that control: the cursor sits on its corner,
  // where a neighbour's centre may lie nearer than its own.
  const bool pressesSelected = isLockedToUI && SelectedInside(*digitalCursorInterface);
  if ((!isLockedToUI && moveLockVector_.magnitude() > stickDeadZone) || (GetInputDown("confirm") && !pressesSelected)) {
    isLockedToUI = true;
    isFree = false;
    MoveToClosestInDigitalCursorInterface();
  } else if (!isLockedToUI) {
    if (isFree) return;
    isLockedToUI = true;
    isFree = false;
    engine::Selectable* fallback = digitalCursorInterface->defaultSelectable;
    if (events) events->SetSelectedGameObject(fallback ? &fallback->gameObject() : nullptr);
  }
  if (!digitalCursorInterface->isActiveAndEnabled()) {
    EndInteractionWithDigitalCursorInterface();
    return;
  }
  digitalCursorInterface->Interact();
  if (!digitalCursorInterface || !events) return;
  engine::GameObject* selected = events->currentSelectedGameObject();
  if (!selected) return;
  auto* selectable = selected->GetComponent<engine::Selectable>();
  if (!selectable || !selectable->IsInteractable() || !selectable->enabled() || !selected->activeInHierarchy()) {
    MoveToClosestInDigitalCursorInterface();
    return;
  }
  auto* rect = selected->GetComponent<engine::RectTransform>();
  if (!rect) return;
  // The lower-right corner of an upright control; a later corner wins only when it lies both
  // further right and further down.
  auto corners = rect->GetWorldCorners();
  engine::Vector3 corner = corners[3];
  for (const engine::Vector3& c : corners) {
    if (c.x > corner.x && c.y < corner.y) corner = c;
  }
  transform().SetPosition({corner.x - 0.25f, corner.y + 0.25f, transform().position().z});
}

void DigitalCursor::MoveToClosestInDigitalCursorInterface() {
  if (!digitalCursorInterface) return;
  engine::Vector3 p = transform().position();
  engine::Selectable* closest = digitalCursorInterface->GetClosestSelectable({p.x, p.y});
  engine::EventSystem* events = engine::EventSystem::current();
  if (closest && events) events->SetSelectedGameObject(&closest->gameObject());
}

void DigitalCursor::SelectClosestInDigitalCursorInterface() {
  if (!digitalCursorInterface) return;
  isLockedToUI = true;
  MoveToClosestInDigitalCursorInterface();
}

void DigitalCursor::EndInteractionWithDigitalCursorInterface() {
  digitalCursorInterface = nullptr;
  if (gameWorldDestinationTransform) gameWorldDestinationPosition = gameWorldDestinationTransform->position();
  transform().SetPosition(gameWorldDestinationPosition);
}
