#pragma once
// RaidManager: the town at the raid. Enabled by the town manager when the story reaches the
// raid: the townspeople vanish, a red area and red particles appear, and raid objects are
// scattered over two areas of the map on free ground.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class RaidManager : public engine::Cloneable<RaidManager> {
 public:
  /// Points tried and points kept at most.
  static constexpr int kAttempts = 50;
  static constexpr int kMostObjects = 15;

  engine::Ref<engine::Transform> particleSystemParent;
  engine::Ref<engine::Transform> npcsParent;
  engine::Ref<engine::Transform> npcRaidParent;
  std::vector<engine::Ref<engine::GameObject>> objectsToSpawn;
  /// Each placed at most once, before any of `objectsToSpawn`.
  std::vector<engine::Ref<engine::GameObject>> objectsToSpawOnce;
  engine::Ref<engine::Transform> upperLeft, upperLeft2, lowerRight, lowerRight2;
  engine::Ref<engine::GameObject> redArea;

  void SetupRaid();
  void SpawnObjectsInPositions();

 protected:
  void Start() override { SetupRaid(); }
};
