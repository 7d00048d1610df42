#pragma once
// Overworld_NPC_Spawner: sits in a building and every few seconds asks the townspeople manager
// for a random townsperson at its door, who then heads for the building's destination spot.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class Overworld_Structure;

class Overworld_NPC_Spawner : public engine::Cloneable<Overworld_NPC_Spawner> {
 public:
  /// How long a building placed for the first time keeps its door shut.
  static constexpr float kDelayAfterPlacing = 30;

  bool spawnGenericNPCs = true;
  engine::Ref<Overworld_Structure> structure;
  float timeToSpawn = 3;
  float currentTimeToSpawn = 3;

  /// Sends a townsperson just made to the building's spot, and with `setHome` makes the
  /// building its home.
  void SpawnNPC(engine::GameObject* npc, bool setHome);
  void Delay() { currentTimeToSpawn = kDelayAfterPlacing; }

 protected:
  void Start() override;
  void Update() override;
};
