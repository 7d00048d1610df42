// The scene "Credits": the project's names roll up from the list file over the heroes' parade,
// faster while the player holds space, a finger on the names drags them up and down, and the
// back button returns to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/credits_scene.h"
#include "frontend/credits.h"
#include "frontend/credits_parade_member.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/input/scripted_input.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace scenario {
namespace {

// Plays the credits in a headless engine with scripted input and measures how far the names'
// parent transform moves. The fixture registers both scenes before a test loads one; "MainMenu"
// gets an empty body, so arriving there is judged by the active scene's name alone. One test
// compares rolling speeds and clicks the back button, the other drags with a touch. Both turn
// world corners into screen points at 64 pixels per unit around the centre (640, 360).
class CreditsScene : public ::testing::Test {
 protected:
  CreditsScene() {
    app::RegisterCreditsScene();
    engine::SceneManager::RegisterScene("MainMenu", [] {});
  }
  // Members are built before the constructor's body runs, so the engine exists when the scenes are
  // registered; it also outlives the input declared after it.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
};

TEST_F(CreditsScene, TheNamesRollUpOverTheParadeAndBackLeadsToTheTitle) {
  engine::SceneManager::LoadScene(app::kCreditsScene);
  engine.RunSeconds(0.5f);
  Credits* credits = engine::FindObjectOfType<Credits>();
  ASSERT_NE(credits, nullptr);
  // Searching backwards from position 0 can only match at the start, so this is a prefix check.
  EXPECT_EQ(credits->backerList->text().rfind("Satchel Deep,  ", 0), 0u) << "[" << credits->backerList->text() << "] " << credits->path;
  EXPECT_EQ(engine::FindObjectsOfType<CreditsParadeMember>().size(), 3u);

  engine::Transform& roll = credits->backerList->transform().parent()->gameObject().transform();
  const float start = roll.position().y;
  engine.RunSeconds(1);
  const float slow = roll.position().y - start;
  EXPECT_GT(slow, 0) << "the list rises";
  input.PressKey(engine::KeyCode::Space);
  // No frame runs between the key press and this reading, so the measured second is spent wholly
  // with space held.
  const float held = roll.position().y;
  engine.RunSeconds(1);
  input.ReleaseKey(engine::KeyCode::Space);
  // If the free roll covers 0.5 units in its second, the held one must cover more than 7.5.
  EXPECT_GT(roll.position().y - held, 15 * slow) << "holding space speeds it up";

  engine::GameObject* back = engine::GameObject::Find("Back");
  ASSERT_NE(back, nullptr);
  const auto corners = back->GetComponent<engine::RectTransform>()->GetWorldCorners();
  // Opposite corners average to the button's centre: a centre at (-8, 4) gives the screen point
  // (128, 616).
  const engine::Vector2 at{640 + (corners[0].x + corners[2].x) / 2 * 64, 360 + (corners[0].y + corners[2].y) / 2 * 64};
  input.MovePointer(at);
  engine.RunFrames(2);
  input.PressPointer(at);
  engine.RunFrames(2);
  input.ReleasePointer();
  ASSERT_TRUE(engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "MainMenu"; }, 10));
}

TEST_F(CreditsScene, AFingerOnTheNamesDragsThemUpAndDown) {
  engine::SceneManager::LoadScene(app::kCreditsScene);
  engine.RunSeconds(0.5f);
  Credits* credits = engine::FindObjectOfType<Credits>();
  ASSERT_NE(credits, nullptr);
  engine::Transform& roll = credits->backerList->transform().parent()->gameObject().transform();
  // A point of the names on screen: the screen's middle column, just above its bottom edge.
  const auto corners = credits->backerList->GetComponent<engine::RectTransform>()->GetWorldCorners();
  const float top = std::min(360 + corners[2].y * 64, 700.0f);
  // A bottom edge below the screen is raised to 20 before the 10 is added: world y -7 gives -88,
  // so the finger lands at 30.
  const engine::Vector2 finger{640, std::max(360 + corners[0].y * 64, 20.0f) + 10};
  ASSERT_LT(finger.y, top) << "the names show on screen";

  const float before = roll.localPosition().y;
  input.BeginTouch(0, finger);
  engine.RunFrames(2);
  for (int step = 1; step <= 4; ++step) {
    input.MoveTouch(0, {finger.x, finger.y + 30.0f * float(step)});
    engine.RunFrames(1);
  }
  const float dragged = roll.localPosition().y - before;
  EXPECT_GT(dragged, 100) << "the names follow the finger up";
  // Retraces the steps from 90 back to 0, ending where the finger first touched.
  for (int step = 3; step >= 0; --step) {
    input.MoveTouch(0, {finger.x, finger.y + 30.0f * float(step)});
    engine.RunFrames(1);
  }
  // After a drag of 120, the names must end less than 20 above their start.
  EXPECT_LT(roll.localPosition().y - before, dragged - 100) << "and back down";
  input.EndTouch(0);
  engine.RunFrames(2);
  // Read after the release has had two frames, so the drag itself does not count as rolling.
  const float let = roll.localPosition().y;
  engine.RunSeconds(0.5f);
  const float rolled = roll.localPosition().y - let;
  EXPECT_GT(rolled, 0) << "let go, they roll on";
  EXPECT_LT(rolled, 60) << "at their own pace";
}

}  // namespace
}  // namespace scenario
