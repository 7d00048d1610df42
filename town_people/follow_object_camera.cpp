// FollowObjectCamera: the chase with its dead zone, the anchor, the map's limits and the drag.
#include "town_people/follow_object_camera.h"

#include <cmath>

#include "core/digital_cursor.h"
#include "core/single_ui.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/tilemap.h"
#include "platform/ui/ui_system.h"
#include "platform/util/smooth_damp.h"
#include "town/overworld_manager.h"

using engine::Vector2;
using engine::Vector3;

// The width is worked out once, here, and only the cursor-following instance uses it. The division
// is in whole numbers: a 1920 × 1080 screen gives 21120 / 1080 = 19. A screen height of zero would
// divide by zero, so it is skipped and the old width stays.
void FollowObjectCamera::Start() {
  const engine::Vector2Int screen = engine::UiSystem::screenSize();
  if (screen.y > 0) flexibleX = DeadZoneWidth(screen.x, screen.y);
}

void FollowObjectCamera::SetPosition(Vector2 pos) {
  // The depth comes from this component's own transform, which matters when cameraTransform is
  // another object.
  if (cameraTransform) cameraTransform->SetPosition({pos.x, pos.y, transform().position().z});
}

// Works in three passes, a later one overriding an earlier one: the chase, the anchor, the map's
// limits. It does not move the camera; Update hands the result to SetPosition.
Vector2 FollowObjectCamera::GetCameraPositionOnObject(engine::Transform& obj) {
  const Vector3 own = transform().position();
  float x = own.x, y = own.y;
  const float halfWidth = (IsCursorInstance() ? flexibleX : flexibleSize.x) / 2, halfHeight = flexibleSize.y / 2;
  const Vector3 at = obj.position();
  // The point of the dead zone nearest the object. Only the overshoot is chased: with x = 0, a
  // half width of 2 and the object at 5, closest is 2 and the goal is 3, which puts the object on
  // the zone's edge.
  const Vector2 closest{std::clamp(at.x, x - halfWidth, x + halfWidth), std::clamp(at.y, y - halfHeight, y + halfHeight)};
  const bool outside = closest.x != at.x || closest.y != at.y;
  const bool cursorFree = !ignoreOnUI || (DigitalCursor::main && !DigitalCursor::main->OverUI());
  if (outside && cursorFree) {
    const float goalX = x + (at.x - closest.x), goalY = y + (at.y - closest.y);
    x = engine::Mathf::SmoothDamp(x, goalX, smoothing.x, followSpeed);
    y = engine::Mathf::SmoothDamp(y, goalY, smoothing.y, followSpeed);
  }
  const engine::Camera* camera = engine::Camera::main();
  // Without a height there is no aspect ratio to compute, so the anchor and the limits are
  // skipped.
  if (!camera || camera->pixelHeight() <= 0) return {x, y};
  const float hh = camera->visibleOrthographicSize();
  const float hw = hh * float(camera->pixelWidth()) / float(camera->pixelHeight());
  if (anchorPoint) {
    const Vector3 anchor = anchorPoint->position();
    // With x = 0, hw = 10 and the anchor at 9, x becomes 1, and the view's right edge at 11 is 2
    // units past the anchor.
    if (anchor.x > x + hw - 2) x = anchor.x + 2 - hw;
    if (anchor.x < x - hw + 2) x = anchor.x - 2 + hw;
    if (anchor.y > y + hh - 2) y = anchor.y + 2 - hh;
    if (anchor.y < y - hh + 2) y = anchor.y - 2 + hh;
  }
  if (myMap) {
    const Limits limits = GetLimitsOfTileMap();
    if (x - hw < limits.left) x = limits.left + hw;
    if (y - hh < limits.bottom) y = limits.bottom + hh;
    // The right and top edges come last: a view wider than the map is pinned to them.
    if (x + hw > limits.right) x = limits.right - hw;
    if (y + hh > limits.top) y = limits.top - hh;
  }
  return {x, y};
}

FollowObjectCamera::Limits FollowObjectCamera::GetLimitsOfTileMap() const {
  if (!myMap) return {};
  const engine::BoundsInt& bounds = myMap->cellBounds();
  const engine::Vector3Int centreCell{int(float(bounds.position.x) + float(bounds.size.x) / 2),
                                      int(float(bounds.position.y) + float(bounds.size.y) / 2), 0};
  const Vector3 world = myMap->CellToWorld(centreCell);
  const Vector2 centre{world.x + additionalOffsetCenter.x, world.y + additionalOffsetCenter.y};
  const Vector3 cell = myMap->cellSize();
  const float hx = (cell.x * float(bounds.size.x) + additionalOffset.x) / 2;
  const float hy = (cell.y * float(bounds.size.y) + additionalOffset.y) / 2;
  return {centre.x - hx - 0.5f, centre.x + hx + 0.5f, centre.y - hy - 0.5f, centre.y + hy + 0.5f};
}

void FollowObjectCamera::Update() {
  if (!followObject) {
    // An object found here is chased from the next Update on.
    if (!tagName.empty()) followObject = engine::GameObject::FindWithTag(tagName);
  } else if (cameraState == CameraState::Follow) {
    SetPosition(GetCameraPositionOnObject(followObject->transform()));
  }
  if (IsCursorInstance()) DragWithOneFinger();
}

void FollowObjectCamera::DragWithOneFinger() {
  const Overworld_Manager* town = Overworld_Manager::main;
  if (!town || !town->isBuildingCameraMove || SingleUI::HaveSingleUIShow() || !cameraTransform) return;
  if ((DigitalCursor::main && DigitalCursor::main->OverUI()) || engine::Input::touchCount() != 1) return;
  const Vector2 moved = engine::Input::GetTouch(0).deltaPosition;
  // The view moves against the finger: a delta of 50 to the right shifts it 1 unit to the left.
  cameraTransform->Translate({-0.02f * moved.x, -0.02f * moved.y, 0});
}
