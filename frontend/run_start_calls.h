#pragma once
// RunStartCalls: what the run's start sequence asks of the scene, call by call: the run types,
// meta progress, the run director, the floor spawner, the hero and the deck. The start sequence
// of TutorialManager speaks only through it, so the order of its calls can be followed and
// checked; SceneRunStartCalls passes each call on to the scene's own manager.
#include <string>

#include "dungeon/dungeon_level.h"
#include "platform/core/coroutine.h"
#include "run/run_type.h"
#include "saves/meta_progress_save_manager.h"

class RunStartCalls {
 public:
  using Property = RunType::RunProperty::Type;
  using Marker = MetaProgressSaveManager::Marker;
  using Floor = DungeonLevel::Floor;

  virtual ~RunStartCalls() = default;

  // ---- run types and meta progress ----
  virtual void AssignRunTypeFromSingleton() = 0;
  virtual void StartNewRun() = 0;
  [[nodiscard]] virtual bool HasRunProperty(Property property) = 0;
  /// Places the templates of the run property beside the hero.
  virtual void CreateNPC(Property property) = 0;
  [[nodiscard]] virtual bool HasMarker(Marker marker) = 0;
  virtual void ResetLastRun() = 0;

  // ---- the run director ----
  /// The kind of floor the run's level is on.
  virtual void SetCurrentFloor(Floor floor) = 0;
  virtual void SetFloorNumber(int floor) = 0;
  /// Brings the map forward, whatever would refuse it.
  virtual void ShowMap() = 0;
  virtual void MoveInventoryUpTop() = 0;
  virtual void SetFirstLevel() = 0;
  virtual void SetLevelFromBeginning() = 0;
  virtual void MoveAllItems() = 0;
  /// Starts the run's opening fade.
  virtual void ShowFadeOut() = 0;
  /// Plays the song at once, from its start, once.
  virtual void PlaySongOnce(const std::string& song) = 0;

  // ---- the floor ----
  virtual void ChooseAllRoomSprites() = 0;
  virtual void SetAllEncounters() = 0;
  /// The level's hand-made layout for this floor was placed.
  [[nodiscard]] virtual bool ConsiderSpecialRooms() = 0;
  /// Gives the rooms their pictures and events; ends when the spawner has.
  virtual engine::Coroutine PopulateMap() = 0;
  virtual void SpawnPlayer() = 0;
  /// Starts generating the floor, without waiting for it.
  virtual void SpawnChambers() = 0;

  // ---- the hero, the bag and the deck ----
  virtual void SpawnObjects() = 0;
  virtual void ChoseCharacter() = 0;
  virtual void SetBagSize() = 0;
  virtual void SpawnVuzi() = 0;
  virtual void ResizeAllBackpacks() = 0;

  // ---- the run save ----
  /// Restores the run saved under the number; ends when it is restored.
  virtual engine::Coroutine LoadSave(int saveNumber) = 0;
};

/// Every call goes to the scene's manager of that kind; a scene without one does nothing for it.
class SceneRunStartCalls final : public RunStartCalls {
 public:
  void AssignRunTypeFromSingleton() override;
  void StartNewRun() override;
  bool HasRunProperty(Property property) override;
  void CreateNPC(Property property) override;
  bool HasMarker(Marker marker) override;
  void ResetLastRun() override;
  void SetCurrentFloor(Floor floor) override;
  void SetFloorNumber(int floor) override;
  void ShowMap() override;
  void MoveInventoryUpTop() override;
  void SetFirstLevel() override;
  void SetLevelFromBeginning() override;
  void MoveAllItems() override;
  void ShowFadeOut() override;
  void PlaySongOnce(const std::string& song) override;
  void ChooseAllRoomSprites() override;
  void SetAllEncounters() override;
  bool ConsiderSpecialRooms() override;
  engine::Coroutine PopulateMap() override;
  void SpawnPlayer() override;
  void SpawnChambers() override;
  void SpawnObjects() override;
  void ChoseCharacter() override;
  void SetBagSize() override;
  void SpawnVuzi() override;
  void ResizeAllBackpacks() override;
  engine::Coroutine LoadSave(int saveNumber) override;
};
