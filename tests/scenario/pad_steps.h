#pragma once
// The game pad's steps shared by the scenarios that play with a pad: a button tapped, a trigger
// pulled, the stick pushed once, a window's control reached by the stick alone and pressed, and
// the hint bar's rows as shown. A mixin over the fixture,
// which holds the engine and the scripted input and befriends the mixin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/context_controls_display.h"
#include "core/digital_cursor.h"
#include "core/digital_cursor_interface.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/ui/canvas_group.h"
#include "platform/input/scripted_input.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace scenario {

using Pad = engine::GamepadButton;
using Rows = std::vector<std::string>;

template <class Fixture>
class PadSteps {
 protected:
  /// One press of a pad button, let go.
  void Tap(Pad button) {
    Input().PressPadButton(button);
    Engine().RunFrames(2);
    Input().ReleasePadButton(button);
    Engine().RunFrames(2);
  }
  /// One pull of a trigger (the left or the right one), let go.
  void Pull(bool right) {
    const auto trigger = right ? engine::GamepadAxis::RightTrigger : engine::GamepadAxis::LeftTrigger;
    Input().SetPadAxis(trigger, 1);
    Engine().RunFrames(2);
    Input().SetPadAxis(trigger, 0);
    Engine().RunFrames(2);
  }
  /// One push of the left stick: the cursor jumps once and glides to its new place, or the
  /// window's selection moves once.
  void Step(engine::Vector2 direction) {
    Input().SetStick(true, direction);
    Engine().RunFrames(2);
    Input().SetStick(true, {0, 0});
    Engine().RunFrames(20);
  }

  /// The stick moves the window's selection towards `target`, the longer way first, else the
  /// shorter, else back either way round what stands between; each push one step of the window's
  /// own navigation. False once no push leads anywhere, or after `steps` pushes.
  [[nodiscard]] bool PadTo(const engine::GameObject& target, int steps = 24) {
    for (int n = 0; n < steps && Selected() != &target; ++n) {
      const engine::GameObject* from = Selected();
      if (!from) return false;
      const engine::Vector2 d = Centre(target) - Centre(*from);
      const engine::Vector2 across{d.x > 0 ? 1.0f : -1.0f, 0}, along{0, d.y > 0 ? 1.0f : -1.0f};
      const bool acrossFirst = std::abs(d.x) > std::abs(d.y);
      const engine::Vector2 first = acrossFirst ? across : along, second = acrossFirst ? along : across;
      for (const engine::Vector2 push : {first, second, -1.0f * second, -1.0f * first}) {
        Step(push);
        if (Selected() != from) break;
      }
      if (Selected() == from) return false;
    }
    return Selected() == &target;
  }
  /// The stick reaches the window's control and A presses it.
  void PadPress(const engine::GameObject& target) {
    ASSERT_TRUE(PadTo(target)) << target.name << ", from " << (Selected() ? Selected()->name : "nothing");
    Tap(Pad::South);
    Engine().RunSeconds(0.5f);
  }

  static DigitalCursor* cursor() { return DigitalCursor::main; }
  /// The window of that kind, when one is shown.
  template <class Window>
  static engine::GameObject* OpenWindow() {
    Window* window = engine::FindObjectOfType<Window>();
    return window && window->gameObject().activeInHierarchy() ? &window->gameObject() : nullptr;
  }
  static engine::GameObject& Child(const engine::GameObject& window, const char* path) {
    return window.transform().Find(path)->gameObject();
  }
  /// The window takes the pad: its panel is the cursor's.
  static bool TakesThePad(const engine::GameObject& window) {
    return Panel() && (Panel() == &window || Panel()->transform().IsChildOf(window.transform()));
  }
  /// In a window the hint bar is up, with nothing on it: there the pad works the window's own
  /// selection.
  static void ExpectWindowHints() {
    EXPECT_EQ(ContextControlsDisplay::main->canvasGroup->alpha, 1);
    EXPECT_EQ(Hints(), Rows{});
  }
  /// The window the pad drives, if any.
  static const engine::GameObject* Panel() {
    return cursor()->digitalCursorInterface ? &cursor()->digitalCursorInterface->gameObject() : nullptr;
  }
  /// The interface's selection.
  static engine::GameObject* Selected() {
    engine::EventSystem* events = engine::EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
  }
  static engine::Vector2 Centre(const engine::GameObject& control) {
    const auto corners = control.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return {centre.x, centre.y};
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

 private:
  engine::HeadlessEngine& Engine() { return static_cast<Fixture&>(*this).engine; }
  engine::ScriptedInput& Input() { return static_cast<Fixture&>(*this).input; }
};

}  // namespace scenario
