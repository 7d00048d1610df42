// The cursor's control styles and movement: following touch in `cursor` style, the pad's free
// movement, stepping and destination glide in `controller` style, clamping to the playing area.
#include <algorithm>

#include "core/context_controls_display.h"
#include "core/digital_cursor.h"
#include "core/digital_cursor_interface.h"
#include "core/on_controller_switch_event.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/display.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/slider.h"
#include "run/game_manager.h"

namespace {
constexpr float kGlideSpeed = 50;  // world units per second toward the pad's destination

// Falls back to a factor of 1 when there is no Singleton.
float CursorSpeed() { return Singleton::Instance ? Singleton::Instance->cursorSpeed : 1.0f; }

void SetHintBarShown(bool shown) {
  if (ContextControlsDisplay* bar = ContextControlsDisplay::main) bar->SetShow(shown);
}

// Puts the point on the z 0 plane. Without a main camera the screen coordinates are returned
// unconverted.
engine::Vector3 ScreenToWorld(engine::Vector2 screen) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return {screen.x, screen.y, 0};
  engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {world.x, world.y, 0};
}
}  // namespace

void DigitalCursor::ToggleControlStyle() {
  if (!canChangeController) return;
  auto& input = engine::Input::system();
  bool pointer = input.GetMouseButtonDown(0) ||
                 (input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began);
  // A click or new touch beats "confirm" in the same frame, because this branch returns. Listeners
  // are called only on a real change and after controlStyle is set, so they see the new style; the
  // hint bar and the lock state are set either way.
  if (pointer) {
    SetHintBarShown(false);
    if (controlStyle != ControlStyle::cursor) {
      controlStyle = ControlStyle::cursor;
      OnControllerSwitchEvent::CallAllEvents();
    }
    input.cursorLockState = engine::CursorLockMode::None;
    return;
  }
  if (GetInputDown("confirm")) {
    SetHintBarShown(true);
    if (controlStyle != ControlStyle::controller) {
      controlStyle = ControlStyle::controller;
      OnControllerSwitchEvent::CallAllEvents();
    }
    // Cleared because SwitchToController() refuses to act while it is set.
    fakeController = false;
    input.cursorLockState = engine::CursorLockMode::Locked;
  }
}

void DigitalCursor::SwitchToController() {
  if (controlStyle != ControlStyle::cursor || fakeController) return;
  controlStyle = ControlStyle::controller;
  OnControllerSwitchEvent::CallAllEvents();
  auto& input = engine::Input::system();
  // The pad takes over from where the mouse points, or from the origin when no mouse is present.
  if (input.mousePresent()) {
    engine::Vector3 world = ScreenToWorld(input.mousePosition());
    currentPosition = {world.x, world.y};
  } else {
    currentPosition = {};
  }
}

void DigitalCursor::MoveCursorToMouse() {
  engine::Input::system().cursorVisible = true;
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  UpdateToMousePosition();
  // Read after the update, so the destination matches the new place. Otherwise the pad's next
  // glide would head for an old destination.
  gameWorldDestinationPosition = transform().position();
  gameWorldDestinationTransform = nullptr;
}

void DigitalCursor::UpdateToMousePosition() {
  auto& input = engine::Input::system();
  if (!input.applicationFocused()) return;
  engine::Vector2 mouse = input.mousePosition();
  int width = engine::Screen::width(), height = engine::Screen::height();
  // The pointer may lie somewhat outside the screen: at a width of 1920, x from -150 to 2070 is
  // accepted. Beyond that nothing is updated, the touch delta included.
  if (mouse.x < -150 || mouse.x > float(width + 150) || mouse.y < -120 || mouse.y > float(height + 120)) return;
  for (const engine::Touch& touch : input.touches()) {
    // A finger on a button does not steer; the first touch that is not on one does, and the rest
    // are ignored.
    if (isOverButton(touch.position)) continue;
    engine::Vector3 world = ScreenToWorld(touch.position);
    currentPosition = {world.x, world.y};
    transform().SetPosition(world);
    deltaTouchPosition = {touch.deltaPosition.x, touch.deltaPosition.y, 0};
    isDeltaTouch = touch.phase == engine::TouchPhase::Moved;
    return;
  }
  // No touch steers: the cursor stays where it is and the movement of the last touch is cleared.
  deltaTouchPosition = {};
  isDeltaTouch = false;
}

bool DigitalCursor::isOverButton(engine::Vector2 touchPosition) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return false;
  engine::PointerEventData data;
  data.position = touchPosition;
  data.pressPosition = touchPosition;
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(data, hits);
  // Buttons that are part of a layout or of the board itself still let the finger steer.
  static constexpr std::string_view kSteerable[] = {"End Turn Button Animation", "Backpack",
                                                     "Finish Reorganizing Animation"};
  for (const engine::RaycastResult& hit : hits) {
    engine::GameObject* object = hit.gameObject.get();
    if (!object) continue;
    // Matched by the object's exact name, so renaming one of these objects makes its button block
    // steering again, unless it has a layout element.
    bool steerable = std::find(std::begin(kSteerable), std::end(kSteerable), object->name) != std::end(kSteerable);
    if (object->GetComponent<engine::Button>() && !object->GetComponent<engine::LayoutElement>() && !steerable) {
      return true;
    }
    // A slider blocks steering even when it is part of a layout.
    if (object->GetComponent<engine::Slider>()) return true;
  }
  return false;
}

void DigitalCursor::MoveCursorToController() {
  engine::Input::system().cursorVisible = false;
  // A panel takes the whole step; the free movement, clamping and glide below are for the game
  // world.
  if (digitalCursorInterface) {
    InteractWithDigitalCursorInterface();
    return;
  }
  // The first step after a panel lets go only clears the lock, without moving the cursor.
  if (isLockedToDigitalCursorInterface) {
    isLockedToDigitalCursorInterface = false;
    return;
  }
  float dt = engine::Time::deltaTime();
  engine::Vector3 here = transform().position();
  // Free movement sets the destination a little ahead of the cursor and drops any target, which
  // would otherwise overwrite it below. Inside the dead zone the stepping logic chooses the
  // destination.
  if (moveFreeVector_.magnitude() > stickDeadZone) {
    engine::Vector2 step = moveFreeVector_ * (dt * freeSpeed * CursorSpeed());
    gameWorldDestinationPosition = {here.x + step.x, here.y + step.y, here.z};
    gameWorldDestinationTransform = nullptr;
  } else {
    ConsiderMovingInInventoryAndMap();
  }
  // Read again at every step, so a moving target is followed.
  if (gameWorldDestinationTransform) gameWorldDestinationPosition = gameWorldDestinationTransform->position();
  // Clamping comes after the target is read, so a target outside the area leaves the cursor at the
  // edge.
  if (GameManager::main) {
    gameWorldDestinationPosition.z = 0;
    gameWorldDestinationPosition.x = std::clamp(gameWorldDestinationPosition.x, limits.xMin, limits.xMax);
    gameWorldDestinationPosition.y = std::clamp(gameWorldDestinationPosition.y, limits.yMin, limits.yMax);
  }
  // Covers at most 50 units per second, 1 unit in a 0.02 s frame, and stops exactly on the
  // destination without overshooting. The equality test below relies on that.
  transform().SetPosition(engine::Vector3::MoveTowards(here, gameWorldDestinationPosition, dt * kGlideSpeed));
  engine::Vector3 now = transform().position();
  currentPosition = {now.x, now.y};
  // A jump asks for hints before the glide: once the cursor settles they tell what is under it.
  if (now != here && now == gameWorldDestinationPosition) UpdateContextControls();
}

void DigitalCursor::MoveToPositionInBackpack() {
  if (controlStyle != ControlStyle::controller) return;
  // A target left set would replace this position at the next step.
  gameWorldDestinationTransform = nullptr;
  gameWorldDestinationPosition = {0, 2.65f, 0};
}

// Works in either control style, unlike MoveToGameWorldElement(). Null stops the following and
// leaves the last destination position in place.
void DigitalCursor::SetGameWorldDestinationTransform(engine::Transform* t) { gameWorldDestinationTransform = t; }

void DigitalCursor::MoveToGameWorldElement(engine::Transform* t) {
  if (!main || main->controlStyle != ControlStyle::controller) return;
  // Overwritten by the target's position at the next step; with a null target the cursor glides to
  // the origin instead.
  main->gameWorldDestinationPosition = {};
  main->gameWorldDestinationTransform = t;
}

void DigitalCursor::MoveToItem(engine::Transform* t) {
  if (!t) return;
  engine::Vector3 p = t->position();
  // Moves only the logical point that overlap queries use, not the transform. The next full
  // controller step writes the transform's position back over it.
  currentPosition = {p.x, p.y};
}
