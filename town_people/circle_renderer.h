#pragma once
// CircleRenderer: the squares that show a structure's area of effect while a new structure is
// being placed, one square per cell inside the area's collider.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/tilemap.h"

namespace engine {
class Collider2D;
}
class Overworld_Structure;

class CircleRenderer : public engine::Cloneable<CircleRenderer> {
 public:
  engine::Ref<engine::GameObject> squarePrefab;
  /// The outline of the area; the object's own collider when unset.
  engine::Ref<engine::Collider2D> col;
  engine::TilePtr waterTile;
  bool showingSquares = false;
  engine::CoroutineHandle redrawRoutine;

  void ShowArea() { DrawCircle(); }
  /// Draws the squares, in the build mode for new structures, once until hidden.
  void DrawCircle();
  /// Destroys the area's squares.
  void HideCircle();
  void ShowCircleAgain();
  /// The cell centres inside the collider, within 10 cells of the object's own.
  [[nodiscard]] std::vector<engine::Vector3> SpacesWithinCollider();
  [[nodiscard]] int GetWaterInArea();
  [[nodiscard]] std::vector<Overworld_Structure*> GetStructuresInArea();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Coroutine Redraw();
};
