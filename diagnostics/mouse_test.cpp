/*
 * Looks the camera up once at the start; without one the object stays put.
 */
#include "diagnostics/mouse_test.h"

#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"

void MouseTest::Start() { mainCamera = engine::Camera::main(); }

void MouseTest::Update() {
  if (!mainCamera) return;
  const engine::Vector2 mouse = engine::Input::mousePosition();
  // Distance from the camera along z: a camera at -10 and the object at 100 give 110.
  const float depth = transform().position().z - mainCamera->transform().position().z;
  const engine::Vector3 world = mainCamera->ScreenToWorldPoint({mouse.x, mouse.y, depth});
  transform().SetPosition({world.x, world.y, 100});
}
