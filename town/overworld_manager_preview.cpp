// Overworld_Manager: the build preview, the snapping rule and the placement checks.
#include <algorithm>
#include <limits>

#include "core/single_ui.h"
#include "platform/core/game_object.h"
#include "platform/core/numbers.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/sprite_renderer.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"
#include "town_people/circle_renderer.h"
#include "town_people/overworld_conversation_manager.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Puts a half-transparent likeness of a structure template or path tile on the cursor and answers
// whether it may stand where it is. The two SetPreviewToObject overloads fill the shared template
// fields and the preview renderer, and DisablePreview empties them again. The placement checks
// read those fields together with the position of previewObject, so the preview must be moved
// before a check is asked. The boundary, water and object checks cast resting boxes and look at
// tags or owning structures, while CheckForSpace asks the grid objects. Without a template on the
// cursor they use a one-unit box or answer without looking.
constexpr engine::Color kRed{1, 0, 0, 0.5f};

/// Every collider hit by a box at rest at that spot.
std::vector<engine::RaycastHit2D> BoxAt(Vector2 centre, Vector2 size) {
  // Angle, direction and distance are all zero, so nothing is swept: the hits are just the
  // colliders that overlap an upright box.
  return engine::Physics2D::BoxCastAll(centre, size, 0, {0, 0}, 0);
}

bool AnyTagged(const std::vector<engine::RaycastHit2D>& hits, const char* tag) {
  return std::any_of(hits.begin(), hits.end(),
                     [tag](const engine::RaycastHit2D& hit) { return hit.collider->gameObject().tag == tag; });
}

/// Each box collider cast at its own place; true at the first hit tagged `tag`.
bool CollidersHit(const std::vector<engine::Collider2D*>& colliders, const char* tag) {
  for (engine::Collider2D* collider : colliders) {
    auto* box = dynamic_cast<engine::BoxCollider2D*>(collider);
    // Null entries and colliders of another shape give no box and are passed over; a list without
    // boxes answers false.
    if (!box) continue;
    const Vector3 at = box->transform().position();
    // Position plus offset gives the centre: a box at (4, 2) with offset (0, 0.5) is tested around
    // (4, 2.5).
    if (AnyTagged(BoxAt(Vector2{at.x, at.y} + box->offset(), box->size()), tag)) return true;
  }
  return false;
}

}  // namespace

Vector3 Overworld_Manager::AlignToGrid(Vector3 p) {
  using engine::Numbers::RoundHalfEven;
  // Taking off a half, rounding and adding it back lands on a cell centre: 3.2 becomes 2.7, then
  // 3, then 3.5. A point exactly on a cell edge goes to either side by the even rule: 3.0 gives
  // 2.5, but 4.0 gives 4.5. z becomes a whole number instead.
  return {RoundHalfEven(p.x - 0.5f) + 0.5f, RoundHalfEven(p.y - 0.5f) + 0.5f, RoundHalfEven(p.z)};
}

// The template itself is remembered, not a copy. Its fields are set before the early return, so
// the placement checks work even for a template that has no sprite to show.
void Overworld_Manager::SetPreviewToObject(engine::GameObject& preview, engine::GameObject& structure) {
  objectToCreate = &structure;
  overworld_Structure_currentlyBuilding = structure.GetComponent<Overworld_Structure>();
  if (previewStructureCollider && overworld_Structure_currentlyBuilding &&
      overworld_Structure_currentlyBuilding->gridCollider) {
    // The preview's own collider takes over size, offset and local placement, so it covers the
    // same ground relative to its parent as the structure will.
    const engine::BoxCollider2D& footprint = *overworld_Structure_currentlyBuilding->gridCollider;
    previewStructureCollider->SetSize(footprint.size());
    previewStructureCollider->SetOffset(footprint.offset());
    previewStructureCollider->transform().SetLocalPosition(footprint.transform().localPosition());
    previewStructureCollider->transform().SetLocalScale(footprint.transform().localScale());
  }
  preview.SetActive(true);
  objectToCreateSpriteRenderer = structure.GetComponentInChildren<engine::SpriteRenderer>(true);
  // With a zero offset CastTemplate takes the preview's position as the template's origin; the
  // sprite's own shift goes into the renderer's local position below.
  previewSpriteOffset = {};
  const engine::SpriteRenderer* source = objectToCreateSpriteRenderer.get();
  if (!source || !previewSpriteRenderer) return;
  previewSpriteRenderer->sprite = source->sprite;
  previewSpriteRenderer->drawMode = source->drawMode;
  previewSpriteRenderer->size = source->size;
  previewSpriteRenderer->color = {source->color.r, source->color.g, source->color.b, 0.5f};
  // The scale with all parents folded in is used, because the preview renderer does not hang under
  // the template's parents.
  previewSpriteRenderer->transform().SetLocalScale(source->transform().lossyScale());
  previewSpriteRenderer->transform().SetLocalPosition(source->transform().localPosition());
}

void Overworld_Manager::SetPreviewToObject(engine::GameObject& preview, const engine::TilePtr& tile) {
  Overworld_Structure::EndCursorBuilding();
  tile_currentlyBuilding = tile;
  preview.SetActive(true);
  if (!previewSpriteRenderer || !tile) return;
  engine::TileData data;
  // Only the sprite is wanted, so the tile is asked at the zero cell of an empty tilemap; a tile
  // that looks at its neighbours finds none there.
  tile->GetTileData({}, engine::Tilemap{}, data);
  previewSpriteRenderer->sprite = data.sprite;
  previewSpriteRenderer->drawMode = engine::SpriteDrawMode::Sliced;
  // The sliced mode lets the size be set outright, so the sprite fills exactly one cell, or one
  // unit by one without a tilemap.
  const Vector3 cell = tilemap ? tilemap->cellSize() : Vector3{1, 1, 0};
  previewSpriteRenderer->size = {cell.x, cell.y};
  previewSpriteRenderer->color = {1, 1, 1, 0.5f};
  // Undoes the scale and shift that a structure preview may have left on the same renderer.
  previewSpriteRenderer->transform().SetLocalScale({1, 1, 1});
  previewSpriteRenderer->transform().SetLocalPosition({0, 0, 0});
}

void Overworld_Manager::DisablePreview() {
  Overworld_Structure::EndCursorBuilding();
  if (circleRenderer) {
    if (auto* circle = circleRenderer->GetComponent<CircleRenderer>()) circle->HideCircle();
  }
  // Once these are empty, the checks below take their no-template branches.
  objectToCreate = {};
  tile_currentlyBuilding = nullptr;
  overworld_Structure_currentlyBuilding = {};
  objectToCreateSpriteRenderer = {};
  if (previewSpriteRenderer) previewSpriteRenderer->sprite = nullptr;
  if (previewObject) previewObject->SetActive(false);
}

void Overworld_Manager::SetToRed() {
  if (previewSpriteRenderer) previewSpriteRenderer->color = kRed;
}

void Overworld_Manager::SetToNormal() {
  if (!previewSpriteRenderer) return;
  // The tint comes from the template's renderer, which SetToRed does not touch, so the red cannot
  // stick; with no template renderer it is white.
  const engine::Color normal = objectToCreateSpriteRenderer ? objectToCreateSpriteRenderer->color : engine::Color{1, 1, 1, 1};
  previewSpriteRenderer->color = {normal.r, normal.g, normal.b, 0.5f};
}

// Needs objectToCreate to be set, which the callers test first. A null tag turns the search into
// an object test, and the result is the object whose collider was hit, possibly a child of a
// structure.
engine::GameObject* Overworld_Manager::CastTemplate(const char* tag, bool skipEntrances) {
  const Vector3 at = previewObject ? previewObject->transform().position() - previewSpriteOffset : Vector3{};
  for (engine::BoxCollider2D* box : objectToCreate->GetComponentsInChildren<engine::BoxCollider2D>(true)) {
    Vector2 centre = Vector2{at.x, at.y} + box->offset();
    // A child's world position is read as its shift from the root, which holds while the template
    // stands at the origin: a child at (1, 0) with the preview at (5.5, 3.5) is cast around (6.5,
    // 3.5) plus its offset.
    if (&box->gameObject() != objectToCreate.get()) centre += Vector2(box->transform().position());
    for (const engine::RaycastHit2D& hit : BoxAt(centre, box->size())) {
      engine::GameObject& object = hit.collider->gameObject();
      if (tag && object.tag == tag) return &object;
      // With a tag given, nothing but that tag counts, so the structure test below is reached only
      // by the object test.
      if (tag || (skipEntrances && object.tag == "BuildingEntrance")) continue;
      // An object test: another structure, not a ground-layer one.
      const auto* owner = object.GetComponentInParent<Overworld_Structure>();
      if (&object != previewObject.get() && owner && owner->structureLayer != Overworld_Structure::StructureLayer::Tilemap) {
        return &object;
      }
    }
  }
  return nullptr;
}

bool Overworld_Manager::CheckForBoundry() {
  // A path tile or the destroy cursor has no shape to cast, so a one-unit box at the preview
  // stands in. IsState is false while a state change is pending, and a template still on the
  // cursor is cast then.
  if (!objectToCreate || IsState(State::DESTROYING)) {
    const Vector3 at = previewObject ? previewObject->transform().position() : Vector3{};
    return AnyTagged(BoxAt({at.x, at.y}, {1, 1}), "Boundry");
  }
  return CastTemplate("Boundry", false) != nullptr;
}

bool Overworld_Manager::CheckForBoundry(const std::vector<engine::Collider2D*>& colliders) {
  return CollidersHit(colliders, "Boundry");
}

bool Overworld_Manager::CheckForWaterHere() {
  // Answers no without a cast, so a path tile gets no water test from this method.
  if (!objectToCreate || IsState(State::DESTROYING)) return false;
  return CastTemplate("Overworld_Water", false) != nullptr;
}

bool Overworld_Manager::CheckForWaterHere(const std::vector<engine::Collider2D*>& colliders) {
  return CollidersHit(colliders, "Overworld_Water");
}

engine::GameObject* Overworld_Manager::CheckForObjectHere() {
  if (!objectToCreate || IsState(State::DESTROYING)) {
    const Vector3 at = previewObject ? previewObject->transform().position() : Vector3{};
    for (const engine::RaycastHit2D& hit : BoxAt({at.x, at.y}, {1, 1})) {
      engine::GameObject& object = hit.collider->gameObject();
      if (object.tag == "BuildingEntrance" || &object == previewObject.get()) continue;
      auto* owner = object.GetComponentInParent<Overworld_Structure>();
      // This branch returns the structure's own object, whichever of its colliders was hit, while
      // CastTemplate returns the hit object itself.
      if (owner && owner->structureLayer != Overworld_Structure::StructureLayer::Tilemap) return &owner->gameObject();
    }
    return nullptr;
  }
  return CastTemplate(nullptr, true);
}

bool Overworld_Manager::CheckForSpace() {
  auto* box = overworld_Structure_currentlyBuilding
                  ? overworld_Structure_currentlyBuilding->GetComponentInChildren<engine::BoxCollider2D>(true)
                  : nullptr;
  // With no box to measure or no preview to measure at, the space counts as free. Only the first
  // box found is used, unlike in CastTemplate, which goes through them all.
  if (!box || !previewObject) return true;
  return GridObject::GetGridObjectsAtCollider(*box, previewObject->transform().position()).empty();
}

engine::GameObject* Overworld_Manager::GetClosestBridgeSpot(float x, float y) const {
  if (!bridgeSpotsParent) return nullptr;
  engine::GameObject* closest = nullptr;
  // Starting at one unit makes the limit and the search one test: spots at 0.8 and 0.3 give the
  // second, a spot at exactly 1.0 gives none, and on a tie the earlier child stays.
  float nearest = 1.0f;
  for (engine::Transform* spot : bridgeSpotsParent->children()) {
    const float distance = Vector2::Distance(Vector2(spot->position()), {x, y});
    if (distance < nearest) {
      nearest = distance;
      closest = &spot->gameObject();
    }
  }
  return closest;
}

bool Overworld_Manager::IsFreeToMove() {
  if (!main || SingleUI::IsViewingPopUp() || main->timeOutToMove > 0) return false;
  const Overworld_ConversationManager* talk = Overworld_ConversationManager::main;
  // A locked conversation holds the hero only while it has an interactive object; an open choice
  // holds him in either case.
  if (talk && talk->interactiveObject && talk->InLockedConversation()) return false;
  return !(talk && talk->ViewingOptions());
}
