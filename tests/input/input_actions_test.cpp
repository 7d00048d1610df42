/*
 * Loads an action map from JSON, drives it with scripted pad and keyboard input, and compares the
 * callbacks that arrive with an expected list. The callbacks and a witness component write into
 * one shared journal, so it shows the order of events as well as their frame numbers. The fixture
 * uses up frame 1 in its setup, which is why input given at the start of a test shows up in frame
 * 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/input/input_action.h"
#include "platform/input/scripted_input.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

// Bindings refer to actions by name. The "2D Vector" row is a composite whose four direction rows
// follow it, so the D-pad and the left stick feed the same action. No binding names a group, which
// the test of overrides by group relies on.
constexpr const char* kDescription = R"({
  "name": "Controller",
  "maps": [{
    "name": "Gameplay",
    "actions": [
      {"name": "Confirm", "type": "Button"},
      {"name": "Cancel", "type": "Button"},
      {"name": "Move Cursor Free", "type": "Value", "initialStateCheck": true},
      {"name": "Move Cursor Lock", "type": "Value", "initialStateCheck": true},
      {"name": "Select", "type": "Button"}
    ],
    "bindings": [
      {"path": "<Gamepad>/rightStick", "action": "Move Cursor Free", "processors": "StickDeadzone"},
      {"path": "<Gamepad>/leftStick", "action": "Move Cursor Lock", "processors": "StickDeadzone"},
      {"name": "2D Vector", "path": "2DVector", "action": "Move Cursor Lock", "isComposite": true},
      {"name": "up", "path": "<Gamepad>/dpad/up", "action": "Move Cursor Lock", "isPartOfComposite": true},
      {"name": "down", "path": "<Gamepad>/dpad/down", "action": "Move Cursor Lock", "isPartOfComposite": true},
      {"name": "left", "path": "<Gamepad>/dpad/left", "action": "Move Cursor Lock", "isPartOfComposite": true},
      {"name": "right", "path": "<Gamepad>/dpad/right", "action": "Move Cursor Lock", "isPartOfComposite": true},
      {"path": "<Gamepad>/select", "action": "Select"},
      {"path": "<DualShockGamepad>/touchpadButton", "action": "Select"},
      {"path": "*/{Submit}", "action": "Confirm"},
      {"path": "*/{Cancel}", "action": "Cancel"}
    ]
  }]
})";

// Global so that the callbacks and the witness can both append to it; SetUp clears it, or one
// test's entries would show up in the next.
std::vector<std::string> journal;

// The callbacks keep a reference to the action, so it must outlive them. Here the actions belong
// to the fixture's asset, which lasts for the whole test.
void Record(InputAction& action) {
  action.started.Add([&](auto&) { journal.push_back(action.name() + " started " + std::to_string(Time::frameCount())); });
  action.performed.Add([&](auto&) { journal.push_back(action.name() + " performed " + std::to_string(Time::frameCount())); });
  action.canceled.Add([&](auto&) { journal.push_back(action.name() + " cancelled " + std::to_string(Time::frameCount())); });
}

/// Notes, in its Update, what the action callbacks delivered so far this frame.
class UpdateWitness : public Cloneable<UpdateWitness> {
 protected:
  // An action's entry standing before "update" with the same frame number proves that its callback
  // ran before the components' Update.
  void Update() override { journal.push_back("update " + std::to_string(Time::frameCount())); }
};

class InputActions : public ::testing::Test {
 protected:
  // The map is enabled and the pad connected before the first frame, so the tests start with a
  // settled state. The ASSERT checks stop the setup before a null asset or map is used.
  void SetUp() override {
    journal.clear();
    asset = InputActionAsset::FromJson(kDescription);
    ASSERT_TRUE(asset);
    map = asset->FindActionMap("Gameplay");
    ASSERT_TRUE(map);
    map->Enable();
    input.ConnectPad(GamepadKind::XInput);
    engine.RunFrames(1);
  }
  // Declared first and therefore destroyed last, after the scripted input and the asset.
  HeadlessEngine engine;
  ScriptedInput input;
  std::unique_ptr<InputActionAsset> asset;
  InputActionMap* map = nullptr;
};

// The press is seen in frame 2, where started and performed come together. Frames 3 and 4 add no
// callbacks while the button is held, and the release cancels in frame 5.
TEST_F(InputActions, ButtonCallbacksComeInOrderAcrossFramesBeforeUpdate) {
  Record(*map->FindAction("Confirm"));
  GameObject::Create("witness")->AddComponent<UpdateWitness>();
  input.PressPadButton(GamepadButton::South);
  engine.RunFrames(3);
  input.ReleasePadButton(GamepadButton::South);
  engine.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Confirm started 2", "Confirm performed 2", "update 2", "update 3",
                                                "update 4", "Confirm cancelled 5", "update 5"}));
}

TEST_F(InputActions, QuickPressWithinOneFrameGivesAllThreePhases) {
  Record(*map->FindAction("Confirm"));
  input.PressKey(KeyCode::Return);  // the keyboard reaches Confirm through the Submit usage
  input.ReleaseKey(KeyCode::Return);
  engine.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Confirm started 2", "Confirm performed 2", "Confirm cancelled 2"}));
}

// The index counts the action's own bindings, so 0 is Confirm's single binding although it stands
// near the end of the map's list.
TEST_F(InputActions, BindingOverrideSwapsTwoButtons) {
  InputAction& confirm = *map->FindAction("Confirm");
  InputAction& cancel = *map->FindAction("Cancel");
  Record(confirm);
  Record(cancel);
  confirm.ApplyBindingOverride(0, "<Gamepad>/buttonEast");
  cancel.ApplyBindingOverride(0, "<Gamepad>/buttonSouth");
  input.PressPadButton(GamepadButton::South);
  engine.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Cancel started 2", "Cancel performed 2"}));
  // Release, removal of the overrides and a new press all fall before frame 3. Cancel, started
  // under the override, must still get its cancelled callback, and it comes before the same button
  // starts Confirm through the restored binding.
  input.ReleasePadButton(GamepadButton::South);
  confirm.RemoveAllBindingOverrides();
  cancel.RemoveAllBindingOverrides();
  journal.clear();
  input.PressPadButton(GamepadButton::South);
  engine.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Cancel cancelled 3", "Confirm started 3", "Confirm performed 3"}));
}

// The first override names a group that Confirm's binding lacks, so its override path stays empty.
// The second names no group and takes effect, so Space triggers Confirm.
TEST_F(InputActions, OverrideByGroupReachesOnlyBindingsOfThatGroup) {
  InputAction& confirm = *map->FindAction("Confirm");
  confirm.ApplyBindingOverride("*/<Keyboard>/enter", "Keyboard&Mouse");
  EXPECT_TRUE(confirm.bindings()[0].overridePath.empty());
  confirm.ApplyBindingOverride("*/<Keyboard>/space");
  Record(confirm);
  input.PressKey(KeyCode::Space);
  engine.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Confirm started 2", "Confirm performed 2"}));
}

TEST_F(InputActions, DpadCompositeAndStickDeadZoneFeedOneValueAction) {
  InputAction& lock = *map->FindAction("Move Cursor Lock");
  Record(lock);
  input.PressPadButton(GamepadButton::DpadRight);
  input.PressPadButton(GamepadButton::DpadUp);
  engine.RunFrames(1);
  Vector2 v = lock.ReadValue<Vector2>();
  // Right and up together would be (1, 1), of length 1.414; the composite scales it to length 1,
  // giving 0.7071 on both axes.
  EXPECT_NEAR(v.x, 0.7071f, 1e-3f);
  EXPECT_NEAR(v.y, 0.7071f, 1e-3f);
  input.ReleasePadButton(GamepadButton::DpadRight);
  input.ReleasePadButton(GamepadButton::DpadUp);
  engine.RunFrames(1);
  EXPECT_EQ(lock.ReadValue<Vector2>(), Vector2::zero());
  EXPECT_EQ(journal.front(), "Move Cursor Lock started 2");
  EXPECT_EQ(journal.back(), "Move Cursor Lock cancelled 3");

  journal.clear();
  // A tilt of 0.1 counts as no input and gives no callback, while a full tilt of 1 still reads as
  // 1 after the dead zone is applied.
  input.SetStick(true, {0.1f, 0});  // inside the default dead zone
  engine.RunFrames(1);
  EXPECT_TRUE(journal.empty());
  input.SetStick(true, {1, 0});
  engine.RunFrames(1);
  EXPECT_NEAR(lock.ReadValue<Vector2>().x, 1.0f, 1e-4f);
}

// Select has a touchpad binding for DualShock pads alone, so the same button on the XInput pad in
// slot 0 does nothing. The press on slot 1 triggers it and also makes that pad the current one.
TEST_F(InputActions, PadKindBindingsMatchOnlyThatKind) {
  Record(*map->FindAction("Select"));
  input.PressPadButton(GamepadButton::Touchpad);
  engine.RunFrames(1);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Input::system().currentGamepad()->kind, GamepadKind::XInput);
  input.ConnectPad(GamepadKind::DualShock, 1);
  input.PressPadButton(GamepadButton::Touchpad, 1);
  engine.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Select started 3", "Select performed 3"}));
  EXPECT_EQ(Input::system().currentGamepad()->kind, GamepadKind::DualShock);
}

// The button goes down in frame 2 while the map is disabled and is still held in frame 3, after
// enabling, without starting Confirm. It is released in frame 4, and the new press in frame 5
// counts.
TEST_F(InputActions, ButtonHeldWhenEnabledCountsOnlyAfterRelease) {
  map->Disable();
  input.PressPadButton(GamepadButton::South);
  engine.RunFrames(1);
  map->Enable();
  Record(*map->FindAction("Confirm"));
  engine.RunFrames(1);
  EXPECT_TRUE(journal.empty());
  input.ReleasePadButton(GamepadButton::South);
  engine.RunFrames(1);
  input.PressPadButton(GamepadButton::South);
  engine.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Confirm started 5", "Confirm performed 5"}));
}

// Bad JSON yields a null asset and a log entry, so callers have to test the result before using
// it.
TEST(InputActionAsset, MalformedDescriptionIsLoggedNotThrown) {
  HeadlessEngine engine;
  LogCapture log;
  EXPECT_FALSE(InputActionAsset::FromJson("{ not json"));
  EXPECT_TRUE(log.Contains("not valid JSON"));
}

}  // namespace
