// Overworld_Manager: the states, start-up, the map update and the per-frame step with its
// destroy and build steps.
#include "town/overworld_manager.h"

#include <algorithm>
#include <cmath>

#include "core/digital_cursor.h"
#include "core/pixel_zoomer.h"
#include "core/single_ui.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/input/input_system.h"
#include "platform/pathfinding/path_finder.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_system.h"
#include "presentation/sound_manager.h"
#include "saves/achievement_abstractor.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_button.h"
#include "town/overworld_resource_manager.h"
#include "town/overworld_structure.h"
#include "town/overworld_tile_manager.h"
#include "town/raid_manager.h"
#include "town/splash_particles.h"
#include "town/town_pop_up.h"
#include "town_people/follow_object_camera.h"
#include "town_people/disable_water_tile.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_interactive_object.h"
#include "town_people/arrow_tutorial_manager.h"

using engine::Vector2;
using engine::Vector3;
using Marker = MetaProgressSaveManager::Marker;
using ResourceType = Overworld_ResourceManager::ResourceType;
using Tag = GridObject::Tag;

namespace {

bool HasMarker(Marker marker) {
  // Without a save manager every marker reads as unset, so BuildStep, for one, keeps to the river
  // areas.
  return MetaProgressSaveManager::main && MetaProgressSaveManager::main->HasMetaProgressMarker(marker);
}
void AddMarker(Marker marker) {
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->AddMetaProgressMarker(marker);
}
Overworld_ResourceManager::Resources* Store() { return Overworld_ResourceManager::Store(); }

void SetZoom(float factor) {
  if (PixelZoomer::main) PixelZoomer::main->SetResolution(factor);
}

bool LockedConversation() {
  return Overworld_ConversationManager::main && Overworld_ConversationManager::main->InLockedConversation();
}

/// The structure that owns a cell-index entry (its object or a parent).
Overworld_Structure* OwnerOf(GridObject& entry) { return entry.GetComponentInParent<Overworld_Structure>(); }

}  // namespace

// ---- states ----

void Overworld_Manager::SetState(State newState) {
  // Runs on every call, even when the new state equals the current one, so each call halts the
  // avatar.
  if (Overworld_Dadod::main) Overworld_Dadod::main->StopMoving();
  if (IsBuildState(newState)) {
    SetButtonsForBuildMode(true);
    SetZoom(0.75f);
    UpdateText(newState);
    if (Overworld_ResourceManager::main) Overworld_ResourceManager::main->ShowAllGainPanels();
  } else {
    SetButtonsForBuildMode(false);
    // During a locked conversation the zoom is left as it is.
    if (!LockedConversation()) SetZoom(1);
    if (Overworld_ResourceManager::main) Overworld_ResourceManager::main->HideAllGainPanels();
  }
  overworldState = newState;
  // Update does nothing until this time has run out, and the flag below then costs it one more
  // pass. The press that chose the state is therefore not also taken as a press to build or
  // destroy.
  timeOutToMove = kStateTimeOut;
  changingOverworldState = true;
}

void Overworld_Manager::EnterNewBuildMode() {
  // Works as a toggle: a second call leaves build mode for walking.
  if (IsState(State::NewBuildMode)) {
    DisablePreview();
    SetState(State::MOVING);
  } else {
    SetState(State::NewBuildMode);
  }
}

void Overworld_Manager::ReturnToBuildMode() {
  ClearResourceDisplayPanel();
  DisablePreview();
  // Setting the state again would restart its time-out, so a repeated call while already in build
  // mode skips it.
  if (!IsState(State::NewBuildMode)) SetState(State::NewBuildMode);
}

void Overworld_Manager::DestroyMode() {
  DisablePreview();
  if (previewObject) previewObject->SetActive(true);
  SetState(State::DESTROYING);
}

void Overworld_Manager::GetButton(engine::GameObject& structureTemplate) {
  if (previewObject) SetPreviewToObject(*previewObject, structureTemplate);
  SetState(State::BUILDING);
}

void Overworld_Manager::GetButton(const engine::TilePtr& tile) {
  // Drops the offset left by an earlier structure; a tile lies on the cell itself.
  previewSpriteOffset = {};
  if (previewObject) SetPreviewToObject(*previewObject, tile);
  SetState(State::BUILDING);
}

void Overworld_Manager::RememberOverworldButton(Overworld_Button* button) { button_currentlyBuilding = button; }

void Overworld_Manager::StartInteraction(Overworld_InteractiveObject* target) { currentTargetForInteraction = target; }

void Overworld_Manager::EndInteraction() {
  // Update calls this on every pass without a pop-up or a running time-out. Without this test each
  // of those passes would force MOVING, and no build state could last.
  if (!currentTargetForInteraction) return;
  currentTargetForInteraction->EndInteraction();
  currentTargetForInteraction = {};
  SetState(State::MOVING);
  DisablePreview();
}

void Overworld_Manager::MakeReferences() {
  // The parent is looked up by tag once and then kept; later calls return here.
  if (buildingsParent) return;
  if (engine::GameObject* buildings = engine::GameObject::FindWithTag("Buildings")) buildingsParent = &buildings->transform();
}

void Overworld_Manager::EnableRunButton() {
  // A button already shown returns early, so the tutorial arrow points only when the button
  // appears.
  if (!newRunButton || newRunButton->activeSelf()) return;
  newRunButton->SetActive(true);
  if (ArrowTutorialManager::instance) ArrowTutorialManager::instance->PointArrow(newRunButton->GetComponent<engine::RectTransform>());
}

void Overworld_Manager::ClearAllDraggingBuildings() { Overworld_Structure::RemoveDraggingBuilding(); }

bool Overworld_Manager::AttemptBuild() {
  const DigitalCursor* cursor = DigitalCursor::main;
  // A finger going down presses as the mouse's left button does: the engine keeps fingers as
  // fingers, and a phone has no mouse.
  const bool fingerDown = engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
  const bool pressed = engine::Input::GetMouseButtonDown(0) || fingerDown || (cursor && cursor->GetInputDown("confirm"));
  // A press over the interface doesn't count, so clicking a menu button never builds or destroys
  // beneath it. Without a cursor object there is nothing to ask, and the press counts.
  return pressed && (!cursor || cursor->NoUIElements());
}

// ---- start-up and the map update ----

void Overworld_Manager::Awake() {
  // Set before the save manager is tested, so the town can be reached even without a save.
  main = this;
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return;
  meta->ConsiderAdditionalMarkers();
  // The raid lasts from the ready marker until the player has gone back to the dungeon after it.
  // Enabling the raid manager here also makes Start choose the raid song.
  if (meta->HasMetaProgressMarker(Marker::readyForRaid) && !meta->HasMetaProgressMarker(Marker::returnedToDungeonAfterRaid)) {
    meta->AddMetaProgressMarker(Marker::townRaided);
    meta->AddMetaProgressMarker(Marker::unlockedElites);
    if (raidManager) raidManager->SetEnabled(true);
    if (newRunButton) newRunButton->SetActive(false);
  }
}

void Overworld_Manager::OnDestroy() {
  // Another instance may have registered itself in the meantime; only the registered one clears
  // the pointer.
  if (main == this) main = nullptr;
}

void Overworld_Manager::Start() {
  if (doubleClickBuildLabel) doubleClickBuildLabel->SetActive(false);
  if (previewObject) previewObjectGridObject = previewObject->GetComponent<GridObject>();
  SetButtonsForBuildMode(false);
  SetCheatButtonText();
  // The search includes inactive children, so the renderer is found even while the preview is
  // hidden.
  if (previewObject) previewSpriteRenderer = previewObject->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (SoundManager::main) {
    const bool raid = raidManager && raidManager->enabled();
    SoundManager::main->PlayOrContinueSong(raid ? "knw_game_town_raid" : "TownMusic", raid ? 0.0f : 100.0f);
  }
  AddMarker(Marker::backpackCollected);
  // The way to a new run stays hidden until a first building stands; PlaceStructure sets that
  // marker.
  if (newRunButton && !HasMarker(Marker::firstBuildingBuilt)) newRunButton->SetActive(false);
  MakeReferences();
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->RemoveTemporaryMarkers();
  UpdateMap();
}

void Overworld_Manager::UpdateMap() {
  // One update runs at a time, and calls made meanwhile start nothing. The routine clears its own
  // handle as its last step, which lets the next call through.
  if (UpdateMapRoutine) return;
  UpdateMapRoutine = StartCoroutine(UpdateMap2());
}

engine::Coroutine Overworld_Manager::UpdateMap2() {
  // Callers have often just created or removed objects. Waiting for a physics step and a new frame
  // lets those changes take effect before the path graph is scanned.
  co_await engine::WaitForFixedUpdate();
  co_await engine::NextFrame();
  // The scan is spread over frames, and a path finder assigned to this object takes precedence
  // over the active one.
  if (engine::PathFinder* finder = astarPath ? astarPath.get() : engine::PathFinder::active()) {
    engine::PathFinder::ScanProgress scan = finder->ScanAsync();
    while (scan.MoveNext()) co_await engine::NextFrame();
  }
  // Also waits out a scan that something else started. The finder is fetched anew on every pass
  // because it may vanish between frames; having none ends the loop.
  for (bool scanning = true; scanning;) {
    engine::PathFinder* finder = astarPath ? astarPath.get() : engine::PathFinder::active();
    scanning = finder && finder->isScanning();
    co_await engine::NextFrame();
  }
  co_await engine::WaitForFixedUpdate();
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    meta->CalculatePassiveGenerationRate();
    meta->CalculatePopulation();
  }
  for (const Overworld_Structure* structure : Overworld_Structure::structures) {
    // Matches any structure with "town" somewhere in its name, whatever the case: "TownHall"
    // counts, and so would "OldTownGate".
    if (engine::Text::ToLower(structure->gameObject().name).find("town") != std::string::npos) {
      AchievementAbstractor::Instance().ConsiderAchievement("BuiltTownHall");
    }
  }
  UpdateMapRoutine = {};
}

// ---- the per-frame step ----

void Overworld_Manager::UseAvatarCamera(bool avatar) {
  // The two followers are switched in opposition, so they don't both pull on the camera.
  if (followObjectCameraDadod) followObjectCameraDadod->SetEnabled(avatar);
  if (followObjectCameraCursor) followObjectCameraCursor->SetEnabled(!avatar);
}

void Overworld_Manager::PanCamera() {
  // Does what ReturnToBuildMode does. As this runs only in build states, cancelling a building or
  // a destruction goes back to the build menu, not to walking.
  if (DigitalCursor::main && DigitalCursor::main->GetInputDown("cancel")) {
    ClearResourceDisplayPanel();
    DisablePreview();
    if (!IsState(State::NewBuildMode)) SetState(State::NewBuildMode);
  }
  using engine::KeyCode;
  using engine::Input::GetKey;
  Vector2 direction{0, 0};
  if (GetKey(KeyCode::W) || GetKey(KeyCode::UpArrow)) direction += {0, 1};
  if (GetKey(KeyCode::S) || GetKey(KeyCode::DownArrow)) direction += {0, -1};
  if (GetKey(KeyCode::A) || GetKey(KeyCode::LeftArrow)) direction += {-1, 0};
  if (GetKey(KeyCode::D) || GetKey(KeyCode::RightArrow)) direction += {1, 0};
  if (engine::Input::touchCount() > 0) {
    const Vector2 touch = engine::Input::GetTouch(0).position;
    const engine::Vector2Int screen = engine::UiSystem::screenSize();
    const float w = float(screen.x), h = float(screen.y);
    // Touching the outer tenth of the screen pans that way. On a screen 1000 wide, x from 0 to 100
    // pans left and from 900 to 1000 right; a corner meets two conditions and pans diagonally.
    if (touch.x >= 0 && touch.x <= 0.1f * w) direction += {-1, 0};
    if (touch.x >= w - 0.1f * w && touch.x <= w) direction += {1, 0};
    if (touch.y >= 0 && touch.y <= 0.1f * h) direction += {0, -1};
    if (touch.y >= h - 0.1f * h && touch.y <= h) direction += {0, 1};
  }
  // Opposite keys cancel out to zero and leave the camera still.
  if (direction.sqrMagnitude() < 1e-10f) return;
  const float length = direction.magnitude();
  // Brought to length 1 so that a diagonal is no faster: (1, 1) becomes about (0.71, 0.71).
  direction = length > 1e-5f ? direction / length : Vector2{0, 0};
  if (engine::Camera* camera = engine::Camera::main()) {
    const Vector3 at = camera->transform().position();
    const float step = kPanSpeed * engine::Time::deltaTime();
    camera->transform().SetPosition({at.x + direction.x * step, at.y + direction.y * step, at.z});
  }
}

// One frame of the town. A running time-out ends the frame early; otherwise the camera pans, the
// preview goes to the cursor, and the current state picks the camera's target and its step. A
// state change made on the way, by EndInteraction or PanCamera, raises the flag tested below, so
// the new state's step doesn't run in the same frame.
void Overworld_Manager::Update() {
  if (SingleUI::IsViewingPopUp()) {
    // An open pop-up keeps the timer filled, so 0.2 seconds must pass after it closes before the
    // town reacts. Only then does the branch below end the interaction.
    timeOutToMove = 0.2f;
  } else if (timeOutToMove > 0) {
    timeOutToMove -= engine::Time::deltaTime();
    return;
  } else {
    EndInteraction();
  }
  if (!changingOverworldState && IsBuildState(overworldState)) PanCamera();
  const Vector3 cursor = DigitalCursor::main ? DigitalCursor::main->transform().position() : Vector3{};
  // Puts the preview back on the raw cursor position each frame; the steps below snap it afresh,
  // so their offsets never add up.
  if (previewObject) previewObject->transform().SetPosition(cursor);
  const Vector3 cell = AlignToGrid(cursor);
  const Vector2 snapped{cell.x, cell.y};
  if ((snapped - lastRoundPosition).sqrMagnitude() >= 1e-10f) lastRoundPosition = snapped;
  if (changingOverworldState) {
    changingOverworldState = false;
    return;
  }
  if (overworldState == State::INMENU) {
    UseAvatarCamera(true);
    // The menu state lasts only while the cursor has an interface object selected; losing it
    // returns to walking.
    if (!DigitalCursor::main || !DigitalCursor::main->UIObjectSelected) {
      DisablePreview();
      SetState(State::MOVING);
    }
  }
  switch (overworldState) {
    case State::NewBuildMode: UseAvatarCamera(false); return;
    case State::DESTROYING:
      UseAvatarCamera(false);
      DestroyStep(cursor, cell);
      return;
    case State::BUILDING:
      UseAvatarCamera(false);
      BuildStep(cursor, cell);
      return;
    default: UseAvatarCamera(true); return;
  }
}

// Decides what lies under the cursor and shows it: a structure, which needs a short hover before a
// press destroys it; nothing that can be removed; or a laid tile, which goes at the first press
// and is refunded.
void Overworld_Manager::DestroyStep(Vector3 cursor, Vector3 cell) {
  if (DigitalCursor::main && DigitalCursor::main->OverUI()) {
    DisablePreview();
    return;
  }
  if (CheckForBoundry()) {
    // Parks the preview far away instead of hiding it, keeping its depth; a press out here is
    // refused with a message.
    if (previewObject) previewObject->transform().SetPosition({-999, -999, previewObject->transform().position().z});
    if (AttemptBuild()) town::Refuse("gm70");
    return;
  }
  std::vector<GridObject*> here = GridObject::GetItemsAtPosition(Vector2{cell.x, cell.y});
  std::vector<GridObject*> items = GridObject::FilterByType(here, GridObject::Type::item);
  const std::vector<GridObject*> ground = GridObject::FilterByType(here, GridObject::Type::grid);
  // Entrances are dropped first, so the fallback below can't choose one as the target.
  std::erase_if(items, [](const GridObject* entry) { return entry->tagType == Tag::entrance; });
  GridObject* target = nullptr;
  for (GridObject* entry : items) {
    // These kinds are taken even where a tile lies beneath them. Any other item becomes the target
    // only where there is no ground entry, so over ground the tile is chosen instead.
    if (entry->tagType == Tag::blocksPath || entry->tagType == Tag::decoration || entry->tagType == Tag::bridge) {
      target = entry;
      break;
    }
  }
  if (!target && ground.empty() && !items.empty()) target = items.front();
  if (target) {
    Overworld_Structure* structure = OwnerOf(*target);
    if (!structure) return;
    const bool flat = engine::Text::ToLower(structure->gameObject().name).find("rubble") != std::string::npos ||
                      !structure->increasesCost;
    // Mirrors the price in PlaceStructure. With two standing, the third is priced as copy 3; once
    // it stands, the count is 3 and the amount shown for destroying uses 3 again. Rubble and
    // structures without rising costs use 1.
    const int copy = flat ? 1 : int(Overworld_Structure::StructuresOfType(*structure).size());
    const auto refund = Overworld_ResourceManager::MultiplyResourceCosts(structure->costs, copy);
    if (previewObject) {
      previewObject->SetActive(true);
      previewObject->transform().SetPosition(structure->transform().position());
    }
    SetupResourceDisplayPanel(refund, &structure->gameObject(), structure->necessaryPopulationToDestroy);
    if (previewObject) SetPreviewToObject(*previewObject, structure->gameObject());
    if (previewSpriteRenderer) previewSpriteRenderer->color = {1, 0, 0, 1};
    // Moving straight to another structure starts the hover time again, so time spent on one
    // doesn't count for the next.
    if (selectedStructure && selectedStructure != structure) destoryTimer = 0;
    selectedStructure = structure;
    destoryTimer += engine::Time::deltaTime();
    // A press counts only after more than 0.1 seconds of hovering. At 0.016 seconds a frame the
    // total is 0.096 after six frames and 0.112 after seven, so the seventh is the first to accept
    // it.
    if (destoryTimer > 0.1f) {
      if (doubleClickBuildLabel) doubleClickBuildLabel->SetActive(true);
      if (constructionIndicatorText && constructionIndicatorText->transform().parent()) {
        constructionIndicatorText->transform().parent()->gameObject().SetActive(false);
      }
      if (AttemptBuild()) {
        // Needs are passed as negative changes, hence the minus sign. When the population doesn't
        // suffice, the structure stays and the player gets a message.
        if (!Overworld_ResourceManager::HasEnoughResources(ResourceType::Population,
                                                          -structure->necessaryPopulationToDestroy)) {
          town::Refuse("gm92");
          return;
        }
        structure->NaturalDelete();
      }
    }
  } else if (ground.empty() || ground.front()->tagType == Tag::water) {
    ClearResourceDisplayPanel();
    if (doubleClickBuildLabel) doubleClickBuildLabel->SetActive(false);
    if (constructionIndicatorText && constructionIndicatorText->transform().parent()) {
      constructionIndicatorText->transform().parent()->gameObject().SetActive(true);
    }
    if (previewObject) previewObject->SetActive(false);
    destoryTimer = 0;
  } else {
    ClearResourceDisplayPanel();
    if (previewObject) {
      previewObject->SetActive(true);
      previewObject->transform().SetPosition(cell);
    }
    if (previewSpriteRenderer) previewSpriteRenderer->sprite = destroyingSprite;
    if (AttemptBuild() && Overworld_TileManager::main && previewObject) {
      const Vector3 at = previewObject->transform().position();
      engine::SpritePtr shown;
      // The sprite is read before the tile is removed, because the splash below still needs the
      // picture of what stood there.
      Overworld_TileManager::main->GetTileAtPosition(at, shown);
      if (Overworld_ResourceManager::Resources* store = Store()) {
        Overworld_ResourceManager::ChangeResourceAmountBy(*store, ResourceType::BuildingMaterial, kTileRefund);
      }
      SplashParticles::CopySpriteAndMoveToPosition(nullptr, shown, {at.x, at.y}, 300, SplashParticles::Type::Create);
      Overworld_TileManager::main->RemoveTileAtPosition(at);
      // The ground has changed, so the path graph has to be scanned again.
      UpdateMap();
    }
  }
  (void)cursor;
  lastRoundedPosition = {cell.x, cell.y};
}

bool Overworld_Manager::InRiverAreas(Vector3 at) const {
  // With any corner missing there is no area to test against, and every position is allowed.
  if (!areaLeftOfRiver1 || !areaLeftOfRiver2 || !areaLeftOfRiver3 || !areaLeftOfRiver4) return true;
  const Vector3 a1 = areaLeftOfRiver1->position(), a2 = areaLeftOfRiver2->position();
  const Vector3 a3 = areaLeftOfRiver3->position(), a4 = areaLeftOfRiver4->position();
  // The first corner is the upper left and the second the lower right, edges included. With
  // corners (0, 10) and (20, 0), the point (5, 5) lies inside and (5, 12) outside.
  const bool first = a1.x <= at.x && at.x <= a2.x && a2.y <= at.y && at.y <= a1.y;
  const bool second = a3.x <= at.x && at.x <= a4.x && a4.y <= at.y && at.y <= a3.y;
  return first || second;
}

// Snaps the preview, then tests the river areas and the boundary, and only then tries to place a
// structure or lay a tile. A failed test turns the preview red and answers a press with a refusal.
void Overworld_Manager::BuildStep(Vector3 cursor, Vector3 cell) {
  if (!previewObject) return;
  engine::Transform& preview = previewObject->transform();
  if (overworld_Structure_currentlyBuilding) preview.SetPosition(AlignToGrid(preview.position()) + previewSpriteOffset);
  if (tile_currentlyBuilding) preview.SetPosition(AlignToGrid(preview.position()));
  engine::GameObject* bridgeSpot = nullptr;
  if (overworld_Structure_currentlyBuilding &&
      overworld_Structure_currentlyBuilding->structureLayer == Overworld_Structure::StructureLayer::Bridge) {
    // Only spots nearer to the cursor than 2.5 count, and each hit lowers the limit: with spots at
    // 2.0 and 1.2 the second wins, while one at exactly 2.5 is ignored.
    float nearest = 2.5f;
    if (bridgeSpotsParent) {
      for (engine::Transform* spot : bridgeSpotsParent->children()) {
        const float distance = Vector2::Distance(Vector2(spot->position()), Vector2(cursor));
        if (distance < nearest) {
          nearest = distance;
          bridgeSpot = &spot->gameObject();
        }
      }
    }
    if (bridgeSpot) {
      const Vector3 spot = bridgeSpot->transform().position();
      preview.SetPosition({spot.x, spot.y, preview.position().z});
    } else {
      SetToRed();
    }
  }
  if (!HasMarker(Marker::unlockedBridges) && !InRiverAreas(preview.position())) {
    if (AttemptBuild()) town::Refuse("gm36");
    SetToRed();
    return;
  }
  // Takes away the red left by an earlier frame; the checks that follow colour the preview again
  // if they fail.
  SetToNormal();
  if (CheckForBoundry()) {
    if (AttemptBuild()) town::Refuse("gm36");
    SetToRed();
    return;
  }
  // A false result means that placing has left the building state, so nothing more may be done
  // with the preview in this frame.
  if (overworld_Structure_currentlyBuilding && !PlaceStructure(bridgeSpot)) return;
  if (tile_currentlyBuilding) LayTile(cell);
  lastRoundedPosition = {cell.x, cell.y};
}

// Returns true while building goes on, including after a bad spot or without a press, and false
// once it has switched back to the build menu.
bool Overworld_Manager::PlaceStructure(engine::GameObject* bridgeSpot) {
  Overworld_Structure& structure = *overworld_Structure_currentlyBuilding;
  if (previewStructureGridObject) previewStructureGridObject->SnapToGrid();
  if (!structure.IsValidPlacement(false, bridgeSpot)) {
    if (AttemptBuild()) town::Refuse("gm36");
    SetToRed();
    return true;
  }
  if (!AttemptBuild()) return true;
  // The copy about to be built is not standing yet, hence the 1 added: with two standing it is
  // priced as the third.
  const int copy = structure.increasesCost ? int(Overworld_Structure::StructuresOfType(structure).size()) + 1 : 1;
  if (!Overworld_ResourceManager::HasEnoughResources(Overworld_ResourceManager::MultiplyResourceCosts(structure.costs, copy),
                                                     -1)) {
    town::Refuse("gm35");
    // Too few resources end the placing altogether, unlike a bad spot, which lets the player go on
    // looking.
    DisablePreview();
    SetState(State::NewBuildMode);
    return false;
  }
  AddMarker(Marker::firstBuildingBuilt);
  MakeReferences();
  // The offset only shifts the preview, so it is taken off again. With cell (4, 2) and offset (0,
  // 0.5) the preview stands at (4, 2.5) and the building at (4, 2).
  engine::GameObject* made = engine::Instantiate(*objectToCreate, previewObject->transform().position() - previewSpriteOffset, 0,
                                                 buildingsParent.get());
  auto* built = made->GetComponent<Overworld_Structure>();
  built->FirstBuild(1);
  if (auto* bridge = made->GetComponent<DisableWaterTile>()) bridge->DisableTile();
  UpdateMap();
  // A one-of-a-kind structure can't be followed by another, so the mode ends here; other kinds
  // stay selected for the next copy.
  if (built->oneOfAKind) {
    DisablePreview();
    SetState(State::NewBuildMode);
    return false;
  }
  return true;
}

void Overworld_Manager::LayTile(Vector3 cell) {
  previewObject->transform().SetPosition({cell.x, cell.y, 0});
  // Water can't be paved: the preview turns red, and a press there is ignored without a message.
  if (tilemap && waterTile && tilemap->GetTile(tilemap->WorldToCell({cell.x, cell.y, 0})) == waterTile) {
    SetToRed();
    return;
  }
  if (!AttemptBuild()) return;
  if (!Overworld_ResourceManager::HasEnoughResources(ResourceType::BuildingMaterial, -kTileRefund)) {
    town::Refuse("gm35");
    SetState(State::NewBuildMode);
    return;
  }
  const Overworld_ResourceManager::Resources price =
      button_currentlyBuilding ? button_currentlyBuilding->resourceCosts : Overworld_ResourceManager::Resources{};
  Overworld_ResourceManager::Resources* store = Store();
  if (store) Overworld_ResourceManager::ChangeResourceAmountBy(*store, price, -1);
  Overworld_TileManager* tiles = Overworld_TileManager::main;
  const Vector3 at = previewObject->transform().position();
  engine::SpritePtr shown;
  // Has to look before the new tile is added, or it would find that one. Replacing an old tile
  // gives its refund back, so the player pays only the difference.
  if (tiles && tiles->GetTileAtPosition(at, shown) && store) {
    Overworld_ResourceManager::ChangeResourceAmountBy(*store, ResourceType::BuildingMaterial, kTileRefund);
  }
  if (tiles) tiles->AddTileAtPosition(at, tile_currentlyBuilding);
  if (SoundManager::main) SoundManager::main->PlaySFX("buildPath");
  SplashParticles::CopySpriteAndMoveToPosition(nullptr, previewSpriteRenderer ? previewSpriteRenderer->sprite : nullptr,
                                               {at.x, at.y}, 100, SplashParticles::Type::Create);
  UpdateMap();
  // Checks whether the same price can be paid once more. If not, laying ends right after this tile
  // and the player goes back to walking.
  if (!Overworld_ResourceManager::HasEnoughResources(price, -1)) {
    DisablePreview();
    SetState(State::MOVING);
  }
}
