/*
 * Starts bursts from a template and remembers them until HideParticles stops them and empties the
 * list. The overloads for items and lists reduce to the one taking a sprite and a divisor, which
 * does the work. Lists pass their own size as the divisor.
 */
#include "town_people/overworld_particle_manager.h"

#include "items/item2.h"
#include "platform/core/templates.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

void Overworld_ParticleManager::ShowParticles(const engine::SpritePtr& sprite, float divisor) {
  if (!newItemParticleSystemPrefab || !particlesTransform) return;
  const auto* original = newItemParticleSystemPrefab->GetComponentInChildren<engine::ParticleSystem>(true);
  engine::GameObject* made = engine::Instantiate(*newItemParticleSystemPrefab, particlesTransform->position(), 0, particlesTransform.get());
  auto* burst = made->GetComponentInChildren<engine::ParticleSystem>(true);
  if (!burst || !original) return;
  particleSystems.emplace_back(burst);
  // With a template rate of 30 and three sprites, each burst emits 10. The divisor must not be
  // zero; the callers here pass 1 or the size of a list that has entries.
  burst->emission.rateOverTime = original->emission.rateOverTime / divisor;
  // Particles take the picture's colours where they are born.
  if (sprite) {
    burst->shape.sprite = sprite;
    burst->shape.texture = sprite->texture();
  }
  // Played last, so that the first particles already have the reduced rate and the sprite's shape.
  burst->Play();
}

void Overworld_ParticleManager::ShowParticles(const Item2& item) {
  if (item.spriteRenderer) ShowParticles(item.spriteRenderer->sprite, 1);
}

void Overworld_ParticleManager::ShowParticles(const std::vector<Item2*>& items) {
  if (items.empty()) return;
  std::vector<engine::SpritePtr> sprites;
  // An item without a picture stays in the list as null, so it still counts in the divisor and
  // gets a burst with the template's own shape.
  for (const Item2* item : items) sprites.push_back(item && item->spriteRenderer ? item->spriteRenderer->sprite : nullptr);
  ShowParticles(sprites);
}

void Overworld_ParticleManager::ShowParticles(const std::vector<engine::SpritePtr>& sprites) {
  for (const engine::SpritePtr& sprite : sprites) ShowParticles(sprite, float(sprites.size()));
}

void Overworld_ParticleManager::HideParticles() {
  for (const auto& burst : particleSystems) {
    if (!burst) continue;
    for (auto* system : burst->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) system->Stop();
  }
  // Only the references are dropped; the burst objects are not destroyed here.
  particleSystems.clear();
}
