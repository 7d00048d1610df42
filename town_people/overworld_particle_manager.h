#pragma once
// Overworld_ParticleManager: the sparkle bursts behind the unlock windows that show newly gained
// items, buildings or characters. Bursts started together share one burst's rate between them.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class ParticleSystem;
}
class Item2;

class Overworld_ParticleManager : public engine::Cloneable<Overworld_ParticleManager> {
 public:
  static inline Overworld_ParticleManager* main = nullptr;

  engine::Ref<engine::Transform> particlesTransform;
  engine::Ref<engine::GameObject> newItemParticleSystemPrefab;
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

  /// One burst in the sprite's colours, at the template's rate divided by `divisor`.
  void ShowParticles(const engine::SpritePtr& sprite, float divisor);
  void ShowParticles(const Item2& item);
  void ShowParticles(const std::vector<Item2*>& items);
  void ShowParticles(const std::vector<engine::SpritePtr>& sprites);
  /// Every live burst stops emitting; what is out finishes its life.
  void HideParticles();

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
