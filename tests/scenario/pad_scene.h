#pragma once
// The battle scene played with a game pad: presses, stick pushes that jump the cursor, walks over
// the bag and what lies under the cursor.
#include <algorithm>
#include <cmath>
#include "backpack/grid_square.h"
#include "battle_scene.h"
#include "core/digital_cursor.h"
#include "pad_steps.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"

namespace scenario {

class PadBattle : public BattleScene, public PadSteps<PadBattle> {
  friend PadSteps<PadBattle>;

 protected:
  using BattleScene::Tap;  // a finger's tap
  using PadSteps<PadBattle>::Tap;
  using PadSteps<PadBattle>::Pull;
  using PadSteps<PadBattle>::Step;
  using PadSteps<PadBattle>::cursor;
  using PadSteps<PadBattle>::Hints;
  /// Pushes the stick that way until the cursor rests on `target`, at most `steps` times.
  bool StepTo(Vector2 direction, const engine::GameObject& target, int steps = 12) {
    for (int n = 0; n < steps && !Under(target); ++n) Step(direction);
    return Under(target);
  }
  /// Square by square over the bag: across to the column, then along it to the row.
  bool WalkOnTheBag(Vector2 square) {
    for (int n = 0; n < 8 && std::abs(cursor()->currentPosition.x - square.x) > 0.01f; ++n) {
      Step({cursor()->currentPosition.x < square.x ? 1.0f : -1.0f, 0});
    }
    for (int n = 0; n < 8 && std::abs(cursor()->currentPosition.y - square.y) > 0.01f; ++n) {
      Step({0, cursor()->currentPosition.y < square.y ? 1.0f : -1.0f});
    }
    return (cursor()->currentPosition - square).magnitude() < 0.01f;
  }
  static bool OnTheBag() {
    return std::any_of(GridSquare::allGrids.begin(), GridSquare::allGrids.end(),
                       [](const GridSquare* square) { return Under(square->gameObject()); });
  }
  /// The cursor rests on one of the object's colliders.
  static bool Under(const engine::GameObject& target) {
    for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(cursor()->currentPosition)) {
      for (const engine::Transform* t = &hit->transform(); t; t = t->parent()) {
        if (&t->gameObject() == &target) return true;
      }
    }
    return false;
  }
  static const engine::GameObject* GridSquareAt(Vector2 at) {
    for (const GridSquare* square : GridSquare::allGrids) {
      if ((Vector2(square->transform().position()) - at).magnitude() < 0.01f) return &square->gameObject();
    }
    return nullptr;
  }
};

}  // namespace scenario
