#pragma once
// SplashParticles: the burst played where a ground tile is laid or removed, shaped like the
// tile's sprite. One effect per type stands in the town.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "platform/render/tilemap.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class SplashParticles : public engine::Cloneable<SplashParticles> {
 public:
  enum class Type : int { Destroy, Create };

  SplashParticles() = default;
  SplashParticles(const SplashParticles& other) : Cloneable(other), type(other.type) {}
  ~SplashParticles() override;

  Type type = Type::Destroy;
  static std::vector<SplashParticles*> splashParticles;
  engine::Ref<engine::ParticleSystem> particleSystem;

  [[nodiscard]] static SplashParticles* GetSplashParticle(Type type);
  /// On the first effect; nothing when none is registered.
  static void CopySpriteAndMoveToPosition(const engine::SpriteRenderer* spriteRenderer, float volume);
  static void CopySpriteAndMoveToPosition(const engine::SpriteRenderer* spriteRenderer, float volume, Type type);
  static void CopySpriteAndMoveToPosition(const engine::TilePtr& tile, const engine::SpritePtr& sprite,
                                          engine::Vector2 position, float volume, Type type);
  void CopySpriteAndMoveToPositionPrivate(const engine::SpriteRenderer* spriteRenderer, float volume);
  void CopySprite(const engine::SpriteRenderer* spriteRenderer);
  void MoveToPosition(engine::Vector3 position);
  void MakeReferences();

 protected:
  void Awake() override;

 private:
  void SetShape(const engine::SpritePtr& sprite);
};
