/*
 * Puts the town into its raid state when the component starts: the townspeople go off, the raid
 * objects and red effects go on, and new objects are placed at random free points. Placement
 * gathers its points first, then fills them from two lists, the limited one before the repeating
 * one. Parents or effects that are not set are skipped, but without all four corner markers
 * nothing is placed.
 */
#include "town/raid_manager.h"

#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/particle_system.h"
#include "platform/util/random.h"

void RaidManager::SetupRaid() {
  if (npcsParent) {
    // Switched off one by one, before the spawning: the limited objects are placed under this same
    // parent later and must stay on.
    for (engine::Transform* npc : npcsParent->children()) npc->gameObject().SetActive(false);
  }
  if (npcRaidParent) npcRaidParent->gameObject().SetActive(true);
  if (redArea) redArea->SetActive(true);
  if (particleSystemParent) {
    for (engine::ParticleSystem* particles : particleSystemParent->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
      particles->main.startColor = {1, 0, 0, 1};
      particles->Clear();
      particles->Play();
    }
  }
  SpawnObjectsInPositions();
}

void RaidManager::SpawnObjectsInPositions() {
  if (!upperLeft || !lowerRight || !upperLeft2 || !lowerRight2) return;
  std::vector<engine::Vector2> points;
  for (int attempt = 0; attempt < kAttempts && int(points.size()) < kMostObjects; ++attempt) {
    // One chance in three for the second area.
    const bool second = engine::Random::Range(0, 3) == 2;
    const engine::Vector3 a = (second ? upperLeft2 : upperLeft)->position();
    const engine::Vector3 b = (second ? lowerRight2 : lowerRight)->position();
    const engine::Vector2 point{engine::Random::Range(a.x, b.x), engine::Random::Range(a.y, b.y)};
    if (!engine::Physics2D::OverlapCircle(point, 0.25f)) points.push_back(point);
  }
  // Drawing from a copy keeps the member list whole. With 3 entries and 10 points, three points
  // use them up and seven draw from `objectsToSpawn`, with repeats.
  std::vector<engine::Ref<engine::GameObject>> once = objectsToSpawOnce;
  for (engine::Vector2 point : points) {
    const engine::Vector3 at{point.x, point.y, 0};
    if (!once.empty()) {
      const size_t drawn = size_t(engine::Random::Range(0, int(once.size())));
      if (once[drawn]) engine::Instantiate(*once[drawn], at, 0, npcsParent.get());
      once.erase(once.begin() + long(drawn));
    } else if (!objectsToSpawn.empty()) {
      const size_t drawn = size_t(engine::Random::Range(0, int(objectsToSpawn.size())));
      if (objectsToSpawn[drawn]) engine::Instantiate(*objectsToSpawn[drawn], at, 0, npcRaidParent.get());
    }
  }
}
