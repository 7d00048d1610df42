// Moving the cursor: touch (the held mouse is touch 0), the pad's free stick and grid steps,
// clamping to the playing area, and switching between the two control styles.
#include "combat/draggable_combat.h"
#include "core/custom_input_handler.h"
#include "core/on_controller_switch_event.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/button.h"
#include "run/game_manager.h"
#include "tests/input_dispatch/input_fixture.h"
#include "tests/ui/ui_fixture.h"

using Style = DigitalCursor::ControlStyle;

namespace input_test {
namespace {

// Overrides nothing, so a square carrying it is a plain handler for the left stick to step to.
class Pressable : public engine::Cloneable<Pressable, CustomInputHandler> {};

// The tests set input, run frames and read where the cursor ended. Frames have to run between the
// two, since the scripted devices only set state and the cursor moves while the engine steps.
class CursorMovement : public InputTest {
 protected:
  void SetUp() override {
    auto* listener = engine::GameObject::Create("Switch listener")->AddComponent<OnControllerSwitchEvent>();
    // Counts every style switch the game announces, so a test can tell one switch from several.
    listener->onControllerSwitchEvent.AddPersistentListener([this] { ++switches; });
    input.ConnectPad();
    engine.RunFrames(1);
  }
  engine::Vector2 At() const {
    engine::Vector3 p = cursor->transform().position();
    return {p.x, p.y};
  }
  // The tests that expect the cursor to stop at the edges of the playing area call this first, so
  // that a GameManager exists.
  void InARun() { engine::GameObject::Create("GameManager")->AddComponent<GameManager>(); }
  // Switches to controller style through a real press. The press and the release get a frame each,
  // so the button is up again and the frames that follow carry stick input alone.
  void UsePad() {
    input.PressPadButton(engine::GamepadButton::South);
    engine.RunFrames(1);
    input.ReleasePadButton(engine::GamepadButton::South);
    engine.RunFrames(1);
  }
  int switches = 0;
};

TEST_F(CursorMovement, HeldMouseIsTouchZeroAndTheBarePointerIsNeverFollowed) {
  input.PressPointer(Screen({2, 1}));
  engine.RunFrames(1);
  EXPECT_NEAR(At().x, 2, 1e-4);
  EXPECT_NEAR(At().y, 1, 1e-4);
  input.MovePointer(Screen({-3, 2}));
  engine.RunFrames(1);
  EXPECT_NEAR(At().x, -3, 1e-4);
  input.ReleasePointer();
  input.MovePointer(Screen({5, -4}));
  engine.RunFrames(3);
  EXPECT_NEAR(At().x, -3, 1e-4);
  EXPECT_NEAR(cursor->currentPosition.y, 2, 1e-4);
}

TEST_F(CursorMovement, TouchOnAnInterfaceButtonDoesNotSteerButAnotherFingerDoes) {
  engine::testing::MakeEventSystem();
  engine::Canvas* canvas = engine::testing::MakeCanvas("Canvas", 0);
  engine::testing::MakeControl<engine::Button>("button", canvas->transform(), {0, 0}, {200, 100});
  engine.RunFrames(1);
  input.BeginTouch(0, {640, 360});
  engine.RunFrames(1);
  EXPECT_NEAR(At().x, 0, 1e-4);
  // The first finger still rests on the button here, so reaching (3, 2) shows that a touch held by
  // the interface does not block the others.
  input.BeginTouch(1, Screen({3, 2}));
  engine.RunFrames(1);
  EXPECT_NEAR(At().x, 3, 1e-4);
  EXPECT_NEAR(At().y, 2, 1e-4);
}

TEST_F(CursorMovement, SouthButtonSwitchesToControllerOnceAndAPointerPressSwitchesBack) {
  UsePad();
  EXPECT_EQ(cursor->controlStyle, Style::controller);
  EXPECT_EQ(switches, 1);
  // Any pixel will do: the press itself brings back cursor style and raises the second switch
  // event.
  input.PressPointer({100, 100});
  engine.RunFrames(1);
  EXPECT_EQ(cursor->controlStyle, Style::cursor);
  EXPECT_EQ(switches, 2);
}

TEST_F(CursorMovement, RightStickMovesThreeUnitsASecondAndStopsAtTheEdgeOfTheRun) {
  InARun();
  UsePad();
  input.SetStick(false, {1, 0});
  engine.RunFrames(60);
  // 60 frames are one second, so 3 units. The tolerance of 0.06 is a little more than one frame's
  // travel, 3 / 60 = 0.05.
  EXPECT_NEAR(At().x, 3, 0.06);
  // Another 240 frames would add 12 units and end near 15, so the cursor has to have been stopped
  // at 9.75.
  engine.RunFrames(240);
  EXPECT_FLOAT_EQ(At().x, 9.75f);
}

TEST_F(CursorMovement, DestinationsAreClampedToThePlayingArea) {
  InARun();
  UsePad();
  struct Case {
    engine::Vector3 destination;
    engine::Vector2 reached;
  };
  // The vertical limits are not symmetric: 5.7 above but -5.5 below. The first case also asks for
  // a depth of 3, which must not reach the cursor, and the last lies inside the area and is
  // reached unchanged.
  for (Case c : {Case{{20, 20, 3}, {9.75f, 5.7f}}, Case{{-20, -20, 0}, {-9.75f, -5.5f}}, Case{{1, 2, 0}, {1, 2}}}) {
    cursor->gameWorldDestinationPosition = c.destination;
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(At().x, c.reached.x);
    EXPECT_FLOAT_EQ(At().y, c.reached.y);
    EXPECT_FLOAT_EQ(cursor->transform().position().z, 0);
  }
}

TEST_F(CursorMovement, LeftStickStepsFromSquareToSquareAndStopsAtTheLast) {
  for (float x : {0.0f, 1.0f}) {
    engine::GameObject* square = engine::GameObject::Create("square");
    square->tag = "GridSquare";
    square->transform().SetPosition({x, 0, 0});
    square->AddComponent<engine::BoxCollider2D>();
    square->AddComponent<Pressable>();
  }
  UsePad();
  input.SetStick(true, {1, 0});
  // The stick stays over for 30 frames, yet with no square beyond x = 1 the cursor must rest
  // exactly there.
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(At().x, 1);
  EXPECT_FLOAT_EQ(At().y, 0);
}

TEST_F(CursorMovement, WhileDraggingACombatantTheStickJumpsPastTheNextOne) {
  struct Figure {
    float x;
    bool dragged;
  };
  for (Figure f : {Figure{0, true}, Figure{2, false}, Figure{-2, false}}) {
    engine::GameObject* go = engine::GameObject::Create("figure");
    go->transform().SetPosition({f.x, 0, 0});
    go->AddComponent<DraggableCombat>()->isDragging = f.dragged;
  }
  UsePad();
  input.SetStick(true, {1, 0});
  engine.RunFrames(30);
  // The figure at 0 is the one being dragged, so the next one is at 2 and the cursor lands 1 unit
  // beyond it.
  EXPECT_FLOAT_EQ(At().x, 3);
  input.SetStick(true, {-1, 0});
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(At().x, -3);  // past the figure at 2, then past the one at -2
}

}  // namespace
}  // namespace input_test
