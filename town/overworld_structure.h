#pragma once
// Overworld_Structure: a building placed in the town. Its cells live in the shared cell index;
// the town's own rules for structures (building, connections, bonuses to neighbours) come with
// the town. So far what the structure's card reads.
#include <string>
#include <vector>

#include "backpack/grid_object.h"
#include "platform/core/component.h"
#include "town/overworld_resource_manager.h"

class Overworld_Structure : public engine::Cloneable<Overworld_Structure> {
 public:
  enum class StructureType : int {
    Any, Undefined, Building, Residential, Commercial, Workshop, Religious, Decoration, Natural,
    Military, BridgeAndWater, Agrarian, Researcher
  };
  enum class PlacementCondition : int { None, MustBeNearEdge };

  /// A bonus a structure gives to its neighbours (or to itself, once per matching neighbour).
  struct Modifier {
    enum class ConnectionType : int { Nearby, NearbyConnected, connectedViaPath };

    /// Display name of the giving structure.
    std::string originName;
    bool applyToSelf = false;
    ConnectionType connectionType = ConnectionType::Nearby;
    /// The kinds of neighbour that count; `Any` matches every kind.
    std::vector<StructureType> structureTypes;
    /// When not empty, adjacent ground cells of these tags count instead of structures.
    std::vector<GridObject::Tag> tagTypes;
    /// Percent points added to the receiver's efficiency per application.
    float efficiencyBonus = 0;
  };

  Overworld_Structure() = default;
  Overworld_Structure(const Overworld_Structure& other);
  ~Overworld_Structure() override;

  /// The live structures of the town.
  static std::vector<Overworld_Structure*> structures;

  std::vector<PlacementCondition> placementConditions;
  std::vector<StructureType> structureTypes;
  std::vector<Overworld_ResourceManager::Resource> resourcesToAddEachRun;
  int populationAdd = 0;
  int spacesForExpansion = 0;
  std::vector<GridObject::Tag> tagsForExpansion;
  float startingEfficiency = 100;
  /// The structure's efficiency in percent, recomputed by GetEffectTotals.
  float currentEfficiencyBonus = 0;
  /// The bonuses this structure gives.
  std::vector<Modifier> modifiers;
  /// The bonuses given to this structure (copies of the givers' records).
  std::vector<Modifier> appliedModifiers;
  /// What building it cost; refunded when it is removed.
  std::vector<Overworld_ResourceManager::Resource> costs;
  /// Whether the player is carrying this structure.
  bool isDragging = false;
  bool isBuildingFromSolidClick = false;

  /// Picks the structure up. The town's rules (one structure at a time, only in the new-build
  /// state unless `ignoreMode`, structures that may not move) come with the town.
  void StartDrag(bool ignoreMode) {
    (void)ignoreMode;
    isDragging = true;
  }
  /// Recomputes the bonuses every structure gives its neighbours. The connections that decide
  /// them come with the town's grid; until then each structure keeps the bonuses it was given.
  static void AllStructuresApplyAllModifiers() {}
  /// The efficiency: the starting efficiency plus every bonus applied to the structure.
  void GetEffectTotals();
  /// The structure stands outside the town: x < -26, x > 39.5, y < -27 or y > 26.
  [[nodiscard]] bool IsOutOfBOunds() const;
  /// Removes the structure as when the player destroys it: its costs refunded, the population
  /// lowered by `populationAdd`, the object destroyed; nothing when a removal already runs.
  void NaturalDelete();

 protected:
  void Awake() override;

 private:
  bool removing_ = false;
};
