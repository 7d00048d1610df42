/*
 * Works out which grid cells a structure's area collider covers, draws a square on each, and
 * counts the water or finds the structures inside. SpacesWithinCollider serves both the drawing
 * and the water count, while GetStructuresInArea asks physics with the collider's shape. Both
 * switch the collider on for the query and leave it off afterwards. DrawCircle does nothing while
 * showingSquares is set, so a redraw must go through HideCircle first.
 */
#include "town_people/circle_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "presentation/tiler.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"

using engine::Vector2;
using engine::Vector3;

void CircleRenderer::Awake() {
  if (!col) col = GetComponent<engine::Collider2D>();
}

void CircleRenderer::Update() {
  // A structure flipped in x must not mirror its squares: the overlay undoes its parent's flip.
  const engine::Transform* parent = transform().parent();
  const bool mirrored = parent && parent->lossyScale().x < 0;
  // Under a parent with a world scale of -1 in x, the local -1 multiplies back to 1.
  transform().SetLocalScale(mirrored ? Vector3{-1, 1, 1} : Vector3{1, 1, 1});
}

void CircleRenderer::HideCircle() {
  // Runs from the last child down, so the indices still to come stay valid even if a destroyed
  // child leaves the list at once.
  for (int i = transform().childCount() - 1; i >= 0; --i) engine::Destroy(&transform().GetChild(i)->gameObject());
  showingSquares = false;
}

void CircleRenderer::ShowCircleAgain() {
  // A pending redraw is dropped first, so several quick calls end in a single drawing.
  StopCoroutine(redrawRoutine);
  if (gameObject().activeInHierarchy()) redrawRoutine = StartCoroutine(Redraw());
}

engine::Coroutine CircleRenderer::Redraw() {
  HideCircle();
  // The drawing comes after the delay and a physics step, so DrawCircle uses the position and
  // build mode of that moment, not those at the call.
  co_await engine::WaitForSeconds(0.1f);
  co_await engine::WaitForFixedUpdate();
  DrawCircle();
}

std::vector<Vector3> CircleRenderer::SpacesWithinCollider() {
  std::vector<Vector3> cells;
  if (!col) return cells;
  const Vector3 centre = Overworld_Manager::AlignToGridHalf(transform().position());
  col->SetEnabled(true);
  // Covers 20 steps each way: for a centre at 0.5, x runs from -9.5 to 9.5, as 10.5 is already
  // excluded.
  for (float x = centre.x - 10; x < centre.x + 10; x += 1) {
    for (float y = centre.y - 10; y < centre.y + 10; y += 1) {
      const Vector3 cell = Overworld_Manager::AlignToGridHalf({x, y, 0});
      // A cell is listed once even if two steps snap to it; a duplicate would draw two squares and
      // count its water twice.
      if (col->OverlapPoint({cell.x, cell.y}) && std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    }
  }
  col->SetEnabled(false);
  return cells;
}

int CircleRenderer::GetWaterInArea() {
  const Overworld_Manager* town = Overworld_Manager::main;
  if (!town || !town->tilemap || !waterTile) return 0;
  int water = 0;
  for (const Vector3& cell : SpacesWithinCollider()) {
    // Rounds down instead of towards zero: a centre at -0.5 belongs to tile -1, while a plain cast
    // would give 0.
    const engine::Vector3Int at{int(std::floor(cell.x)), int(std::floor(cell.y)), 0};
    if (town->tilemap->GetTile(at) == waterTile) ++water;
  }
  return water;
}

std::vector<Overworld_Structure*> CircleRenderer::GetStructuresInArea() {
  std::vector<Overworld_Structure*> found;
  if (!col) return found;
  col->SetEnabled(true);
  const Vector3 at = transform().position();
  const Vector2 centre = Vector2{at.x, at.y} + col->offset();
  std::vector<engine::RaycastHit2D> hits;
  if (auto* box = dynamic_cast<engine::BoxCollider2D*>(col.get())) {
    // With no direction or distance, the cast reports what overlaps the shape where it stands.
    // Colliders that are neither box nor circle leave hits empty.
    hits = engine::Physics2D::BoxCastAll(centre, box->size(), 0, {0, 0}, 0);
  } else if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(col.get())) {
    hits = engine::Physics2D::CircleCastAll(centre, circle->radius(), {0, 0}, 0);
  }
  col->SetEnabled(false);
  for (const engine::RaycastHit2D& hit : hits) {
    // Repeated structures aren't filtered out, so one hit through several of its colliders can
    // appear more than once.
    if (auto* structure = hit.collider->GetComponentInParent<Overworld_Structure>()) found.push_back(structure);
  }
  return found;
}

void CircleRenderer::DrawCircle() {
  const Overworld_Manager* town = Overworld_Manager::main;
  if (!town || !town->IsState(Overworld_Manager::State::NewBuildMode) || showingSquares || !col || !squarePrefab) return;
  for (const Vector3& cell : SpacesWithinCollider()) engine::Instantiate(*squarePrefab, {cell.x, cell.y, 0}, 0, &transform());
  // A separate loop, so that SetTile is first called when the whole set of squares is in place.
  for (auto* tile : gameObject().GetComponentsInChildren<Tiler>(true)) tile->SetTile();
  showingSquares = true;
}
