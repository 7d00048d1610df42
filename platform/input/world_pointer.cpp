// The primary pointer on world colliders.
#include "platform/input/world_pointer.h"

#include "platform/input/input_system.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/render/camera.h"

namespace engine {

void FeedWorldPointer(const InputSystem& input) {
  Vector2 position;
  bool down = false, up = false;
  // A touch takes precedence over the mouse, and only touch 0 is looked at; further fingers do not
  // reach the colliders from here.
  if (input.touchCount() > 0) {
    const Touch& t = input.GetTouch(0);
    position = t.position;
    down = t.phase == TouchPhase::Began;
    // A cancelled touch counts as a release, so a collider that heard the press also hears its
    // end.
    up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  } else {
    position = input.mousePosition();
    down = input.GetMouseButtonDown(0);
    up = input.GetMouseButtonUp(0);
  }
  if (!down && !up) return;  // presses and releases are all the colliders hear
  Camera* camera = Camera::main();
  // Without a main camera the press or release is dropped, not kept for a later frame.
  if (!camera) return;
  Vector3 world = camera->ScreenToWorldPoint({position.x, position.y, 0});
  Engine::current().Service<ColliderPointerInput>().Dispatch(world, down, up);
}

}  // namespace engine
