#pragma once
// RunTypeManager: the run's active property list, built from the chosen mode or mission when a
// run begins, and the static queries by which every mode-dependent rule asks it. The queries
// find the scene's manager on demand and keep it: with one cached, a query costs a handle test
// and a walk over a handful of records.
//
// Split by concept: the queries and the list (run_type_manager.cpp), starting a new run
// (run_type_manager_start.cpp).
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "run/run_type.h"

class Missions;

namespace engine {
class TextLabel;
}

class RunTypeManager : public engine::Cloneable<RunTypeManager> {
 public:
  using Property = RunType::RunProperty;
  using Type = Property::Type;

  /// The run type of the run; none while a mission is played.
  std::shared_ptr<RunType> runType;
  /// The mission of the run, when one is played.
  std::shared_ptr<Missions> missions;
  /// The default mode, and the default mission the run save falls back on.
  std::shared_ptr<RunType> standardRunType;
  std::shared_ptr<Missions> standardMissions;
  /// The active property list of the run; the manager owns its records.
  std::vector<std::shared_ptr<Property>> runProperties;
  /// The run-title display (tagged "RunTypeText") and the text widget inside it.
  engine::Ref<engine::GameObject> text;
  engine::Ref<engine::TextLabel> text2;

  /// The cached manager, without any search.
  [[nodiscard]] static RunTypeManager* Instance() noexcept { return _instance.get(); }
  /// The cached manager, or the scene's, found and cached now; none outside the scene "Game".
  [[nodiscard]] static RunTypeManager* Find();

  // ---- queries ----
  /// The first record of the kind in the active list, or none. A record of value 0 is present.
  [[nodiscard]] static Property* CheckForRunProperty(Type type);
  /// Some kind of the list has a record (true for an empty list, even without a manager).
  [[nodiscard]] static bool CheckIfRunPropertiesExist(const std::vector<Type>& types);
  /// Every kind of the list has a record (true for an empty list, even without a manager).
  [[nodiscard]] static bool CheckIfAllRunPropertiesExist(const std::vector<Type>& types);
  /// The first record of the kind in the mode's own list, whatever the run in progress.
  [[nodiscard]] static const Property* CheckForRunPropertyInRunType(Type type, const RunType* runType);
  /// The first record of the kind holds the object among the objects made for it.
  [[nodiscard]] static bool CheckIfAssignedItemIsInProperty(Type type, const engine::GameObject* checkGameObject);

  // ---- growing the list during the run ----
  /// Adds the templates to the first record of the kind, or adds a hidden record of the kind.
  static void AddProperty(Type type, const std::vector<engine::Ref<engine::GameObject>>* assignedPrefabs);
  static void AddProperty(Type type, engine::GameObject& assignedPrefab);
  /// Records an object made for the kind; nothing while the active list is empty.
  static void AddItemToProperty(engine::GameObject& item, Type type);

  // ---- the run's mode ----
  /// Takes the mode chosen in the global state and builds the active list from it.
  void AssignRunTypeFromSingleton();
  /// Builds the active list from the chosen mission, or else the run type, and shows the title.
  void AssignRunType();
  void ResetRunType();
  /// Gives the run the Verorid figure once the town has met him.
  void SetupMetaProgress();
  /// Shows the mission's or the mode's title in the run-title display.
  void SetRunText();

  // ---- starting a new run ----
  /// Makes the properties that act at the start into things in the scene, and the hero's health.
  void StartNewRun();
  /// Places the templates of every record of the kind beside the hero.
  void CreateNPC(Type type);
  /// Creates the templates of every record of the kind as items the run depends on.
  void CreateRequired(Type type);
  /// Creates the items of `startWith` records and those brought from the town.
  void CreateStarterItems();
  /// Puts the carving into the deck's undrawn pile after its 2 s on show.
  engine::Coroutine AddToDeck(engine::Ref<engine::GameObject> x);

 private:
  /// Appends a clone of each record.
  void AppendClones(const std::vector<Property>& records);
  static inline engine::Ref<RunTypeManager> _instance;
};
