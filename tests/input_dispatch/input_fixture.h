#pragma once
// A headless game with the global state, a 64-pixels-per-unit camera at the origin (the screen
// is 20 x 11.25 world units), the cursor and scripted devices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/digital_cursor.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/core/time.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/testing/headless_engine.h"
#include "support/pointer_world.h"

namespace input_test {

/// Records, in its Update, what the queue says of one logical button.
class ButtonProbe : public engine::Cloneable<ButtonProbe> {
 public:
  std::string name = "confirm";
  std::vector<std::string> frames;  // e.g. "down hold", "hold", "hold release", ""

 protected:
  void Update() override {
    DigitalCursor& c = *DigitalCursor::main;
    std::string f;
    if (c.GetInputDown(name)) f += "down ";
    if (c.GetInputHold(name)) f += "hold ";
    if (c.GetInputRelease(name)) f += "release ";
    if (!f.empty()) f.pop_back();
    frames.push_back(f);
  }
};

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    cursor = CreatePointerWorld();
  }

  ButtonProbe* Probe(const std::string& name) {
    auto* probe = engine::GameObject::Create("Probe " + name)->AddComponent<ButtonProbe>();
    probe->name = name;
    return probe;
  }

  /// The screen pixel of a world point.
  static engine::Vector2 Screen(engine::Vector2 world) { return {640 + world.x * 64, 360 + world.y * 64}; }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
  DigitalCursor* cursor = nullptr;
};

}  // namespace input_test
