#pragma once
// Overworld_Structure: every placeable object of the town (buildings, decorations, bridges,
// rubble). It owns its authored definition (price, yield, efficiency, kinds, the bonuses it
// gives, placement rules, population), its cells in the shared cell index, and its life in the
// town: start-up, being built and paid, its info card, demolition with a short animated
// removal, going back into the build bar, and being thrown away when a drag is interrupted.
// Structures are told apart by display name: two are of the same type when those are equal.
//
// The drag and placement rules live in overworld_structure_drag.cpp, the bonuses, efficiency
// and prices in overworld_structure_bonuses.cpp.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "backpack/grid_object.h"
#include "core/custom_input_handler.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/pathfinding/path.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/render/tilemap.h"
#include "town/overworld_resource_manager.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class Overworld_Button;
class Overworld_Interactable;
class Overworld_Z_Positioner;

class Overworld_Structure : public engine::Cloneable<Overworld_Structure, CustomInputHandler>,
                            public engine::ColliderPointerHandler {
 public:
  using Resources = Overworld_ResourceManager::Resources;

  enum class StructureType : int {
    Any, Undefined, Building, Residential, Commercial, Workshop, Religious, Decoration, Natural,
    Military, BridgeAndWater, Agrarian, Researcher
  };
  enum class PlacementCondition : int { None, MustBeNearEdge };
  enum class StructureLayer : int { Ground, Tilemap, Bridge };
  enum class GridSize : int { FullTile, HalfTile };
  enum class Area : int { withinAreaOfEffect, connectedViaPath };
  /// The build-menu tab of a structure (the catalogue's categories).
  enum class BuildingCategory : int { Building, Tile, Decoration, Decoration2, Decoration3 };

  /// A bonus a structure gives to its neighbours (or to itself, once per matching neighbour).
  struct Modifier {
    enum class ConnectionType : int { Nearby, NearbyConnected, connectedViaPath };

    /// Display name of the giving structure; filled with the giver's the first time it applies.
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

  /// An authored callback list (`onCreateEvent`, `onDestroyEvent`).
  using Event = std::vector<std::function<void(Overworld_Structure&)>>;

  Overworld_Structure() = default;
  Overworld_Structure(const Overworld_Structure& other);
  ~Overworld_Structure() override;

  // ---- fields, in their authored order ----
  /// Sort key of the path-connection pass (ascending).
  int searchingPriority = -1;
  std::vector<PlacementCondition> placementConditions;
  /// The renderers `ShowAsColor` tints; every sprite renderer of the structure at start.
  std::vector<engine::Ref<engine::SpriteRenderer>> renderers;
  /// False: the structure never looks for path connections.
  bool isConnectable = true;
  /// False: every copy costs the base price.
  bool increasesCost = true;
  /// The one structure being dragged.
  static engine::Ref<Overworld_Structure> draggingStructure;
  /// How often the reach is extended along cells of `tagsForExpansion`.
  int spacesForExpansion = 0;
  /// Extra rings of cells around the structure that count as nearby.
  int spacesNearby = 0;
  std::vector<GridObject::Tag> tagsForExpansion;
  engine::TilePtr expansionTile;
  /// The footprint the build preview copies.
  engine::Ref<engine::BoxCollider2D> gridCollider;
  engine::Ref<engine::BoxCollider2D> entranceCollider;
  /// The structure's cell-index entries, without the door entry.
  std::vector<engine::Ref<GridObject>> gridObjects;
  /// The entry of the cells in front of the entrance, if any.
  engine::Ref<GridObject> doorGridObject;
  /// The outline square shown on each cell of the reach.
  engine::Ref<engine::GameObject> overworldBlankSquarePrefab;
  /// The population the town needs before the player may demolish it.
  int necessaryPopulationToDestroy = 0;
  /// The player may mirror it while dragging.
  bool canBeRotated = false;
  std::string sfxNameOnPlacement;
  engine::Ref<engine::ParticleSystem> placementParticles;
  /// Every structure standing in the town (and the ones being dragged).
  static std::vector<Overworld_Structure*> structures;
  Event onCreateEvent;
  Event onDestroyEvent;
  bool isDragging = false;
  engine::Vector3 startPosition;
  /// Taken from a build button and not paid for yet.
  bool startFromButton = false;
  /// Cursor-to-structure offset kept during a drag (at most 4 long).
  engine::Vector2 offset;
  /// The yield per run at 100 % efficiency.
  Resources resourcesToAddEachRun;
  engine::Ref<engine::SpriteRenderer> shadowSprite;
  engine::Ref<Overworld_Z_Positioner> zPositioner;
  /// False: picking it up is refused with "gm81".
  bool isDraggable = true;
  std::vector<engine::Ref<engine::Collider2D>> collider2Ds;
  float startingEfficiency = 100;
  /// The efficiency in percent after bonuses.
  float currentEfficiencyBonus = 1;
  bool oneOfAKind = false;
  /// The base price.
  Resources costs;
  BuildingCategory category = BuildingCategory::Building;
  engine::CoroutineHandle findConnectedStructuresCoroutine;
  std::vector<StructureType> structureTypes;
  /// The bonuses this structure gives.
  std::vector<Modifier> modifiers;
  /// The bonuses given to this structure: the givers' records (a record twice counts twice).
  std::vector<const Modifier*> appliedModifiers;
  std::vector<Overworld_Structure*> connectedStructuresViaRadius;
  /// The structures reachable from this one over walkable ground.
  std::unordered_set<Overworld_Structure*> connectedStructuresViaPath;
  StructureLayer structureLayer = StructureLayer::Ground;
  GridSize gridSize = GridSize::HalfTile;
  float timeToDisplayCard = 0;
  bool isShowingCard = false;
  engine::Ref<Overworld_Interactable> interactable;
  engine::Ref<engine::GameObject> populationPrefab;
  /// The population this structure houses.
  int populationAdd = 0;
  /// How far the ends of a walking path may lie from the structure.
  float pathRadius = 4;
  /// Seconds since it appeared, counted up to 0.25.
  float existedFor = 0;
  bool canConvertBack = false;
  bool firstBuildParticles = false;
  engine::Ref<engine::GameObject> itemDestroyParticlePrefab;
  engine::Path path;
  std::vector<engine::Vector2> storedLocationsTried;
  /// Set while the removal sequence runs: the structure then counts as gone.
  engine::CoroutineHandle removeCoroutine;
  /// Click-to-place: follows the cursor until the player confirms.
  bool isBuildingFromSolidClick = false;

  // ---- life in the town ----
  /// Completes a new build: pays the next copy's price, registers it, plays the effects.
  void FirstBuild(int additional);
  /// Off the cell index, its price and its population refunded.
  void Remove();
  /// Demolition: `Remove`, then the animated removal.
  void NaturalDelete();
  engine::Coroutine RemoveCoroutine();
  /// Back into the build bar (refunded unless never paid); the new button, or none.
  Overworld_Button* ConvertToBuildingButton(bool startDrag);
  /// Throws a dragged structure away.
  void ForceRemoval();
  /// Whatever it holds goes back into town storage.
  void SaveItems();
  /// The removal sequence has started: the structure counts as gone.
  [[nodiscard]] bool InRemoval() const noexcept { return inRemoval_; }

  // ---- cells ----
  void GetGridObject();
  void AddToGrid();
  void RemoveFromGrid();
  /// Outside the town: x < -26, x > 39.5, y < -27 or y > 26.
  [[nodiscard]] bool IsOutOfBOunds() const;
  /// The standing structures of the same display name whose removal has not started.
  [[nodiscard]] static std::vector<Overworld_Structure*> StructuresOfType(const Overworld_Structure& structure);
  [[nodiscard]] static std::vector<Overworld_Structure*> StructuresOfType(const std::string& name);
  /// The structure's display name.
  [[nodiscard]] std::string DisplayName() const;

  // ---- authored callbacks ----
  static void SetMetaProgressMarkerBoolean(const std::string& marker);
  static void IfFirstShowTut();

  // ---- card, tints and reach outline ----
  void ShowCard();
  void HideCard();
  void Interact();
  void ShowAsColor(engine::Color color);
  static void ShowAllAsColor(engine::Color color);
  void ShowGrids();
  void HideGrids();
  void SetupBlock(engine::Vector2 position);

  // ---- effects and start-up sequences ----
  void CreatePlacementParticles();
  void PlayPlacementEffects();
  void AddParticles(engine::Vector3 position, engine::SpriteRenderer* spriteRenderer, engine::GameObject* particles);
  engine::Coroutine SetupParticleSystem();
  engine::Coroutine SetupAnimator();
  engine::Coroutine SetupExclamation();
  void SetupExclamationPoint();
  static void SetupAllExclamationPoints();
  void AddAnimator();
  static void RemoveAllAnimators();

  // ---- bonuses, efficiency and prices ----
  /// Recomputes the path connections and the applied bonuses of every structure.
  static void AllStructuresApplyAllModifiers();
  void ApplyAllModifiers();
  void FindAllStructuresConnectedViaPath();
  /// A walkable cell: no path blocker, and a bridge or ground that is not water.
  [[nodiscard]] static bool IsTileSpace(engine::Vector2Int cell, bool ending);
  [[nodiscard]] std::vector<Overworld_Structure*> GetAdjacentStructures(int extendWithPath);
  [[nodiscard]] std::vector<GridObject*> GetAdjacentGridObjects(GridObject::Type type,
                                                                const std::vector<GridObject::Tag>& tags);
  [[nodiscard]] static bool ShareOverworldTypes(const std::vector<StructureType>& structures,
                                                const std::vector<StructureType>& otherStructures);
  [[nodiscard]] static bool ShareStructureTypes(const std::vector<StructureType>& structureTypes1,
                                                const std::vector<StructureType>& structureTypes2);
  [[nodiscard]] static std::vector<Overworld_Structure*> GetStructuresInRadius(engine::Vector2 position, float radius);
  /// The efficiency: the starting efficiency plus every bonus applied to the structure.
  void GetEffectTotals();
  /// The price of this structure as the next copy.
  [[nodiscard]] Resources CalculateCosts(int additional) const;
  [[nodiscard]] bool PathIsAcceptable(const engine::Path& p, const Overworld_Structure& target) const;
  void OnPathComplete(const engine::Path& p) { path = p; }

  // ---- dragging and placement ----
  void StartDrag(bool ignoreMode);
  void StartDragFromButton();
  void ClickedOn();
  void EndDrag();
  [[nodiscard]] bool IsValidPlacement(bool showMessage, engine::GameObject* bridgeSpot);
  [[nodiscard]] bool OpenSpace(bool showMessage);
  void MakeDuplicate();
  void EndBuildingFromSolidClick();
  static void EndCursorBuilding();
  static void RemoveDraggingBuilding();

  // ---- input ----
  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  /// The mouse button went down over the structure's collider.
  void OnColliderPressed() override;
  void OnPressHold(const std::string& keyName) override;
  void OnCursorHold() override;
  void OnCursorEnd() override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DragStep();
  bool inRemoval_ = false;
  void FollowCursor();
  /// The refusal path of a drop: back into the build bar unless click-to-place.
  void RefuseDrop();
  void RaiseSortingOrder(int by);
  /// Every cell of `gridObjects`.
  [[nodiscard]] std::vector<engine::Vector2Int> Cells();
  void CellsInto(std::vector<engine::Vector2Int>& out);
  /// The structures in the reach, into a buffer the caller keeps.
  void AdjacentStructuresInto(int extendWithPath, std::vector<Overworld_Structure*>& out);
  void AdjacentGridObjectsInto(GridObject::Type type, const std::vector<GridObject::Tag>& tags,
                               std::vector<GridObject*>& out);
};
