/*
 * Feeds scripted keys, pointer, touches, wheel and focus into a headless engine and reads them
 * back through the static Input queries. Scripted calls are given first, then a frame is run, then
 * the state is read. The number of frames between two checks matters, because key-down and the
 * wheel reading last for one frame.
 */
#include <gtest/gtest.h>

#include "platform/input/scripted_input.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

TEST(Devices, KeysAreDownForOneFrameHeldUntilUp) {
  HeadlessEngine engine;
  ScriptedInput input;
  input.PressKey(KeyCode::A);
  engine.RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  engine.RunFrames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  input.ReleaseKey(KeyCode::A);
  engine.RunFrames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST(Devices, MouseActsAsTouchZeroWhileTheLeftButtonIsHeld) {
  HeadlessEngine engine;
  ScriptedInput input;
  input.PressPointer({100, 100});
  engine.RunFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  input.MovePointer({130, 90});
  engine.RunFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The change since the previous frame: from (100, 100) to (130, 90) is (30, -10). A frame
  // without movement then makes the touch Stationary.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
  engine.RunFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  input.ReleasePointer();
  engine.RunFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The ended touch is still counted in the frame of its release and disappears in the next.
  engine.RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);

  Input::system().mouseActsAsTouch = false;
  input.PressPointer({10, 10});
  engine.RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

// Begin and end arrive before the same frame, yet the phases are spread over two, so code that
// polls once per frame cannot miss a quick tap.
TEST(Devices, ATouchThatComesAndGoesInOneFrameIsSeenBeganThenEnded) {
  HeadlessEngine engine;
  ScriptedInput input;
  input.BeginTouch(3, {50, 60});
  input.EndTouch(3);
  engine.RunFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  engine.RunFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST(Devices, ScrollWheelAxisAndFocus) {
  HeadlessEngine engine;
  ScriptedInput input;
  input.TurnWheel(-1);
  input.SetFocus(false);
  engine.RunFrames(1);
  // One notch back reads as -0.1, a tenth of the scripted value.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.1f);
  EXPECT_FALSE(Input::system().applicationFocused());
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

}  // namespace
