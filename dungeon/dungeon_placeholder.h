#pragma once
// DungeonPlaceholder: a slot on a room that says which kind of event the floor spawner may place
// there and how eagerly (lower priorities are taken first).
#include <vector>

#include "dungeon/dungeon_spawner.h"
#include "platform/core/component.h"

class DungeonPlaceholder : public engine::Cloneable<DungeonPlaceholder> {
 public:
  using Type = DungeonSpawner::DungeonEventSpawn::Type;

  /// Every enabled slot, in the order they were enabled (the order of the scene's search).
  static inline std::vector<DungeonPlaceholder*> allPlaceholders;

  Type type = Type::mandatoryFight;
  /// Values above 999 are never taken by `FindDungeonPlaceholder`.
  int priority = 0;
  /// Taken, or already holding something.
  bool used = false;
  /// Filled after placement from the floor's spawns of its kind; more eager at every marking.
  bool forceFill = false;
  /// The slot's room goes when it stays empty after placement.
  bool canBeDeletedIfEmpty = false;

 protected:
  void OnEnable() override { allPlaceholders.push_back(this); }
  void OnDisable() override { std::erase(allPlaceholders, this); }
};
