// Overworld_Structure: picking a structure up, following the cursor, the placement rules, and
// dropping it, putting it back, or returning it to the build bar.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/digital_cursor.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/sound_manager.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"
#include "town/overworld_z_positioner.h"
#include "town/town_pop_up.h"
#include "town_people/disable_water_tile.h"

using engine::Vector2;
using engine::Vector3;
using State = Overworld_Manager::State;
using Tag = GridObject::Tag;

namespace {

// DragStep adds up existedFor until it reaches 0.25 s, whether or not the structure is dragged.
// Before that no release, confirm or cancel is read, so the press that began a drag cannot also
// end it.
constexpr float kSettleTime = 0.25f;
constexpr float kMaxOffset = 4;

// A missing cursor counts as pointer style, so mouse and touch still work without one, while the
// key helpers below then answer false.
bool PointerStyle() { return !DigitalCursor::main || DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor; }
bool InputDown(std::string_view name) { return DigitalCursor::main && DigitalCursor::main->GetInputDown(name); }
bool InputHold(std::string_view name) { return DigitalCursor::main && DigitalCursor::main->GetInputHold(name); }
Vector3 CursorPosition() { return DigitalCursor::main ? DigitalCursor::main->transform().position() : Vector3{}; }
/// The screen point of the held pointer: the mouse while its left button is held, else a finger
/// on the screen (a phone has no mouse button to hold).
std::optional<Vector2> HeldPointer() {
  if (engine::Input::GetMouseButton(0)) return engine::Input::mousePosition();
  if (engine::Input::touchCount() == 0) return std::nullopt;
  const engine::Touch& finger = engine::Input::GetTouch(0);
  if (finger.phase == engine::TouchPhase::Ended || finger.phase == engine::TouchPhase::Canceled) return std::nullopt;
  return finger.position;
}
/// Where the player takes hold of a structure: the pressed pointer itself (the town's cursor
/// only reaches it later in the frame), else the cursor.
Vector3 GripPoint() {
  engine::Camera* camera = engine::Camera::main();
  const std::optional<Vector2> pointer = HeldPointer();
  if (!PointerStyle() || !pointer || !camera) return CursorPosition();
  return camera->ScreenToWorldPoint({pointer->x, pointer->y, 0});
}
bool OverUI() { return DigitalCursor::main && DigitalCursor::main->OverUI(); }

bool InState(State state) { return Overworld_Manager::main && Overworld_Manager::main->IsState(state); }
void UpdateText() {
  if (Overworld_Manager::main) Overworld_Manager::main->UpdateText();
}

/// Another building's entrance.
bool IsEntrance(const GridObject& entry) { return entry.gameObject().tag == "BuildingEntrance"; }

/// The nearest bridge spot closer than a unit, or none.
engine::GameObject* BridgeSpotNear(Vector3 at) {
  return Overworld_Manager::main ? Overworld_Manager::main->GetClosestBridgeSpot(at.x, at.y) : nullptr;
}

}  // namespace

void Overworld_Structure::RaiseSortingOrder(int by) {
  // The true also takes in inactive children, so parts hidden now keep their order relative to the
  // rest when they are shown later.
  for (engine::SpriteRenderer* renderer : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    renderer->sortingOrder += by;
  }
}

// ---- picking up ----

void Overworld_Structure::StartDrag(bool ignoreMode) {
  // Only one structure is dragged at a time: while draggingStructure names one, every other start
  // is ignored. ignoreMode lifts the build mode test alone, not this one.
  if (draggingStructure || (!ignoreMode && !InState(State::NewBuildMode)) || isDragging) return;
  if (!isDraggable) {
    town::PopUpKey("gm81");
    return;
  }
  HideCard();
  // Lifting a bridge gives the water beneath it back; EndDrag switches that water off again
  // wherever the bridge lands.
  if (auto* bridge = GetComponent<DisableWaterTile>()) bridge->ReEnableTile();
  for (const auto& collider : collider2Ds) {
    if (collider) collider->SetEnabled(false);
  }
  // Undone by the -3 in EndDrag, so an order of 5 is 8 during the drag and 5 again after it. The
  // two numbers must change together.
  RaiseSortingOrder(3);
  ShowAsColor({0.5f, 0.5f, 0.5f, 1});
  // Read before the first move, because EndDrag puts a standing structure back here when its new
  // place is refused.
  startPosition = transform().position();
  const Vector3 cursor = GripPoint();
  // The grip relative to the structure's origin, which FollowCursor subtracts again so that the
  // structure does not jump. Gripped at (5, 3) with its origin at (4, 1), the offset is (1, 2),
  // and a cursor at (8, 6) puts it at (7, 4).
  offset = {cursor.x - startPosition.x, cursor.y - startPosition.y};
  // A far grip keeps its direction but is cut to 4 units: (6, 8) has length 10 and becomes (2.4,
  // 3.2).
  if (offset.magnitude() > kMaxOffset) offset = offset.normalized() * kMaxOffset;
  if (SoundManager::main) SoundManager::main->PlaySFX("pickup");
  isDragging = true;
  draggingStructure = this;
  UpdateText();
  if (Overworld_Manager::main) Overworld_Manager::main->isBuildingCameraMove = false;
  engine::Debug::Log("建筑是否跟随相机移动 false");
}

void Overworld_Structure::StartDragFromButton() {
  if (auto* animator = GetComponent<engine::Animator>()) {
    animator->SetEnabled(true);
    animator->Play("structureSpawnIn", 0, 0.2f);
  }
  // The list has to be rebuilt before StartDrag, which switches off exactly the colliders in it,
  // and EndDrag later goes through the same list.
  collider2Ds.clear();
  for (engine::Collider2D* collider : gameObject().GetComponentsInChildren<engine::Collider2D>(true)) {
    collider2Ds.emplace_back(collider);
  }
  StartDrag(true);
  // Marks the structure as new and unpaid. EndDrag then checks its cost, calls FirstBuild on
  // success, and sends it to the build bar on a bad drop, since it has no earlier place to return
  // to.
  startFromButton = true;
}

void Overworld_Structure::ClickedOn() {
  if (!OverUI() && InState(State::NewBuildMode)) StartDrag(false);
}

void Overworld_Structure::OnPressStart(const std::string& keyName, bool) {
  if (keyName == "confirm") ClickedOn();
}

void Overworld_Structure::OnColliderPressed() {
  if (PointerStyle()) ClickedOn();
}

// ---- the drag step ----

void Overworld_Structure::DragStep() {
  if (existedFor < kSettleTime) {
    existedFor += engine::Time::deltaTime();
  } else {
    // Set one call after the clock passes the limit. Going from 0.24 to 0.26 makes settled true in
    // that same call, but canConvertBack only in the next, so a mouse click is accepted one step
    // later than the confirm key.
    canConvertBack = true;
  }
  if (!isDragging) return;
  Overworld_Manager* town = Overworld_Manager::main;
  if (!town || !town->IsBuildingMode() || SingleUI::IsViewingPopUp()) {
    ForceRemoval();
    return;
  }
  // The town asks for this structure to be placed now, with no wait for the settle time. The
  // request is cleared before EndDrag, so a refused drop does not repeat it on the next frame.
  if (town->isPlacement && town->placementStructure == this) {
    town->isPlacement = false;
    town->isButtonToBuild = false;
    EndDrag();
    return;
  }
  const bool settled = existedFor >= kSettleTime;
  // There are two ways to carry a structure. A held one is dropped by letting go; a solid-click
  // one follows with nothing held and needs a new press to drop it.
  if (!isBuildingFromSolidClick) {
    // While isButtonToBuild is set, lifting the finger drops nothing: the structure stays where it
    // is until isPlacement asks for it above.
    if (settled && canConvertBack && !town->isButtonToBuild && !town->isPlacement) {
      const bool released = PointerStyle() && !HeldPointer();
      const bool padReleased = !PointerStyle() && !InputHold("confirm");
      // Cancel and leaving the build mode also go through EndDrag here, so the structure is
      // dropped under the usual rules where it stands, not sent back unconditionally.
      if (!town->IsState(State::NewBuildMode) || released || InputDown("cancel") || padReleased) {
        EndDrag();
        return;
      }
    }
  } else if (settled) {
    if (InputDown("confirm") || InputDown("interact") || (engine::Input::GetMouseButtonDown(0) && canConvertBack)) {
      EndDrag();
      return;
    }
    if (InputDown("cancel") || engine::Input::GetMouseButtonDown(1)) {
      isDragging = false;
      draggingStructure = {};
      UpdateText();
      ConvertToBuildingButton(false);
      return;
    }
  }
  if (canBeRotated && (engine::Input::GetKeyDown(engine::KeyCode::R) || InputDown("rotateLeft") || InputDown("rotateRight"))) {
    Vector3 scale = transform().localScale();
    // Turning is a mirror image: flipping the sign of x twice restores the first facing.
    // MakeDuplicate copies the scale, so the next copy faces the same way.
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
  }
  FollowCursor();
}

void Overworld_Structure::FollowCursor() {
  Overworld_Manager* town = Overworld_Manager::main;
  Vector2 target;
  if (town && town->isButtonToBuild) {
    engine::Camera* camera = engine::Camera::main();
    // A finger leaves the town's cursor where it was when it goes down on a button: the button
    // under the finger is asked of the finger itself.
    const std::optional<Vector2> pointer = HeldPointer();
    // In this mode the structure moves only while a pointer is held clear of the interface.
    // Otherwise it keeps its last place and tint, so pressing a button does not drag it under that
    // button.
    if (!pointer || OverUI() || DigitalCursor::isOverButton(*pointer) || !camera) return;
    const Vector3 world = camera->ScreenToWorldPoint({pointer->x, pointer->y, 0});
    target = {world.x, world.y};
  } else {
    const Vector3 cursor = CursorPosition();
    target = Vector2{cursor.x, cursor.y} - offset;
  }
  auto moveTo = [this](Vector2 at) {
    transform().SetPosition(zPositioner ? zPositioner->GetZPosition({at.x, at.y, 0}) : Vector3{at.x, at.y, at.y});
  };
  moveTo(target);
  // Taken before the bridge spot and the grid move the structure, because the spot is looked up
  // from it and it is restored below when snapToGrid is off.
  const Vector3 reached = transform().position();
  // A bridge takes the spot nearest to where the pointer led it, not to the cell it snapped to:
  // a snapped cell lies a whole unit from the spot beside it, so it would never reach one.
  engine::GameObject* bridgeSpot = structureLayer == StructureLayer::Bridge ? BridgeSpotNear(reached) : nullptr;
  if (bridgeSpot) moveTo(Vector2(bridgeSpot->transform().position()));
  GetGridObject();
  for (const auto& entry : gridObjects) {
    if (entry) entry->SnapToGrid();
  }
  if (structureLayer != StructureLayer::Bridge && doorGridObject) doorGridObject->SnapToGrid();
  if (Singleton::Instance && !Singleton::Instance->snapToGrid) transform().SetPosition(reached);
  // This test runs on each step of the drag, so its messages are muted; grey means the structure
  // may be dropped, red that it may not.
  ShowAsColor(IsValidPlacement(false, bridgeSpot) ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 0, 0, 1});
}

// ---- dropping ----

void Overworld_Structure::EndDrag() {
  engine::Debug::Log("Overworld_Structure建筑停止拖动");
  if (!isDragging) return;
  if (Overworld_Manager::main) Overworld_Manager::main->isBuildingCameraMove = true;
  if (startFromButton && !Overworld_ResourceManager::HasEnoughResources(CalculateCosts(0), -1)) {
    town::PopUpKey("gm35");
    RefuseDrop();
    return;
  }
  engine::GameObject* bridgeSpot = BridgeSpotNear(transform().position());
  if (!IsValidPlacement(true, bridgeSpot)) {
    if (startFromButton) {
      RefuseDrop();
      return;
    }
    if (isBuildingFromSolidClick) return;
    transform().SetPosition(startPosition);
  }
  RaiseSortingOrder(-3);
  for (const auto& collider : collider2Ds) {
    // Circle colliders are left off here, although StartDrag switched off every collider in the
    // list.
    if (collider && !dynamic_cast<engine::CircleCollider2D*>(collider.get())) collider->SetEnabled(true);
  }
  isDragging = false;
  // Must be cleared before MakeDuplicate below: the copy's StartDrag returns at once while another
  // structure is still named here.
  draggingStructure = {};
  UpdateText();
  AddToGrid();
  ShowAsColor({1, 1, 1, 1});
  // Solid-click building goes on in a chain: the placed structure leaves the mode and a fresh copy
  // takes over the cursor. A one-of-a-kind structure ends the chain. The steps after this block
  // still concern the placed structure, not the copy.
  if (isBuildingFromSolidClick) {
    isBuildingFromSolidClick = false;
    if (oneOfAKind) {
      if (Overworld_Manager::main) Overworld_Manager::main->ReturnToBuildMode();
    } else {
      MakeDuplicate();
    }
  }
  if (auto* bridge = GetComponent<DisableWaterTile>()) bridge->DisableTile();
  CreatePlacementParticles();
  PlayPlacementEffects();
  if (startFromButton) FirstBuild(0);
  if (Overworld_Manager::main) Overworld_Manager::main->UpdateMap();
}

void Overworld_Structure::RefuseDrop() {
  if (isBuildingFromSolidClick) return;  // keeps following the cursor
  draggingStructure = {};
  isDragging = false;
  UpdateText();
  ConvertToBuildingButton(false);  // nothing was paid, so nothing is refunded
}

// ---- placement rules ----

bool Overworld_Structure::IsValidPlacement(bool showMessage, engine::GameObject* bridgeSpot) {
  // A bridge needs a spot and must then pass OpenSpace as well; for other structures the spot is
  // ignored.
  if (structureLayer != StructureLayer::Bridge || bridgeSpot) return OpenSpace(showMessage);
  if (showMessage) town::Refuse("gm83");
  return false;
}

// Tests the bounds, the covered cells, the door's cells and the edge condition in that order. The
// first rule that fails decides the message, so reordering them changes what the player is told.
bool Overworld_Structure::OpenSpace(bool showMessage) {
  auto refuse = [showMessage](std::string_view key) {
    if (showMessage) town::Refuse(key);
    return false;
  };
  if (IsOutOfBOunds()) return refuse("gm36e");
  GetGridObject();
  // With no grid entries there is nothing to compare, so the door and edge rules are passed over
  // too.
  if (gridObjects.empty()) return true;
  // Entries belonging to this structure must not count, or it would block itself: its door, its
  // grid entries, anything on its own object, and anything below it in the hierarchy.
  auto ownEntry = [this](GridObject* entry) {
    if (entry == doorGridObject.get()) return true;
    if (std::any_of(gridObjects.begin(), gridObjects.end(), [entry](const auto& own) { return own.get() == entry; }))
      return true;
    for (engine::Transform* t = entry->transform().parent(); t; t = t->parent()) {
      if (t == &transform()) return true;
    }
    return &entry->gameObject() == &gameObject();
  };
  const bool bridge = structureLayer == StructureLayer::Bridge;
  for (GridObject* entry : GridObject::GetItemsAtPosition(Cells())) {
    if (!entry || ownEntry(entry)) continue;
    if (entry->tagType == Tag::Boundry) return refuse("gm36e");
    if (entry->type == GridObject::Type::item) {
      if (IsEntrance(*entry)) return refuse("gm36c");
      return refuse("gm36a");
    }
    // Of the ground kinds only water refuses a structure, and not a bridge; a path may be built
    // over.
    if (entry->type == GridObject::Type::grid && entry->tagType == Tag::water && !bridge) return refuse("gm36b");
  }
  if (doorGridObject) {
    // The door's cells must be free as well, even outside the structure's own cells. Any foreign
    // item or, except for bridges, water there gives the blocked entrance message.
    for (GridObject* entry : GridObject::GetItemsAtPosition(doorGridObject->gridPositions)) {
      if (!entry || ownEntry(entry)) continue;
      if ((entry->type == GridObject::Type::grid && entry->tagType == Tag::water && !bridge) ||
          entry->type == GridObject::Type::item) {
        return refuse("gm36c");
      }
    }
  }
  if (std::find(placementConditions.begin(), placementConditions.end(), PlacementCondition::MustBeNearEdge) !=
      placementConditions.end()) {
    const Vector3 at = transform().position();
    // With no direction and no distance the cast is an overlap test around the origin: a boundary
    // reaching within 2.5 units counts, one 3 units away does not. "Path Boundry" objects are left
    // out by name.
    const auto hits = engine::Physics2D::CircleCastAll({at.x, at.y}, 2.5f, {0, 0}, 0);
    const bool nearEdge = std::any_of(hits.begin(), hits.end(), [](const engine::RaycastHit2D& hit) {
      return hit.collider->gameObject().tag == "Boundry" && hit.collider->gameObject().name != "Path Boundry";
    });
    if (!nearEdge) return refuse("gm36d");
  }
  return true;
}

// ---- copies and the build bar ----

void Overworld_Structure::MakeDuplicate() {
  if (oneOfAKind || !Overworld_BuildingManager::main) return;
  // The copy is made from the building registered under this object's name, not from this object,
  // so it carries none of the state of the structure just placed.
  engine::GameObject* source = Overworld_BuildingManager::main->GetBuilding(gameObject().name);
  if (!source) return;
  engine::GameObject* copy =
      engine::Instantiate(*source, transform().position(), transform().rotationZ(), transform().parent());
  copy->transform().SetLocalScale(transform().localScale());
  auto* structure = copy->GetComponent<Overworld_Structure>();
  if (!structure) return;
  structure->StartDragFromButton();
  structure->isBuildingFromSolidClick = true;
  // Has to follow StartDragFromButton, which works out an offset from the grip. Zero puts the
  // copy's origin right on the cursor.
  structure->offset = {0, 0};
}

void Overworld_Structure::EndBuildingFromSolidClick() {
  isDragging = false;
  draggingStructure = {};
  UpdateText();
  ConvertToBuildingButton(false);
}

void Overworld_Structure::EndCursorBuilding() {
  // Loops over a copy of the list, so the loop stays valid if converting a structure takes it out
  // of structures.
  for (Overworld_Structure* structure : std::vector(structures)) {
    if (structure->isDragging) structure->EndBuildingFromSolidClick();
  }
}

void Overworld_Structure::RemoveDraggingBuilding() {
  const auto dragged = std::find_if(structures.begin(), structures.end(),
                                    [](const Overworld_Structure* structure) { return structure->isDragging; });
  if (dragged == structures.end()) return;
  // Putting it back into the build bar refunds it once when it was standing; an unpaid new
  // structure is refunded nothing. No second refund follows.
  Overworld_Structure* structure = *dragged;
  // The drag is ended first, so the structure no longer counts as dragged while it is converted
  // and destroyed.
  structure->isDragging = false;
  if (draggingStructure == structure) draggingStructure = {};
  structure->ConvertToBuildingButton(false);
  engine::Destroy(&structure->gameObject());
}
