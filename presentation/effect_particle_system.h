#pragma once
// EffectParticleSystem: bursts of particles shaped by a sprite (forge, fire, poison, curse, cleanse).
//
// So far only the entry point combat calls; the particle systems come with the visual effects.
#include "platform/core/component.h"

namespace engine {
class SpriteRenderer;
}

class EffectParticleSystem : public engine::Cloneable<EffectParticleSystem> {
 public:
  enum class ParticleType : int { forge, fire, poison, curse, cleanse };

  static inline EffectParticleSystem* Instance = nullptr;

  void CopySprite(engine::SpriteRenderer* spriteRenderer, ParticleType particleType) {
    (void)spriteRenderer;
    (void)particleType;
  }

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};
