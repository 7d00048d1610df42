// The dispatch: which handlers under the cursor hear of it and of the frame's buttons.
#include "core/custom_input_handler.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/button.h"
#include "tests/input_dispatch/input_fixture.h"
#include "tests/ui/ui_fixture.h"

using Strings = std::vector<std::string>;

namespace input_test {
namespace {

/// Writes every notification it hears into a shared journal.
class Recorder : public engine::Cloneable<Recorder, CustomInputHandler> {
 public:
  // Not owned. It must be set before the first frame runs, because Note writes through it without
  // a check.
  Strings* journal = nullptr;
  void OnPressStart(const std::string& key, bool) override { Note("press " + key); }
  void OnPressHold(const std::string& key) override { Note("hold " + key); }
  void OnPressEnd(const std::string& key) override { Note("release " + key); }
  void OnCursorStart() override { Note("start"); }
  void OnCursorHold() override { Note("hover"); }
  void OnCursorEnd() override { Note("end"); }

 private:
  // An entry is the object's name, a space and the event, such as "near start", so one journal
  // shows both who heard something and in what order.
  void Note(const std::string& what) { journal->push_back(gameObject().name + " " + what); }
};

// All recorders share the fixture's journal, which lets a test compare the order of notifications
// across objects as well as their content.
class Dispatch : public InputTest {
 protected:
  // Places the object in world space even when it has a parent, and hands over the journal before
  // any frame can notify the recorder.
  Recorder* WorldObject(const std::string& name, engine::Vector3 at, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform().SetPosition(at);
    go->AddComponent<engine::BoxCollider2D>();
    auto* r = go->AddComponent<Recorder>();
    r->journal = &journal;
    return r;
  }
  /// Runs one frame and gives what was heard in it.
  Strings Frame() {
    // Clearing first keeps earlier frames out of the result. The journal is returned as a copy, so
    // a later call does not change what a test already holds.
    journal.clear();
    engine.RunFrames(1);
    return journal;
  }
  Strings journal;
};

TEST_F(Dispatch, NearestHitWinsAndCursorNotificationsFollowTheHover) {
  WorldObject("far", {0, 0, 0});
  // Both objects share x and y with the cursor. The one at z = -1 is the nearer hit, so "far" must
  // stay silent throughout.
  WorldObject("near", {0, 0, -1});
  EXPECT_EQ(Frame(), (Strings{"near start", "near hover"}));
  EXPECT_EQ(Frame(), (Strings{"near hover"}));
  EXPECT_EQ(Frame(), (Strings{"near hover"}));
  cursor->transform().SetPosition({5, 5, 0});
  cursor->canChangeController = false;
  cursor->controlStyle = DigitalCursor::ControlStyle::controller;
  // In controller style the cursor travels to this destination. Setting it to the point where the
  // cursor was just placed keeps the frame from moving it back over the objects.
  cursor->gameWorldDestinationPosition = {5, 5, 0};
  EXPECT_EQ(Frame(), (Strings{"near end"}));
}

TEST_F(Dispatch, PadPressesReachOnlyTheNearestHandlersAndTheirFamily) {
  Recorder* parent = WorldObject("parent", {0, 0, -1});
  // With its own collider off, the parent cannot be hit itself. What it hears must come through
  // the child, while "behind", which has a collider but is farther away, hears nothing.
  parent->gameObject().GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  WorldObject("child", {0, 0, -1}, &parent->transform());
  WorldObject("behind", {0, 0, 0});
  // This frame takes up the "start" notifications, so the next one is expected to begin with
  // "hover".
  engine.RunFrames(1);
  input.ConnectPad();
  input.PressPadButton(engine::GamepadButton::West);
  // Each kind of notification goes to the child and then the parent before the next kind follows:
  // hover, press, hold. The key arrives in lower case, "contextmenu".
  EXPECT_EQ(Frame(), (Strings{"child hover", "parent hover", "child press contextmenu", "parent press contextmenu",
                              "child hold contextmenu", "parent hold contextmenu"}));
}

TEST_F(Dispatch, DisabledInterfaceHearsTheCursorButNoPress) {
  WorldObject("quiet", {0, 0, 0})->DisableInterface();
  engine.RunFrames(1);
  input.ConnectPad();
  input.PressPadButton(engine::GamepadButton::South);
  // South is the confirm button, so without the disabling a press and a hold would follow the
  // hover.
  EXPECT_EQ(Frame(), (Strings{"quiet hover"}));
}

class DispatchWithInterface : public Dispatch {
 protected:
  void SetUp() override {
    // The interface's own submit would click the selection too; these tests watch the cursor's.
    engine::testing::MakeEventSystem()->GetComponent<engine::UiInputModule>()->submitAction = nullptr;
    engine::Canvas* canvas = engine::testing::MakeCanvas("Canvas", 0);
    // The cursor at the world origin is the screen's centre: (640, 360) of the overlay canvas.
    button = engine::testing::MakeControl<engine::Button>("button", canvas->transform(), {0, 0}, {200, 100});
    auto* r = button->gameObject().AddComponent<Recorder>();
    r->journal = &journal;
    // A persistent listener, unlike the one added with AddListener in the run-time test below. The
    // cursor's confirm clicks a button for the first kind and not for the second.
    button->onClick.AddPersistentListener([this] { journal.push_back("clicked"); });
    WorldObject("world", {0, 0, 0});
    // Spends the arrival frame, so the tests start with the cursor already hovering over both
    // handlers.
    engine.RunFrames(1);
  }
  engine::Button* button = nullptr;
};

TEST_F(DispatchWithInterface, WorldHandlersComeBeforeInterfaceHandlers) {
  // The world object and the button both lie under the cursor, so both are told, and the order is
  // what is tested.
  EXPECT_EQ(Frame(), (Strings{"world hover", "button hover"}));
}

TEST_F(DispatchWithInterface, ConfirmOnASelectedButtonClicksItAndConsumesTheFrame) {
  engine::EventSystem::current()->SetSelectedGameObject(&button->gameObject());
  engine.RunFrames(1);
  input.ConnectPad();
  input.PressPadButton(engine::GamepadButton::South);
  // The click replaces everything else in this frame: no hover, press or hold reaches a handler.
  // The pad button stays down, so the next frame brings a hold but no late press.
  EXPECT_EQ(Frame(), (Strings{"clicked"}));
  // The hover carries on: nobody hears the cursor arrive again.
  EXPECT_EQ(Frame(), (Strings{"world hover", "button hover", "world hold confirm", "button hold confirm"}));
}

TEST_F(DispatchWithInterface, ButtonsWiredOnlyAtRunTimeAreNotClicked) {
  engine::Button* other = engine::testing::MakeControl<engine::Button>(
      "runtime", engine::GameObject::Find("Canvas")->transform(), {400, 0}, {100, 100});
  // This button is centred 400 pixels to the right and is 100 wide, so it spans 350 to 450 and is
  // not under the cursor. It can be reached only as the selected object.
  other->onClick.AddListener([this] { journal.push_back("runtime clicked"); });
  engine::EventSystem::current()->SetSelectedGameObject(&other->gameObject());
  engine.RunFrames(1);
  input.ConnectPad();
  input.PressPadButton(engine::GamepadButton::South);
  Strings heard = Frame();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "runtime clicked"), 0);
  // As the selected button took no click, the frame is not consumed and the press goes on to the
  // world handler.
  EXPECT_NE(std::find(heard.begin(), heard.end(), "world press confirm"), heard.end());
}

}  // namespace
}  // namespace input_test
