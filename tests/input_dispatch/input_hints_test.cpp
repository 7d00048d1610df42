// Button pictures per device and the hint bar's rows.
#include "core/context_controls_display.h"
#include "dungeon/dungeon_room.h"
#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "tests/input_dispatch/input_fixture.h"
#include "tests/ui/ui_fixture.h"

using Strings = std::vector<std::string>;

namespace input_test {
namespace {

// Connects a DualShock pad but presses nothing, so each test starts before a controller icon set
// has been chosen.
class Hints : public InputTest {
 protected:
  void SetUp() override {
    engine::Canvas* canvas = engine::testing::MakeCanvas("Canvas", 0);
    engine::GameObject* go = engine::testing::MakeRect("Hints", canvas->transform(), {0, -300}, {800, 40});
    go->AddComponent<engine::CanvasGroup>();
    bar = go->AddComponent<ContextControlsDisplay>();
    input.ConnectPad(engine::GamepadKind::DualShock);
    engine.RunFrames(1);
  }
  /// The rows as shown, top of the sibling order first: each row's buttons joined by "+".
  Strings Rows() const {
    // A row for lt and rt with the text cpRotate reads "lt+rt cpRotate". The order of
    // savedControls is kept, since the tests check it.
    Strings out;
    for (const auto& row : bar->savedControls) {
      std::string names;
      for (const auto& n : row.buttonNames) names += (names.empty() ? "" : "+") + n;
      out.push_back(names + " " + row.text);
    }
    return out;
  }
  ContextControlsDisplay* bar = nullptr;
};

TEST_F(Hints, RowsAreOrderedByTheirLeadingButton) {
  bar->ShowControl("a", "cpUse");
  bar->ShowControl("b", "cpDrop");
  bar->ShowControl("x", "cpExamine");
  bar->ShowControl(Strings{"lt", "rt"}, "cpRotate");
  // The rows were added as a, b, x, lt, so this order comes from sorting by the first button and
  // not from the order of the calls.
  EXPECT_EQ(Rows(), (Strings{"lt+rt cpRotate", "b cpDrop", "x cpExamine", "a cpUse"}));
  for (size_t i = 0; i < bar->savedControls.size(); ++i) {
    // The saved list and the sibling order on screen must agree, row by row.
    EXPECT_EQ(bar->savedControls[i].contextControl->GetSiblingIndex(), int(i));
  }
}

TEST_F(Hints, AButtonLivesInOneRowAndEmptyRowsGo) {
  bar->ShowControl("a", "cpUse");
  bar->ShowControl("a", "cpPlace");
  bar->ShowControl("a", "cpPlace");
  // Showing "a" with a new text takes it out of its old row, which is then empty and goes.
  // Repeating the same call adds nothing.
  EXPECT_EQ(Rows(), (Strings{"a cpPlace"}));
  bar->ShowControl(Strings{"lt", "rt"}, "cpRotate");
  bar->ClearControl("lt");
  // Clearing one button of a pair keeps the row for the other; the row goes when its last button
  // is cleared. A name that no row holds is ignored.
  EXPECT_EQ(Rows(), (Strings{"rt cpRotate", "a cpPlace"}));
  bar->ClearControl("rt");
  bar->ClearControl("nothing");
  EXPECT_EQ(Rows(), (Strings{"a cpPlace"}));
}

TEST_F(Hints, AButtonWithoutAPictureIsRefusedWithALogLine) {
  // Must exist before the call whose log line is checked.
  engine::LogCapture log;
  bar->ShowControl("z", "cpUse");
  EXPECT_TRUE(bar->savedControls.empty());
  EXPECT_TRUE(log.Contains("No sprite for z"));
}

TEST_F(Hints, ThePadKindIsDetectedOnceAndPicksItsSet) {
  EXPECT_EQ(cursor->choseControllerIamge, 0);
  // -1 means that no set is chosen yet. Connecting the pad in SetUp was not enough; the first
  // button press makes the choice.
  EXPECT_EQ(Singleton::Instance->chosenControllerIcons, -1);
  input.PressPadButton(engine::GamepadButton::South);
  engine.RunFrames(1);
  EXPECT_EQ(Singleton::Instance->chosenControllerIcons, 2);
  // The cursor keeps an index into its own list of image sets, so the set is checked by name
  // through that index.
  EXPECT_EQ(cursor->controllerImages[size_t(cursor->choseControllerIamge)].controlName, "DualShock");
  EXPECT_EQ(cursor->GetCurrentImageNameForButtonName("confirm"), "confirm");
  EXPECT_EQ(cursor->GetSpriteAtlasForKey("Cancel"), "<sprite name=\"cancel\">");
}

TEST_F(Hints, LookupsByNameIgnoreCaseExceptForWorldIcons) {
  // Surrounding spaces are dropped as well as case, so " Confirm " finds the picture for
  // "confirm".
  EXPECT_TRUE(cursor->GetSprite(" Confirm "));
  EXPECT_FALSE(cursor->GetSprite("interact"));
  engine::GameObject* thing = engine::GameObject::Create("thing");
  auto* renderer = thing->AddComponent<engine::SpriteRenderer>();
  // Here the name has to match exactly: "Confirm" fails where "confirm" succeeds.
  EXPECT_FALSE(cursor->GetControllerImage("Confirm", renderer, true));
  EXPECT_TRUE(cursor->GetControllerImage("confirm", renderer, true));
  EXPECT_FALSE(cursor->GetControllerImage("confirm", renderer, false));  // the touch set is in use
}

TEST_F(Hints, OverAMapRoomConfirmMovesThere) {
  engine::GameObject* room = engine::GameObject::Create("room");
  room->AddComponent<DungeonRoom>();
  // The collider sits on a child, so the room has to be found from the object that was hit up
  // through its parent.
  engine::GameObject::Create("door", &room->transform())->AddComponent<engine::BoxCollider2D>();
  bar->ShowControl("x", "cpExamine");
  cursor->controlStyle = DigitalCursor::ControlStyle::controller;
  cursor->UpdateContextControls();
  // The earlier "x" row is gone: the update replaces the rows with those that fit what is under
  // the cursor.
  EXPECT_EQ(Rows(), (Strings{"a cpMove Here"}));
}

}  // namespace
}  // namespace input_test
