#include "presentation/item_animation_proxy.h"

#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

void ItemAnimationProxy::ChangeSettings(float start, float end, float rotation, float flightTime) {
  startScale = start;
  endScale = end;
  startingRotation = rotation;
  time = flightTime;
}

void ItemAnimationProxy::CopySprite(const engine::SpriteRenderer* spriteSource) {
  if (!spriteSource) return;
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer) renderer = gameObject().AddComponent<engine::SpriteRenderer>();
  renderer->sprite = spriteSource->sprite;
  renderer->color = spriteSource->color;
  renderer->sortingOrder = spriteSource->sortingOrder;
  source = &spriteSource->transform();
}

void ItemAnimationProxy::FlyTo(engine::Vector3 start, engine::Transform* destination, engine::Vector3 offset) {
  if (flying()) return;
  flight_ = StartCoroutine(Fly(start, destination, offset));
}

engine::Coroutine ItemAnimationProxy::Fly(engine::Vector3 start, engine::Ref<engine::Transform> destination,
                                          engine::Vector3 offset) {
  const engine::Vector3 from{start.x, start.y, 0};
  engine::Vector3 to = destination ? destination->position() + offset : from;
  for (float elapsed = 0; elapsed < time; elapsed += engine::Time::deltaTime()) {
    // The target may move while the proxy flies (a pet walking to its place).
    if (destination) to = destination->position() + offset;
    const float t = time > 0 ? elapsed / time : 1;
    transform().SetPosition(engine::Vector3::Lerp(from, to, t));
    transform().SetLocalScale(engine::Vector3::one() * engine::Mathf::Lerp(startScale, endScale, t));
    transform().SetRotationZ(engine::Mathf::Lerp(startingRotation, 0, t));
    co_await engine::NextFrame();
  }
  engine::Destroy(&gameObject());
}
