// The logical buttons: pad and keyboard presses queue press / hold / release listeners that
// live as long as the rules say, under names that follow the A/B and X/Y swaps.
#include "core/controller.h"
#include "platform/core/log.h"
#include "tests/input_dispatch/input_fixture.h"

using engine::GamepadButton;
using Strings = std::vector<std::string>;

namespace input_test {
namespace {

class Buttons : public InputTest {
 protected:
  void SetUp() override {
    input.ConnectPad(engine::GamepadKind::XInput);
    engine.RunFrames(1);
  }
  /// Holds the pad button for `frames` frames and lets it go; the probe's record of it.
  Strings HoldFor(GamepadButton button, const std::string& name, int frames) {
    ButtonProbe* probe = Probe(name);
    engine.RunFrames(1);  // the probe starts listening
    probe->frames.clear();
    input.PressPadButton(button);
    engine.RunFrames(frames);
    input.ReleasePadButton(button);
    engine.RunFrames(2);
    return probe->frames;
  }
};

TEST_F(Buttons, HeldSouthButtonIsPressedOnceHeldThenReleasedOnce) {
  EXPECT_EQ(HoldFor(GamepadButton::South, "confirm", 3), (Strings{"down hold", "hold", "hold", "hold release", ""}));
  EXPECT_TRUE(cursor->inputListeners.empty());
}

TEST_F(Buttons, NamesFollowTheSwapOptions) {
  struct Case {
    bool reverseAandB, reverseXandY;
    GamepadButton button;
    const char* name;
  };
  const Case cases[] = {
      {false, false, GamepadButton::South, "confirm"},       {false, false, GamepadButton::East, "cancel"},
      {true, false, GamepadButton::South, "cancel"},         {true, false, GamepadButton::East, "confirm"},
      {false, false, GamepadButton::West, "contextMenu"},    {false, true, GamepadButton::West, "contextualAction"},
      {false, true, GamepadButton::North, "contextMenu"},    {false, false, GamepadButton::LeftShoulder, "leftBumper"},
      {false, false, GamepadButton::Select, "select"},       {false, false, GamepadButton::RightStickPress, "centerOnBackpack"},
  };
  for (const Case& c : cases) {
    Singleton::Instance->reverseAandB = c.reverseAandB;
    Singleton::Instance->reverseXandY = c.reverseXandY;
    cursor->ResetButtons();
    Strings frames = HoldFor(c.button, c.name, 1);
    EXPECT_EQ(frames.front().substr(0, 4), "down") << c.name;
    for (const auto& l : cursor->inputListeners) ADD_FAILURE() << "left over: " << l.name;
  }
}

TEST_F(Buttons, SwappingLeavesNoTraceOfTheOldNames) {
  Singleton::Instance->reverseAandB = true;
  cursor->ResetButtons();
  EXPECT_EQ(HoldFor(GamepadButton::South, "confirm", 1), (Strings{"", "", ""}));
}

TEST_F(Buttons, StartQueuesStartThenPause) {
  ButtonProbe* any = Probe("any");
  engine.RunFrames(1);
  input.PressPadButton(GamepadButton::Start);
  engine.RunFrames(1);
  Strings queued;
  for (const auto& l : cursor->inputListeners) queued.push_back(l.name);
  EXPECT_EQ(queued, (Strings{"start", "pause"}));  // the presses are trimmed; the holds stay
  EXPECT_EQ(any->frames.back(), "down hold");
  EXPECT_EQ(cursor->controlStyle, DigitalCursor::ControlStyle::controller);  // "pause" switches too
}

TEST_F(Buttons, KeyboardReachesTheActionsThroughSubmitAndCancel) {
  ButtonProbe* confirm = Probe("confirm");
  ButtonProbe* cancel = Probe("cancel");
  engine.RunFrames(1);
  input.PressKey(engine::KeyCode::Return);
  input.PressKey(engine::KeyCode::Escape);
  engine.RunFrames(1);
  EXPECT_EQ(confirm->frames.back(), "down hold");
  EXPECT_EQ(cancel->frames.back(), "down hold");
}

TEST_F(Buttons, QueueRules) {
  using Type = DigitalCursor::InputListener::Type;
  // A release trims its whole button, a press lives one frame, a hold stays.
  cursor->inputListeners = {{"cancel", Type::release}, {"confirm", Type::press}, {"cancel", Type::hold}, {"up", Type::hold}};
  cursor->TrimListeners();
  ASSERT_EQ(cursor->inputListeners.size(), 1u);
  EXPECT_EQ(cursor->inputListeners[0].name, "up");
  // A press of a held button is refused; a second identical hold is not added.
  cursor->NewButton("up", Type::press);
  cursor->NewButton("UP", Type::hold);
  EXPECT_EQ(cursor->inputListeners.size(), 1u);
  // Names are kept and asked in lower case.
  cursor->NewButton("ActionButtons", Type::press);
  EXPECT_EQ(cursor->inputListeners.back().name, "actionbuttons");
  EXPECT_TRUE(cursor->GetInputDown("ActionButtons"));
  EXPECT_FALSE(cursor->GetInputDown("interact"));
}

TEST_F(Buttons, ConfirmSwitchesToControllerAndLogsEvenWhenDuplicate) {
  engine::LogCapture log;
  using Type = DigitalCursor::InputListener::Type;
  cursor->NewButton("confirm", Type::hold);
  cursor->controlStyle = DigitalCursor::ControlStyle::cursor;
  cursor->NewButton("confirm", Type::hold);
  EXPECT_EQ(cursor->controlStyle, DigitalCursor::ControlStyle::controller);
  EXPECT_EQ(cursor->inputListeners.size(), 1u);
  EXPECT_TRUE(log.Contains("NewButton confirm hold"));
}

TEST_F(Buttons, StickHoldsDirectionsAndReleasesThemButNeverPresses) {
  ButtonProbe* right = Probe("right");
  engine.RunFrames(1);
  right->frames.clear();
  input.SetStick(true, {1, 0});
  engine.RunFrames(3);
  input.SetStick(true, {0, 0});
  engine.RunFrames(2);
  EXPECT_EQ(right->frames, (Strings{"hold", "hold", "hold", "hold release", ""}));
}

}  // namespace
}  // namespace input_test
