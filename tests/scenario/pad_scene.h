#pragma once
// The battle scene played with a game pad: presses, stick pushes that jump the cursor, walks over
// the bag, and the hint bar's rows as shown.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "backpack/grid_square.h"
#include "battle_scene.h"
#include "core/context_controls_display.h"
#include "core/digital_cursor.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"

namespace scenario {

using Pad = engine::GamepadButton;
using Rows = std::vector<std::string>;

class PadBattle : public BattleScene {
 protected:
  using BattleScene::Tap;  // a finger's tap
  void Tap(Pad button) {
    input.PressPadButton(button);
    engine.RunFrames(2);
    input.ReleasePadButton(button);
    engine.RunFrames(2);
  }
  /// One pull of a trigger (the left or the right one), let go.
  void Pull(bool right) {
    const auto trigger = right ? engine::GamepadAxis::RightTrigger : engine::GamepadAxis::LeftTrigger;
    input.SetPadAxis(trigger, 1);
    engine.RunFrames(2);
    input.SetPadAxis(trigger, 0);
    engine.RunFrames(2);
  }
  /// One push of the stick: the cursor jumps once and glides to its new place.
  void Step(Vector2 direction) {
    input.SetStick(true, direction);
    engine.RunFrames(2);
    input.SetStick(true, {0, 0});
    engine.RunFrames(20);
  }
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
  static DigitalCursor* cursor() { return DigitalCursor::main; }
  static const engine::GameObject* GridSquareAt(Vector2 at) {
    for (const GridSquare* square : GridSquare::allGrids) {
      if ((Vector2(square->transform().position()) - at).magnitude() < 0.01f) return &square->gameObject();
    }
    return nullptr;
  }

  /// The hint bar's rows as shown, top first: buttons joined by "+", then the row's text.
  static Rows Hints() {
    Rows rows;
    for (const auto& row : ContextControlsDisplay::main->savedControls) {
      std::string buttons;
      for (const auto& name : row.buttonNames) buttons += (buttons.empty() ? "" : "+") + name;
      rows.push_back(buttons + " " + row.text);
    }
    return rows;
  }
};

}  // namespace scenario
