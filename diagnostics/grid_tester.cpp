/*
 * Moves the object to the mouse each frame, then shifts it by the grid's offset, and on request
 * logs what lies at that point.
 */
#include "diagnostics/grid_tester.h"

#include "backpack/grid_object.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"

void GridTester::Update() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera || !gridObject) return;
  const engine::Vector2 mouse = engine::Input::mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
  // The object's own z is kept, so only x and y follow the mouse.
  transform().SetPosition({world.x, world.y, transform().position().z});
  const engine::Vector2 snap = gridObject->CalculateDifferenceToGrid({0, 0, 0});
  const engine::Vector3 at = transform().position();
  transform().SetPosition({at.x + snap.x, at.y + snap.y, at.z});
  // A developer's probe: a player's build lists nothing.
  if (!Singleton::Instance || !Singleton::Instance->developmentMode || !engine::Input::GetKeyDown(engine::KeyCode::U)) return;
  // Looks up the snapped point, not the raw mouse: x 3.3 with an offset of -0.3 searches at 3.
  for (const GridObject* found : GridObject::GetItemsAtPosition(engine::Vector2{at.x + snap.x, at.y + snap.y})) {
    engine::Debug::Log(found->gameObject().name);
  }
}
