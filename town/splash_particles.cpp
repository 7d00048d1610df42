/*
 * Keeps a static list of live effects and plays one of them at a sprite's place, in the sprite's
 * shape. Effects join the list in Awake and leave it in the destructor. The static calls pick an
 * effect, then set its emission rate, its shape and its position in that order, and start it last.
 */
#include "town/splash_particles.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

std::vector<SplashParticles*> SplashParticles::splashParticles;

// The list holds raw pointers, so an effect must remove itself before its memory goes.
SplashParticles::~SplashParticles() { std::erase(splashParticles, this); }

void SplashParticles::Awake() {
  // Guards against a second entry should Awake run again for the same object.
  if (std::find(splashParticles.begin(), splashParticles.end(), this) == splashParticles.end()) {
    splashParticles.push_back(this);
  }
}

// Returns the earliest registered effect of the type, or null, which the callers treat as nothing
// to play.
SplashParticles* SplashParticles::GetSplashParticle(Type type) {
  const auto found = std::find_if(splashParticles.begin(), splashParticles.end(),
                                  [type](const SplashParticles* effect) { return effect->type == type; });
  return found != splashParticles.end() ? *found : nullptr;
}

void SplashParticles::CopySpriteAndMoveToPosition(const engine::SpriteRenderer* spriteRenderer, float volume) {
  if (!splashParticles.empty()) splashParticles.front()->CopySpriteAndMoveToPositionPrivate(spriteRenderer, volume);
}

void SplashParticles::CopySpriteAndMoveToPosition(const engine::SpriteRenderer* spriteRenderer, float volume, Type type) {
  if (SplashParticles* effect = GetSplashParticle(type)) effect->CopySpriteAndMoveToPositionPrivate(spriteRenderer, volume);
}

// Serves callers that have a sprite and a position but no renderer. The tile itself is not used,
// and an empty sprite keeps the previous shape while the burst still plays.
void SplashParticles::CopySpriteAndMoveToPosition(const engine::TilePtr&, const engine::SpritePtr& sprite,
                                                  engine::Vector2 position, float volume, Type type) {
  SplashParticles* effect = GetSplashParticle(type);
  if (!effect) return;
  effect->MakeReferences();
  if (!effect->particleSystem) return;
  effect->particleSystem->emission.rateOverTime = volume;
  effect->SetShape(sprite);
  effect->MoveToPosition({position.x, position.y, 0});
}

void SplashParticles::CopySpriteAndMoveToPositionPrivate(const engine::SpriteRenderer* spriteRenderer, float volume) {
  MakeReferences();
  if (!particleSystem || !spriteRenderer) return;
  // Here volume is the number of particles emitted per second, not loudness.
  particleSystem->emission.rateOverTime = volume;
  CopySprite(spriteRenderer);
  MoveToPosition(spriteRenderer->transform().position());
}

void SplashParticles::CopySprite(const engine::SpriteRenderer* spriteRenderer) {
  MakeReferences();
  if (spriteRenderer && particleSystem && spriteRenderer->sprite) SetShape(spriteRenderer->sprite);
}

// Uses particleSystem unchecked, so callers must have resolved it first.
void SplashParticles::SetShape(const engine::SpritePtr& sprite) {
  if (!sprite) return;
  particleSystem->shape.shapeType = engine::ParticleSystemShapeType::Sprite;
  particleSystem->shape.sprite = sprite;
  particleSystem->shape.texture = sprite->texture();
}

void SplashParticles::MoveToPosition(engine::Vector3 position) {
  // Moved before playing, so the burst starts at the new place.
  transform().SetPosition(position);
  MakeReferences();
  if (particleSystem) particleSystem->Play();
}

// Looks the component up on first use; a copied effect starts without it, because the copy
// constructor carries over only the type.
void SplashParticles::MakeReferences() {
  if (!particleSystem) particleSystem = GetComponent<engine::ParticleSystem>();
}
