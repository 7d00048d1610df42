/*
 * Shapes a kind's particle system like a sprite, plays it, and can keep it on a moving transform.
 * `CopySprite` places and starts the burst once; `FollowSprite` then runs a coroutine that copies
 * position and rotation each frame until the particles are gone. `runningRoutines` holds at most
 * one entry per kind, which both the replacing of a follow and its clean-up at the end rely on. A
 * separate component copies a followed sprite's sorting order to its own particle system.
 */
#include "presentation/effect_particle_system.h"

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "publisher/follow.h"

void ParticlesFollowSpriteRendererLayer::Update() {
  // While either reference is missing, the lookup is repeated each frame, so a `Follow` whose
  // target is set later is still picked up.
  if (!myParticleSystem || !spriteRenderer) {
    myParticleSystem = GetComponent<engine::ParticleSystem>();
    const auto* follow = GetComponent<Follow>();
    if (follow && follow->follow) spriteRenderer = follow->follow->gameObject().GetComponent<engine::SpriteRenderer>();
  }
  if (myParticleSystem && spriteRenderer) myParticleSystem->sortingOrder = spriteRenderer->sortingOrder;
}

void EffectParticleSystem::Awake() {
  if (Instance && Instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  Instance = this;
}

void EffectParticleSystem::OnDestroy() {
  // A duplicate destroyed by `Awake` also comes through here; the test keeps it from clearing the
  // pointer to the surviving instance.
  if (Instance == this) Instance = nullptr;
}

engine::ParticleSystem* EffectParticleSystem::GetParticleSystemFromType(ParticleType p) const {
  switch (p) {
    case ParticleType::forge:
      return forgeParticleSystem.get();
    case ParticleType::fire:
      return fireParticleSystem.get();
    case ParticleType::poison:
      return poisonParticleSystem.get();
    case ParticleType::curse:
      return curseParticleSystem.get();
    case ParticleType::cleanse:
      return cleansingParticleSystem.get();
  }
  return nullptr;
}

void EffectParticleSystem::CopySprite(engine::SpriteRenderer* spriteRenderer, ParticleType particleType) {
  engine::ParticleSystem* system = GetParticleSystemFromType(particleType);
  // A kind without an assigned system is skipped like a null renderer, so callers need not check
  // either.
  if (!spriteRenderer || !system) return;
  system->shape.shapeType = engine::ParticleSystemShapeType::Sprite;
  system->shape.sprite = spriteRenderer->sprite;
  system->shape.texture = spriteRenderer->sprite ? spriteRenderer->sprite->texture() : nullptr;
  system->transform().SetPosition(spriteRenderer->transform().position());
  system->transform().SetRotationZ(spriteRenderer->transform().rotationZ());
  system->Play();
}

void EffectParticleSystem::FollowSprite(engine::Transform* t, ParticleType particleType) {
  std::erase_if(runningRoutines, [&](RunningRoutines& running) {
    if (running.particleType != particleType) return false;
    // The old coroutine is stopped before its entry goes and before the new one starts; otherwise
    // two would move the same system towards different targets.
    StopCoroutine(running.routine);
    return true;
  });
  runningRoutines.push_back({particleType, StartCoroutine(Follow(t, particleType))});
}

engine::Coroutine EffectParticleSystem::Follow(engine::Ref<engine::Transform> t, ParticleType particleType) {
  const engine::Ref<engine::ParticleSystem> system(GetParticleSystemFromType(particleType));
  // The loop below ends as soon as the particle count is zero, so a burst that has not emitted yet
  // would lose its follow at once without this wait.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  while (t && system && system->particleCount() > 0) {
    system->transform().SetPosition(t->position());
    system->transform().SetRotationZ(t->rotationZ());
    co_await engine::NextFrame();
  }
  // A newer follow of the kind would have stopped this one: the kind's entry is this one's.
  std::erase_if(runningRoutines, [particleType](const RunningRoutines& running) { return running.particleType == particleType; });
}
