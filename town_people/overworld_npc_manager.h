#pragma once
// OVerworld_NPCManager: the town's townspeople. It keeps the live count of every kind in the
// meta progress's ticket records, makes random townspeople from its templates where the
// spawners ask, and holds the pool of outfit parts that dresses them.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "town_people/npc_outfit.h"

class OVerworld_NPCManager : public engine::Cloneable<OVerworld_NPCManager> {
 public:
  static inline OVerworld_NPCManager* main = nullptr;

  /// The parent of spawned townspeople.
  engine::Ref<engine::Transform> npcTransform;
  std::vector<npcOutfitPtr> outfits;
  /// The templates of random townspeople, found by display name.
  std::vector<engine::Ref<engine::GameObject>> npcPrefabs;

  /// Counts `numberToUse` more live townspeople of the kind, making its record when it has none.
  static void UseNPCTicket(const std::string& npcName, int numberToUse);
  [[nodiscard]] engine::GameObject* GetNPCPrefab(const std::string& npcName) const;
  /// A random townsperson of a kind that may have one more alive, or none. The town never
  /// narrows the kinds by the buildings asked for, so `structureTypes` is not consulted.
  engine::GameObject* SpawnAnyNPC(engine::Vector2 position, const std::vector<std::string>& structureTypes = {});
  /// Dresses the costume selector on the townsperson from the pool.
  void AssignOutFit(engine::GameObject& npc) const;
  /// A part of the type drawn from the pool; none when the pool has none.
  [[nodiscard]] npcOutfitPtr GetOutfitOfType(npcOutfit::Type type) const;

 protected:
  void Awake() override;
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
