/*
 * Shows one sprite copy travelling from a start point to a destination, then destroys the object
 * that carried it. Both FlyTo overloads go through Launch, which places the object and starts the
 * Fly coroutine. Fly reads the scales, rotation and duration from the fields on each frame, so
 * ChangeSettings also affects a flight under way. The static list links live proxies to the items
 * they were copied from: Awake fills it, the destructor empties it and GetProxy searches it.
 */
#include "presentation/item_animation_proxy.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

std::vector<ItemAnimationProxy*> ItemAnimationProxy::proxies;

// The list holds raw pointers, so a proxy must leave it here or GetProxy would read a destroyed
// object.
ItemAnimationProxy::~ItemAnimationProxy() { std::erase(proxies, this); }

ItemAnimationProxy* ItemAnimationProxy::GetProxy(const engine::Transform* parent) {
  const auto found = std::ranges::find_if(proxies, [parent](const ItemAnimationProxy* proxy) { return proxy->parentItem.get() == parent; });
  return found == proxies.end() ? nullptr : *found;
}

void ItemAnimationProxy::ChangeSettings(engine::Vector3 start, engine::Vector3 end, float rotation, float flightTime) {
  startScale = start;
  endScale = end;
  startRotation = rotation;
  time = flightTime;
}

void ItemAnimationProxy::CopySprite(const engine::SpriteRenderer* spriteRenderer) {
  if (!spriteRenderer) return;
  // Recorded before the proxy's own renderer is looked up, so GetProxy finds this proxy even when
  // the copy ends in the error below.
  parentItem = &spriteRenderer->transform();
  auto* own = GetComponentInChildren<engine::SpriteRenderer>();
  if (!own) {
    engine::Debug::LogError("No Sprite Renderer found");
    return;
  }
  own->sprite = spriteRenderer->sprite;
  own->color = spriteRenderer->color;
  own->sortingOrder = spriteRenderer->sortingOrder;
  if (auto* particles = GetComponentInChildren<engine::ParticleSystem>()) {
    particles->shape.shapeType = engine::ParticleSystemShapeType::Sprite;
    particles->shape.sprite = spriteRenderer->sprite;
    particles->shape.texture = spriteRenderer->sprite ? spriteRenderer->sprite->texture() : nullptr;
  }
}

void ItemAnimationProxy::FlyTo(engine::Vector2 start, engine::Transform* destination) { Launch(start, destination, false, {}); }

void ItemAnimationProxy::FlyTo(engine::Vector2 start, engine::Transform* destination, engine::Vector3 offset) {
  Launch(start, destination, true, offset);
}

void ItemAnimationProxy::Launch(engine::Vector2 start, engine::Transform* destination, bool moving, engine::Vector3 offset) {
  // The flag stays set until Reset, since a flight that runs to its end destroys the object
  // anyway.
  if (isFlying) return;
  transform().SetPosition({start.x, start.y, 0});
  isFlying = true;
  const engine::Vector3 at = transform().position();
  flight_ = StartCoroutine(Fly({at.x, at.y, moving ? kMovingFlightZ : kFixedFlightZ}, destination, moving, offset));
}

// Clearing the flag lets the same proxy be launched again; the object itself is kept.
void ItemAnimationProxy::Reset() {
  StopCoroutine(flight_);
  isFlying = false;
}

engine::Coroutine ItemAnimationProxy::Fly(engine::Vector3 from, engine::Ref<engine::Transform> destination, bool moving,
                                          engine::Vector3 offset) {
  const auto target = [&] {
    const engine::Vector3 at = destination->position();
    return moving ? engine::Vector3{at.x + offset.x, at.y + offset.y, kMovingFlightZ + offset.z}
                  : engine::Vector3{at.x, at.y, kFixedFlightZ};
  };
  // A fixed flight samples the destination this once. Without a destination it plays out its
  // scaling and turning at the start point.
  engine::Vector3 to = destination ? target() : from;
  for (float elapsed = 0;; elapsed += engine::Time::deltaTime()) {
    if (moving) {
      // Leaving the loop still reaches the Destroy below.
      if (!destination) break;
      to = target();
    }
    // With time 0.8 and elapsed 0.2, c is 0.25: the default scale has shrunk to 0.75 and the
    // sprite has turned 45 degrees. A time of zero or less goes straight to the end pose and
    // avoids the division.
    const float c = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1;
    transform().SetPosition(engine::Vector3::Lerp(from, to, c));
    transform().SetLocalScale(engine::Vector3::Lerp(startScale, endScale, c));
    if (rotate) transform().SetRotationZ(startRotation + 180 * c);
    // Tested after the pose is applied, so the exact end pose is set before removal.
    if (elapsed >= time) break;
    co_await engine::NextFrame();
  }
  engine::Destroy(&gameObject());
}
