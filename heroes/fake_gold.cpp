/*
 * Each frame steps the object towards dest, and destroys it on arrival.
 */
#include "heroes/fake_gold.h"

#include "platform/core/object_registry.h"
#include "platform/core/time.h"

void FakeGold::Update() {
  if (!dest) {
    engine::Destroy(&gameObject());
    return;
  }
  const engine::Vector3 at = transform().position();
  const engine::Vector3 to = dest->position();
  // Keeps its own z; a 0.02 s frame moves it 0.28 units.
  const engine::Vector3 next = engine::Vector3::MoveTowards(at, {to.x, to.y, at.z}, kSpeed * engine::Time::deltaTime());
  transform().SetPosition(next);
  if (engine::Vector2::Distance(next, to) < kArrival) engine::Destroy(&gameObject());
}
