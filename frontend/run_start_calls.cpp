// SceneRunStartCalls: the run start's calls, each passed on to the scene's manager of its kind.
#include "frontend/run_start_calls.h"

#include "backpack/level_up_manager.h"
#include "combat/player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"
#include "heroes/zodo.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"
#include "saves/save_manager.h"

// Forwards each call of the start sequence to a manager looked up at that moment, so no manager is
// stored here and one that appears between two calls is found by the second. Where the manager is
// missing, commands do nothing, questions answer false and coroutines end at once, so the sequence
// goes on. Some calls only start a coroutine, while `PopulateMap` and `LoadSave` last until theirs
// has finished.
void SceneRunStartCalls::AssignRunTypeFromSingleton() {
  if (RunTypeManager* runTypes = RunTypeManager::Find()) runTypes->AssignRunTypeFromSingleton();
}

void SceneRunStartCalls::StartNewRun() {
  if (RunTypeManager* runTypes = RunTypeManager::Find()) runTypes->StartNewRun();
}

// The lookup is static, so no manager is fetched first; only whether a property comes back counts,
// not its contents.
bool SceneRunStartCalls::HasRunProperty(Property property) { return RunTypeManager::CheckForRunProperty(property) != nullptr; }

void SceneRunStartCalls::CreateNPC(Property property) {
  if (RunTypeManager* runTypes = RunTypeManager::Find()) runTypes->CreateNPC(property);
}

// False means either that the marker is not set or that there is no meta progress manager; the
// caller cannot tell the two apart.
bool SceneRunStartCalls::HasMarker(Marker marker) {
  return MetaProgressSaveManager::main && MetaProgressSaveManager::main->HasMetaProgressMarker(marker);
}

void SceneRunStartCalls::ResetLastRun() {
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->ResetLastRun();
}

void SceneRunStartCalls::SetCurrentFloor(Floor floor) {
  // The floor kind is kept on the level and not on the game manager, so both must exist.
  if (GameManager::main && GameManager::main->dungeonLevel) GameManager::main->dungeonLevel->currentFloor = floor;
}

void SceneRunStartCalls::SetFloorNumber(int floor) {
  if (GameManager::main) GameManager::main->floor = floor;
}

void SceneRunStartCalls::ShowMap() {
  if (GameManager::main) GameManager::main->ShowMap(true);
}

void SceneRunStartCalls::MoveInventoryUpTop() {
  if (GameManager::main) GameManager::main->MoveInventoryUpTop();
}

void SceneRunStartCalls::SetFirstLevel() {
  if (GameManager::main) GameManager::main->SetFirstLevel();
}

void SceneRunStartCalls::SetLevelFromBeginning() {
  if (GameManager::main) GameManager::main->SetLevelFromBeginning();
}

void SceneRunStartCalls::MoveAllItems() {
  if (GameManager::main) GameManager::main->MoveAllItems();
}

void SceneRunStartCalls::ShowFadeOut() {
  // This class is no component and cannot run coroutines itself, so the game manager hosts the
  // fade. The call returns without waiting for it.
  if (GameManager* run = GameManager::main) run->StartCoroutine(run->ShowFadeOut());
}

void SceneRunStartCalls::PlaySongOnce(const std::string& song) {
  if (SoundManager::main) SoundManager::main->PlaySongSudden(song, 0, 0, false);
}

void SceneRunStartCalls::ChooseAllRoomSprites() { DungeonRoom::ChooseAllSprites(); }

void SceneRunStartCalls::SetAllEncounters() {
  if (DungeonSpawner::main) DungeonSpawner::main->SetAllEncounters();
}

// Without a spawner the answer is false, the same as when no hand-made layout was placed.
bool SceneRunStartCalls::ConsiderSpecialRooms() { return DungeonSpawner::main && DungeonSpawner::main->ConsiderSpecialRooms(); }

engine::Coroutine SceneRunStartCalls::PopulateMap() {
  DungeonSpawner* spawner = DungeonSpawner::main;
  if (!spawner) co_return;
  // Awaiting the inner coroutine is what makes the caller wait until the rooms are filled;
  // starting it alone would let the sequence run on too early.
  co_await spawner->StartCoroutine(spawner->SetAllRoomSpritesAndEncounters());
}

void SceneRunStartCalls::SpawnPlayer() {
  if (DungeonSpawner::main) DungeonSpawner::main->SpawnPlayer();
}

void SceneRunStartCalls::SpawnChambers() {
  // The handle is dropped, so a caller that needs the finished floor cannot learn from this call
  // when it is ready.
  if (DungeonSpawner* spawner = DungeonSpawner::main) spawner->StartCoroutine(spawner->SpawnChambers());
}

void SceneRunStartCalls::SpawnObjects() {
  if (Player::main) Player::main->SpawnObjects();
}

void SceneRunStartCalls::ChoseCharacter() {
  if (Player::main) Player::main->ChoseCharacter();
}

void SceneRunStartCalls::SetBagSize() {
  if (Player::main) Player::main->SetBagSize();
}

void SceneRunStartCalls::SpawnVuzi() {
  if (Zodo::main) Zodo::main->SpawnVuzi();
}

void SceneRunStartCalls::ResizeAllBackpacks() {
  if (LevelUpManager::main) LevelUpManager::main->ResizeAllBackpacks();
}

engine::Coroutine SceneRunStartCalls::LoadSave(int saveNumber) {
  SaveManager* saves = SaveManager::main;
  // Ending here counts as finished for the caller, though nothing was restored.
  if (!saves) co_return;
  co_await saves->StartCoroutine(saves->Load(saveNumber));
}
