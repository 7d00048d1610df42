// Menu pop-ups and confirmations: a box past the canvas moves back inside it (the lower bound
// first), a second confirmation manager removes itself, and yes runs the action once and closes
// the box.
#include <gtest/gtest.h>

#include "frontend/confirm.h"
#include "frontend/confirmation_manager.h"
#include "frontend/pop_up.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "saves/save_menu_templates.h"
#include "tests/core/ui_templates.h"

namespace {

// One case: the box's size, the position its holder is put at, and the position expected after the
// correction.
struct Placement {
  engine::Vector2 boxSize;
  engine::Vector2 from;
  engine::Vector2 to;
};

TEST(PopUpBox, ABoxPastTheCanvasMovesBackInsideIt) {
  // Half the canvas is 640 by 360 and half the small box 100 by 50, so its centre may lie within
  // 540 and 310 of the middle. For the box 1500 wide the bounds cross: the lower is -640 + 750 =
  // 110, the upper 640 - 750 = -110. From -900 the lower bound gives 110, then the upper gives
  // -110, so the order of the two steps decides the result.
  const Placement cases[] = {
      {{200, 100}, {700, -400}, {540, -310}},  // past the lower right corner
      {{200, 100}, {-900, 500}, {-540, 310}},  // past the upper left corner
      {{200, 100}, {100, 50}, {100, 50}},      // inside: stays
      {{1500, 100}, {-900, 0}, {-110, 0}},     // wider than the canvas: ends at a bound
  };
  for (const Placement& c : cases) {
    // A new engine for each case, so no canvas or box of the previous one is left over.
    engine::HeadlessEngine engine;
    engine::GameObject* canvas = core_test::MakeUICanvas();
    canvas->GetComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
    engine::GameObject* holder = core_test::AddPanel(*canvas, "Holder");
    engine::GameObject* box = core_test::AddPanel(*holder, "Box");
    box->GetComponent<engine::RectTransform>()->SetSizeDelta(c.boxSize);
    auto* popUp = box->AddComponent<PopUp>();
    engine.RunFrames(1);
    EXPECT_EQ(holder->GetComponent<engine::RectTransform>()->anchoredPosition(), (engine::Vector2{0, 600})) << "it starts above";
    // The starting place above the screen is overwritten by the case's own position. It is the
    // holder that is moved and read; the box only supplies the size.
    holder->GetComponent<engine::RectTransform>()->SetAnchoredPosition(c.from);
    popUp->KeepFullyOnScreen();
    const engine::Vector2 at = holder->GetComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, c.to.x);
    EXPECT_FLOAT_EQ(at.y, c.to.y);
  }
}

// Fixture with a canvas and the save menu's templates registered, which must be in place before a
// confirmation is created. The engine has its initializer in the class and is thus ready before
// the constructor's body runs.
class Confirmations : public testing::Test {
 protected:
  Confirmations() {
    canvas = core_test::MakeUICanvas();
    SaveMenuTemplates::RegisterAll();
  }
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::GameObject* canvas;
};

TEST_F(Confirmations, ASecondManagerRemovesItselfAndYesRunsTheActionOnceAndCloses) {
  auto* first = engine::GameObject::Create("Confirmations")->AddComponent<ConfirmationManager>();
  engine::GameObject::Create("Another")->AddComponent<ConfirmationManager>();
  // The second manager is gone once a frame has run; the static instance must still be the first
  // one and not have passed to the newcomer.
  engine.RunFrames(1);
  EXPECT_EQ(ConfirmationManager::instance, first);
  EXPECT_EQ(engine::FindObjectsOfType<ConfirmationManager>().size(), 1u);

  int runs = 0;
  Confirm* box = ConfirmationManager::CreateConfirmation("Delete?", "It cannot be undone", [&] { ++runs; });
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text->text(), "Delete?");
  EXPECT_EQ(box->descriptionText->text(), "It cannot be undone");
  // Two presses with no frame between them, as in a quick double click. The first has to shut out
  // the second, or a deletion would run twice.
  box->yesButton->onClick.Invoke();
  box->yesButton->onClick.Invoke();
  engine.RunFrames(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(engine::FindObjectOfType<Confirm>(), nullptr) << "the box closed";

  // The overload without a description hides the text's object and does not merely leave it empty.
  Confirm* plain = ConfirmationManager::CreateConfirmation("Leave?", [&] { ++runs; });
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->descriptionText->gameObject().activeInHierarchy()) << "no explanation, no row";
  // No closes the box without running its action, so the count stays at the 1 left by the first
  // box.
  plain->noButton->onClick.Invoke();
  engine.RunFrames(1);
  EXPECT_EQ(runs, 1);
}

}  // namespace
