// The on-screen stick's visibility and mask, the long press that picks a structure up, and the
// pointer-over flag.
#include <gtest/gtest.h>

#include "core/drag_collider.h"
#include "core/is_pointer_enter.h"
#include "core/joystick_instance.h"
#include "platform/ui/canvas.h"
#include "platform/ui/on_screen_joystick.h"
#include "platform/ui/rect_transform.h"
#include "tests/input_dispatch/input_fixture.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"

namespace {

using engine::GameObject;

// Each test works with the engine, input and cursor of the input fixture and builds its own stick
// with MakeJoystick, so nothing about the stick carries over between tests.
class JoystickTest : public input_test::InputTest {
 protected:
  // The instance sits on the canvas, with the stick and the mask as its children and the thumb
  // under the stick. Joystick and instance are given the same thumb, so a move made through one is
  // seen by the other. The fields are filled in after the components are added, and both callers
  // run a frame before they look at the result.
  JoystickInstance* MakeJoystick() {
    auto* canvas = GameObject::Create("JoystickCanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* stick = GameObject::Create("stick", &canvas->transform());
    stick->AddComponent<engine::RectTransform>();
    auto* joystick = stick->AddComponent<engine::OnScreenJoystick>();
    auto* thumb = GameObject::Create("thumb", &stick->transform());
    joystick->thumb = thumb->AddComponent<engine::RectTransform>();
    auto* instance = canvas->AddComponent<JoystickInstance>();
    instance->joystick = joystick;
    instance->thumb = joystick->thumb;
    instance->JoystickMask = GameObject::Create("mask", &canvas->transform());
    return instance;
  }
};

TEST_F(JoystickTest, VisibilityFollowsTheOption) {
  // The option is off before the stick exists, so the first check covers what start-up does and
  // the second an explicit ShowJoystick, which must not override the option.
  Singleton::Instance->mapjoystickButton = false;
  JoystickInstance* stick = MakeJoystick();
  engine.RunFrames(1);
  EXPECT_FALSE(stick->joystick->isVisible());
  stick->ShowJoystick();
  EXPECT_FALSE(stick->joystick->isVisible());
  Singleton::Instance->mapjoystickButton = true;
  stick->ShowJoystick();
  EXPECT_TRUE(stick->joystick->isVisible());
  stick->HideJoystick();
  EXPECT_FALSE(stick->joystick->isVisible());
}

TEST_F(JoystickTest, TheMaskShowsOnlyWhileTheThumbIsOffCentre) {
  JoystickInstance* stick = MakeJoystick();
  engine.RunFrames(1);
  EXPECT_FALSE(stick->JoystickMask->activeSelf());
  // The mask is brought up to date while frames run, so a frame must pass between moving the thumb
  // and checking the mask.
  stick->thumb->transform().SetLocalPosition({12, 0, 0});
  engine.RunFrames(1);
  EXPECT_TRUE(stick->JoystickMask->activeSelf());
  // Switching the component off and on puts the thumb back from 12 to 0 without the test moving
  // it, and the mask goes with it by the next frame.
  stick->SetEnabled(false);
  stick->SetEnabled(true);
  engine.RunFrames(1);
  EXPECT_EQ(stick->thumb->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(stick->JoystickMask->activeSelf());
}

TEST_F(JoystickTest, ALongPressPicksTheStructureUpOnce) {
  struct Case {
    float held;
    bool controller;
    bool pickedUp;
  };
  // Structures are picked up in the town's build mode.
  auto* town = GameObject::Create("town")->AddComponent<Overworld_Manager>();
  town->overworldState = Overworld_Manager::State::NewBuildMode;
  // A press of 0.2 s is too short and one of 0.35 s is enough, so the limit lies between them.
  // With the controller style even 0.5 s picks nothing up.
  for (const Case& c : {Case{0.2f, false, false}, Case{0.35f, false, true}, Case{2, false, true}, Case{0.5f, true, false}}) {
    auto* building = GameObject::Create("house");
    auto* structure = building->AddComponent<Overworld_Structure>();
    auto* drag = GameObject::Create("collider", &building->transform())->AddComponent<DragCollider>();
    input.PressPointer({5, 5});
    engine.RunFrames(1);
    cursor->controlStyle = c.controller ? DigitalCursor::ControlStyle::controller : DigitalCursor::ControlStyle::cursor;
    drag->OnColliderPressed();
    engine.RunSeconds(c.held);
    EXPECT_EQ(structure->isDragging, c.pickedUp) << c.held << " " << c.controller;
    // The pick-up is undone while the pointer is still down, so a second pick-up from the same
    // press would show in the last check. draggingStructure is static and would otherwise carry
    // this house into the next case.
    structure->isDragging = false;
    Overworld_Structure::draggingStructure = {};
    input.ReleasePointer();
    engine.RunFrames(2);
    EXPECT_FALSE(drag->isDragging);
    EXPECT_FALSE(structure->isDragging) << "one press picks up once";
  }
}

// The handlers are called directly on a plain object, without an engine, and the event data stays
// at its defaults: the calls alone set and clear the flag.
TEST(IsPointerEnter, FollowsEnterAndExit) {
  IsPointerEnter flag;
  engine::PointerEventData data;
  flag.OnPointerEnter(data);
  EXPECT_TRUE(flag.isPointer);
  flag.OnPointerExit(data);
  EXPECT_FALSE(flag.isPointer);
}

}  // namespace
