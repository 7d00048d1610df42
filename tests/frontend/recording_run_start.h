/*
 * Stands in for the scene behind RunStartCalls, so that a test can compare the start sequence with
 * an exact list of text entries. Scene calls append their name, with an argument in brackets, to
 * one shared list in the order they arrive. Questions about properties and markers are answered
 * from two sets and leave no entry. A test fills the sets and the special rooms answer before the
 * start runs, and reads the list afterwards.
 */
#pragma once
// A run start that writes down every call the start sequence makes into the scene, in order, and
// answers its questions (run properties, progress markers, a hand-made floor) as the test sets.
#include <set>
#include <string>
#include <vector>

#include "dungeon/dungeon_enum_names.h"
#include "frontend/run_start_calls.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "run/run_property_type_names.h"

namespace frontend_test {

class RecordingRunStart : public RunStartCalls {
 public:
  std::vector<std::string> calls;
  std::set<Property> properties;
  std::set<Marker> markers;
  bool specialRooms = false;
  /// The starter item the new run makes.
  engine::Ref<engine::GameObject> starterItem;

  void AssignRunTypeFromSingleton() override { Note("AssignRunTypeFromSingleton"); }
  void StartNewRun() override {
    Note("StartNewRun");
    starterItem = engine::GameObject::Create("Red Tonic");
    // The component makes this an item like the scene's loose ones, so a test can see that
    // clearing those spares it.
    starterItem->AddComponent<Item2>();
  }
  bool HasRunProperty(Property property) override { return properties.contains(property); }
  void CreateNPC(Property property) override { Note("CreateNPC(" + std::string(EnumName(property)) + ")"); }
  bool HasMarker(Marker marker) override { return markers.contains(marker); }
  void ResetLastRun() override { Note("ResetLastRun"); }
  void SetCurrentFloor(Floor floor) override { Note("SetCurrentFloor(" + std::string(EnumName(floor)) + ")"); }
  void SetFloorNumber(int floor) override { Note("SetFloorNumber(" + std::to_string(floor) + ")"); }
  void ShowMap() override { Note("ShowMap"); }
  void MoveInventoryUpTop() override { Note("MoveInventoryUpTop"); }
  void SetFirstLevel() override { Note("SetFirstLevel"); }
  void SetLevelFromBeginning() override { Note("SetLevelFromBeginning"); }
  void MoveAllItems() override { Note("MoveAllItems"); }
  void ShowFadeOut() override { Note("ShowFadeOut"); }
  void PlaySongOnce(const std::string& song) override { Note("PlaySongOnce(" + song + ")"); }
  void ChooseAllRoomSprites() override { Note("ChooseAllRoomSprites"); }
  void SetAllEncounters() override { Note("SetAllEncounters"); }
  // Unlike the property and marker questions, this one is noted, so its place in the sequence is
  // checked as well as its answer.
  bool ConsiderSpecialRooms() override {
    Note("ConsiderSpecialRooms");
    return specialRooms;
  }
  // The note is part of the coroutine's body and is written when that body runs. The co_return is
  // what makes this a coroutine; it ends without waiting for a frame.
  engine::Coroutine PopulateMap() override {
    Note("PopulateMap");
    co_return;
  }
  void SpawnPlayer() override { Note("SpawnPlayer"); }
  void SpawnChambers() override { Note("SpawnChambers"); }
  void SpawnObjects() override { Note("SpawnObjects"); }
  void ChoseCharacter() override { Note("ChoseCharacter"); }
  void SetBagSize() override { Note("SetBagSize"); }
  void SpawnVuzi() override { Note("SpawnVuzi"); }
  void ResizeAllBackpacks() override { Note("ResizeAllBackpacks"); }
  engine::Coroutine LoadSave(int saveNumber) override {
    Note("LoadSave(" + std::to_string(saveNumber) + ")");
    co_return;
  }

 private:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace frontend_test
