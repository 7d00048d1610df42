// Panels driven through the interface's selection: the band search for directional moves, the
// canvas groups of stacked panels, the re-selection on enabling and the refresh throttle.
#include <gtest/gtest.h>

#include "core/digital_cursor_interface.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_data.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "tests/input_dispatch/input_fixture.h"

namespace {

using engine::GameObject;
using engine::MoveDirection;

// Holds the scene the panel tests share: one event system and one 1280 x 720 canvas, both built in
// the constructor so that they exist before a test body adds panels. Panels hang under the canvas
// and buttons under their panel.
class PanelTest : public input_test::InputTest {
 protected:
  PanelTest() {
    events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
    canvas->AddComponent<engine::Canvas>();
  }

  // Makes a panel as large as the canvas. The canvas group goes on before the interface because an
  // interface without one removes itself, as APanelWithoutCanvasGroupRemovesItself shows.
  DigitalCursorInterface* Panel(const std::string& name) {
    auto* panel = GameObject::Create(name, &canvas->transform());
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
    panel->AddComponent<engine::CanvasGroup>();
    return panel->AddComponent<DigitalCursorInterface>();
  }

  // Offsets are relative to the panel, so a button at {0, 0} with the default size covers x from
  // -40 to 40 and y from -20 to 20.
  engine::Button* ButtonAt(DigitalCursorInterface* panel, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size = {80, 40}) {
    auto* object = GameObject::Create(name, &panel->transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return object->AddComponent<engine::Button>();
  }

  /// Sends a move to the selected control; the name of what is selected afterwards.
  std::string Move(engine::Selectable* from, MoveDirection direction) {
    // The event carries just a direction; the selected object is what receives it, so the
    // selection has to be set first.
    events->SetSelectedGameObject(&from->gameObject());
    engine::AxisEventData move;
    move.moveDir = direction;
    events->SendMove(move);
    return SelectedName();
  }

  std::string SelectedName() const {
    GameObject* selected = events->currentSelectedGameObject();
    return selected ? selected->name : "";
  }

  engine::EventSystem* events;
  GameObject* canvas;
};

// Seen from "middle", "above" lies about 85 units away and "right" 300, yet a move right must skip
// "above": it covers y from 40 to 80 while the row covers -20 to 20. Going up, "above" does
// qualify, since its x range of 20 to 100 overlaps the -40 to 40 of "middle".
TEST_F(PanelTest, MovesFollowTheBandFromTheSelectedControl) {
  DigitalCursorInterface* panel = Panel("panel");
  auto* left = ButtonAt(panel, "left", {-200, 0});
  auto* middle = ButtonAt(panel, "middle", {0, 0});
  auto* right = ButtonAt(panel, "right", {300, 0});
  ButtonAt(panel, "above", {60, 60});  // nearer than "right", but outside the row's band
  ButtonAt(panel, "far right", {500, 0});
  engine.RunFrames(1);
  // Collected once all five buttons exist, so that the moves below search the complete set.
  panel->FoceGetSelectables();
  struct Case {
    engine::Selectable* from;
    MoveDirection direction;
    const char* expected;
  };
  const Case cases[] = {
      {middle, MoveDirection::Right, "right"},  // the nearer of two in the band
      {middle, MoveDirection::Left, "left"},
      {right, MoveDirection::Left, "middle"},
      {middle, MoveDirection::Up, "above"},
  };
  for (const Case& c : cases) EXPECT_EQ(Move(c.from, c.direction), c.expected) << c.from->gameObject().name;
  // The test adds no NavMoveCapturer itself, so finding one here shows that the panel's handling
  // put it on the button.
  EXPECT_TRUE(left->GetComponent<NavMoveCapturer>());
}

TEST_F(PanelTest, ExplicitControlsAndPanelsWithoutOverrideKeepTheirOwnNavigation) {
  DigitalCursorInterface* panel = Panel("panel");
  auto* middle = ButtonAt(panel, "middle", {0, 0});
  // Placed on the left although it is wired to a move right: a search by position would give
  // "right", so reaching "target" proves the explicit link was followed.
  auto* target = ButtonAt(panel, "target", {-300, 0});
  ButtonAt(panel, "right", {200, 0});
  engine.RunFrames(1);
  panel->FoceGetSelectables();
  middle->navigation.mode = engine::NavigationMode::Explicit;
  middle->navigation.selectOnRight = target;
  EXPECT_EQ(Move(middle, MoveDirection::Right), "target");
  // selectOnRight stays set, so this second move also shows that the link counts for nothing once
  // the mode is Automatic.
  middle->navigation.mode = engine::NavigationMode::Automatic;
  panel->navRaycastOverride = false;
  EXPECT_EQ(Move(middle, MoveDirection::Right), "right");  // the interface's own search
}

TEST_F(PanelTest, AContainerSurvivesASidewaysMoveOnlyIfItReachesBeyondTheOrigin) {
  // Half of 160 is 80 and half of 80.6 is 40.3, while the inner button ends at 40. The container
  // thus reaches 40 units past the origin in the first pass and a mere 0.3 in the second, where
  // the selection must stay on "inner".
  for (float width : {160.0f, 80.6f}) {
    DigitalCursorInterface* panel = Panel("panel");
    auto* container = ButtonAt(panel, "container", {0, 0}, {width, 40});
    auto* inner = GameObject::Create("inner", &container->transform());
    auto* rect = inner->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({80, 40});
    auto* origin = inner->AddComponent<engine::Button>();
    engine.RunFrames(1);
    panel->FoceGetSelectables();
    EXPECT_EQ(Move(origin, MoveDirection::Right), width > 80.8f ? "container" : "inner") << width;
    // Removed at once, not at the end of a frame, so that the next pass starts with a canvas free
    // of the old panel and its buttons.
    engine::DestroyImmediate(&panel->gameObject());
  }
}

TEST_F(PanelTest, ANewerPanelSwitchesTheOlderOneOffUntilItCloses) {
  DigitalCursorInterface* a = Panel("A");
  ButtonAt(a, "a", {0, 0});
  engine.RunFrames(1);
  a->Interact();
  EXPECT_EQ(cursor->digitalCursorInterface.get(), a);
  DigitalCursorInterface* b = Panel("B");
  ButtonAt(b, "b", {0, 100});
  engine.RunFrames(1);
  // The cursor already points to the newer panel after one frame, before Interact is called on it.
  EXPECT_EQ(cursor->digitalCursorInterface.get(), b);
  b->Interact();
  auto* groupA = a->GetComponent<engine::CanvasGroup>();
  auto* groupB = b->GetComponent<engine::CanvasGroup>();
  EXPECT_FALSE(groupA->interactable);
  EXPECT_TRUE(groupB->interactable);
  b->Interact();
  EXPECT_EQ(SelectedName(), "b");
  // No frame runs between this call and the checks, so handing control back to A, switching B's
  // group off and clearing the selection all have to happen inside SetEnabled.
  b->SetEnabled(false);
  EXPECT_TRUE(groupA->interactable);
  EXPECT_FALSE(groupB->interactable);
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  // Enabled again, it selects what was selected in it last time.
  events->SetSelectedGameObject(nullptr);
  b->SetEnabled(true);
  EXPECT_EQ(SelectedName(), "b");
}

TEST_F(PanelTest, APanelWithoutCanvasGroupRemovesItself) {
  auto* object = GameObject::Create("bare", &canvas->transform());
  object->AddComponent<engine::RectTransform>();
  // A Ref turns false when its component is destroyed, which a raw pointer could not report.
  engine::Ref<DigitalCursorInterface> panel = object->AddComponent<DigitalCursorInterface>();
  // Has to exist before Interact and the frame that follows, or the message would go by
  // unrecorded.
  engine::LogCapture captured;
  panel->Interact();
  engine.RunFrames(1);
  EXPECT_FALSE(panel);
  EXPECT_TRUE(captured.Contains("DigitalCursorInterface: Missing canvas group"));
}

TEST_F(PanelTest, TheControlsRefreshAtMostEveryTenthOfASecond) {
  DigitalCursorInterface* panel = Panel("panel");
  ButtonAt(panel, "first", {0, 0});
  engine.RunFrames(1);
  std::vector<size_t> counts;
  for (int frame = 0; frame < 10; ++frame) {
    // Added after the first call, so that call can find just "first" and the later growth to two
    // must come from a refresh.
    if (frame == 1) ButtonAt(panel, "second", {0, 100});
    panel->GetSelectables();
    counts.push_back(panel->selectables.size());
    engine.RunFrames(1);
  }
  // Six 1/60 s frames use up the 0.1 s; the refresh comes on the call after.
  EXPECT_EQ(counts[6], 1u);
  // counts[n] is taken after n frames of the loop, so this one is read at 0.15 s, which leaves a
  // margin of two calls after the expected refresh.
  EXPECT_EQ(counts[9], 2u);
}

// The four points span x from -1 to 4 and y from 2 to 7. Corner 0 takes the lowest x with the
// highest y, corner 2 the opposite pair, and z is 0 although the first point has 3. The box is
// computed before an engine exists; the game objects need one.
TEST(DigitalCursorInterface, BoundingBoxAndParents) {
  auto box = DigitalCursorInterface::CalculateBoundingBox({engine::Vector3{1, 5, 3}, {4, 2, 0}, {-1, 3, 0}, {2, 7, 0}});
  EXPECT_EQ(box[0], (engine::Vector3{-1, 7, 0}));
  EXPECT_EQ(box[2], (engine::Vector3{4, 2, 0}));
  engine::HeadlessEngine engine;
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->transform());
  EXPECT_TRUE(DigitalCursorInterface::IsParent(&parent->transform(), &child->transform()));
  // A transform does not count as its own parent.
  EXPECT_FALSE(DigitalCursorInterface::IsParent(&child->transform(), &child->transform()));
  engine::LogCapture captured;
  EXPECT_FALSE(DigitalCursorInterface::IsParent(nullptr, &child->transform()));
  EXPECT_TRUE(captured.Contains("must be valid"));
}

}  // namespace
