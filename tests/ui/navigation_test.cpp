/*
 * Checks how the selection travels between buttons by pad and keyboard. A button press becomes a
 * move or a submit on the next frame, the event system sends it to the selected control, and that
 * control looks for a neighbour according to its navigation mode. The tests ask the FindSelectable
 * methods directly for the geometry and then press buttons to see the same answer reach the event
 * system. The last test leaves navigation and deals with the two kinds of click listeners.
 */
#include <gtest/gtest.h>

#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

/// Consumes every move sent to its control, as a panel's own navigation would.
class MoveCapturer : public Cloneable<MoveCapturer>, public IMoveHandler {
 public:
  int moves = 0;
  // Counting comes first so that a test can tell a consumed move from one that never arrived. Use
  // marks the event as dealt with, and the button on the same object then leaves the selection
  // alone.
  void OnMove(AxisEventData& eventData) override {
    ++moves;
    eventData.Use();
  }
};

class Navigation : public ::testing::Test {
 protected:
  void SetUp() override {
    events = MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Transform& root = canvas->transform();
    // A row of three, and one button above the right end of the row.
    left = MakeControl<Button>("Left", root, {-200, 0});
    middle = MakeControl<Button>("Middle", root, {0, 0});
    right = MakeControl<Button>("Right", root, {200, 0});
    above = MakeControl<Button>("Above", root, {150, 120});
    input.ConnectPad();
    engine.RunFrames(1);
  }
  GameObject* Selected() const { return events->currentSelectedGameObject(); }
  // The release has its own frame so that the next call is a fresh press; a button still held
  // would not count as pressed again.
  void Press(GamepadButton b) {
    input.PressPadButton(b);
    engine.RunFrames(1);
    input.ReleasePadButton(b);
    engine.RunFrames(1);
  }
  HeadlessEngine engine;
  ScriptedInput input;
  EventSystem* events = nullptr;
  Button *left = nullptr, *middle = nullptr, *right = nullptr, *above = nullptr;
};

TEST_F(Navigation, AutomaticPicksTheNeighbourInTheDirection) {
  EXPECT_EQ(middle->FindSelectableOnRight(), right);
  EXPECT_EQ(middle->FindSelectableOnLeft(), left);
  EXPECT_EQ(middle->FindSelectableOnUp(), above);
  EXPECT_EQ(right->FindSelectableOnUp(), above);
  // Nothing lies to the left of the leftmost button, and the search does not wrap round to the
  // other end.
  EXPECT_EQ(left->FindSelectableOnLeft(), nullptr);
  EXPECT_EQ(above->FindSelectableOnDown(), right);  // straight below beats the nearer diagonal

  middle->Select();
  Press(GamepadButton::DpadRight);
  EXPECT_EQ(Selected(), &right->gameObject());
  Press(GamepadButton::DpadUp);
  EXPECT_EQ(Selected(), &above->gameObject());
}

TEST_F(Navigation, ExplicitFollowsTheFourTargetsAndNothingElse) {
  middle->navigation.mode = NavigationMode::Explicit;
  // The target contradicts the layout on purpose: Left is on the other side, so finding it proves
  // that positions are ignored. In the same way, an empty target above must not fall back to the
  // button that is really there.
  middle->navigation.selectOnRight = left;
  middle->navigation.selectOnUp = nullptr;
  EXPECT_EQ(middle->FindSelectableOnRight(), left);
  EXPECT_EQ(middle->FindSelectableOnUp(), nullptr);
  middle->Select();
  Press(GamepadButton::DpadRight);
  EXPECT_EQ(Selected(), &left->gameObject());
  // Explicit mode without any targets set gives the button no way out.
  left->navigation.mode = NavigationMode::Explicit;
  Press(GamepadButton::DpadRight);  // no target: the selection stays
  EXPECT_EQ(Selected(), &left->gameObject());
}

TEST_F(Navigation, AxisModesAndNoneAndIneligibleTargets) {
  middle->navigation.mode = NavigationMode::Horizontal;
  // An axis mode shuts the other axis even when a neighbour stands there, and leaves its own axis
  // to the usual search by position.
  EXPECT_EQ(middle->FindSelectableOnUp(), nullptr);
  EXPECT_EQ(middle->FindSelectableOnRight(), right);
  middle->navigation.mode = NavigationMode::Vertical;
  EXPECT_EQ(middle->FindSelectableOnRight(), nullptr);
  EXPECT_EQ(middle->FindSelectableOnUp(), above);
  middle->navigation.mode = NavigationMode::Automatic;
  right->navigation.mode = NavigationMode::None;  // not a destination any more
  // Above stands 150 to the right of Middle as well as 120 higher, so it could serve either
  // direction. Both candidates are made ineligible before nothing is expected on either side.
  above->SetInteractable(false);
  EXPECT_EQ(middle->FindSelectableOnRight(), nullptr);
  EXPECT_EQ(middle->FindSelectableOnUp(), nullptr);
}

TEST_F(Navigation, AMoveHandlerCanConsumeTheMove) {
  auto* capturer = middle->gameObject().AddComponent<MoveCapturer>();
  middle->Select();
  Press(GamepadButton::DpadRight);
  // One move for a press and its release, so letting go sends none. Right is a valid neighbour,
  // and only the consumed event keeps the selection where it is.
  EXPECT_EQ(capturer->moves, 1);
  EXPECT_EQ(Selected(), &middle->gameObject());
}

TEST_F(Navigation, HeldDirectionRepeatsAfterTheDelay) {
  left->Select();
  input.PressKey(KeyCode::RightArrow);
  engine.RunFrames(1);
  EXPECT_EQ(Selected(), &middle->gameObject());
  // The first move comes with the press itself. After 0.3 seconds there is still no repeat, and by
  // 0.6 seconds there has been one, so the delay must lie between them. Right is the end of the
  // row, so further repeats would not show.
  engine.RunSeconds(0.3f);
  EXPECT_EQ(Selected(), &middle->gameObject());
  engine.RunSeconds(0.3f);
  EXPECT_EQ(Selected(), &right->gameObject());
}

TEST_F(Navigation, SubmitClicksTheSelectedButtonAndTheModuleActionsCanBeSwapped) {
  int clicks = 0;
  middle->onClick.AddListener([&] { ++clicks; });
  middle->Select();
  Press(GamepadButton::South);
  EXPECT_EQ(clicks, 1);
  auto* module = events->GetComponent<UiInputModule>();
  // Swapping the two actions makes South cancel and East submit. South must then leave the count
  // alone, and East must raise it.
  std::swap(module->submitAction, module->cancelAction);
  Press(GamepadButton::South);
  EXPECT_EQ(clicks, 1);
  Press(GamepadButton::East);
  EXPECT_EQ(clicks, 2);
}

TEST(Buttons, ListenersBoundByTheLayoutAreCountedApart) {
  HeadlessEngine engine;
  Canvas* canvas = MakeCanvas("Canvas", 0);
  auto* button = MakeControl<Button>("Button", canvas->transform(), {0, 0});
  int calls = 0;
  button->onClick.AddListener([&] { ++calls; });
  EXPECT_EQ(button->onClick.GetPersistentEventCount(), 0);
  button->onClick.AddPersistentListener([&] { ++calls; });
  // The copy carries the persistent listener along. RemoveAllListeners clears only those added at
  // run time, so invoking the copy still makes one call. Both listeners count into the same
  // variable, so a surviving run-time listener would show up as 2.
  auto* copy = Instantiate(button->gameObject())->GetComponent<Button>();
  EXPECT_EQ(copy->onClick.GetPersistentEventCount(), 1);
  copy->onClick.RemoveAllListeners();
  copy->onClick.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
