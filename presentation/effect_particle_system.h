#pragma once
// EffectParticleSystem: bursts of particles shaped like a sprite, one system per kind (the forge,
// burning, poison at the turn's end, a curse received, a cleansed item). One per scene; a burst
// can follow a moving sprite until its particles have died out.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

/// Keeps a following particle system on the sorting order of the sprite its `Follow` follows.
class ParticlesFollowSpriteRendererLayer : public engine::Cloneable<ParticlesFollowSpriteRendererLayer> {
 public:
  engine::Ref<engine::ParticleSystem> myParticleSystem;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

 protected:
  void Update() override;
};

class EffectParticleSystem : public engine::Cloneable<EffectParticleSystem> {
 public:
  enum class ParticleType : int { forge, fire, poison, curse, cleanse };

  struct RunningRoutines {
    ParticleType particleType = ParticleType::forge;
    engine::CoroutineHandle routine;
  };

  static inline EffectParticleSystem* Instance = nullptr;

  engine::Ref<engine::ParticleSystem> forgeParticleSystem;
  engine::Ref<engine::ParticleSystem> fireParticleSystem;
  engine::Ref<engine::ParticleSystem> poisonParticleSystem;
  engine::Ref<engine::ParticleSystem> curseParticleSystem;
  engine::Ref<engine::ParticleSystem> cleansingParticleSystem;
  std::vector<RunningRoutines> runningRoutines;

  /// Shapes the kind's particles like the renderer's sprite and bursts them where it stands.
  void CopySprite(engine::SpriteRenderer* spriteRenderer, ParticleType particleType);
  /// The kind's particles follow `t` (after two frames) while they live; a follow of the same
  /// kind already running stops first.
  void FollowSprite(engine::Transform* t, ParticleType particleType);
  [[nodiscard]] engine::ParticleSystem* GetParticleSystemFromType(ParticleType p) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Coroutine Follow(engine::Ref<engine::Transform> t, ParticleType particleType);
};
