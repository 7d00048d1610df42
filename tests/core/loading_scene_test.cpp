// The loading screen: the first load's tip hold, the bar, hand-set percentages and ignored
// second requests.
#include <gtest/gtest.h>

#include "core/loading_scene.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace {

// Builds a loading screen by hand and registers a small target scene, so a test only has to call
// LoadScene and run frames until IsLoading turns false.
class LoadingSceneTest : public ::testing::Test {
 protected:
  LoadingSceneTest() {
    engine::SceneManager::RegisterScene("LoadingTarget", [] { engine::GameObject::Create("target"); });
    // isStart is static and survives from one test to the next. False makes the coming load the
    // first one, with its tip; tests of later loads set it to true themselves.
    LoadingScene::isStart = false;
    auto* object = engine::GameObject::Create("LoadingScene");
    screen = object->AddComponent<LoadingScene>();
    screen->loadingScreenObject = engine::GameObject::Create("panel", &object->transform());
    // The panel starts transparent and inactive, so the first test can tell that LoadScene both
    // activates it and raises its alpha to 1.
    screen->loadingScreenObject->AddComponent<engine::CanvasGroup>()->alpha = 0;
    screen->loadingScreenObject->SetActive(false);
    screen->loadingBarFill = engine::GameObject::Create("bar", &object->transform())->AddComponent<engine::Image>();
    screen->tip = engine::GameObject::Create("tip", &object->transform());
    screen->tip->SetActive(false);
  }

  static bool Loaded() { return engine::SceneManager::GetActiveScene().name == "LoadingTarget"; }

  engine::HeadlessEngine engine;
  LoadingScene* screen;
};

TEST_F(LoadingSceneTest, TheFirstLoadHoldsTheTipUntilFiveSeconds) {
  engine.RunSeconds(1);
  screen->LoadScene("LoadingTarget");
  EXPECT_TRUE(screen->tip->activeSelf());
  EXPECT_TRUE(screen->loadingScreenObject->activeSelf());
  EXPECT_EQ(screen->loadingScreenObject->GetComponent<engine::CanvasGroup>()->alpha, 1);
  // Two more seconds bring the clock to 3, still short of the hold, so neither the scene nor the
  // bar may have moved.
  engine.RunSeconds(2);
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(screen->loadingBarFill->fillAmount(), 0);  // the bar waits with the tip
  // ASSERT stops the test if the tip is still up after ten seconds, as the checks below describe
  // the moment it goes away.
  ASSERT_TRUE(engine.RunUntil([&] { return !screen->tip->activeSelf(); }, 10));
  EXPECT_GE(screen->timer, LoadingScene::kTipSeconds);
  EXPECT_TRUE(LoadingScene::isStart);
  EXPECT_EQ(screen->loadingBarFill->fillAmount(), 1);  // the held load reported 0.9: full
  EXPECT_TRUE(Loaded());
  // The scene is already active when the tip goes, but the load may need further frames to finish;
  // only then is the requested name cleared.
  engine.RunUntil([&] { return !screen->IsLoading(); }, 1);
  EXPECT_EQ(screen->sceneNameToLoad, "");
}

TEST_F(LoadingSceneTest, LaterLoadsFollowProgressWithoutHold) {
  LoadingScene::isStart = true;
  engine.RunSeconds(6);
  screen->LoadScene("LoadingTarget");
  // The name kept from the first request shows that the second neither replaces it nor waits
  // behind it.
  screen->LoadScene("Elsewhere");  // ignored while loading
  EXPECT_EQ(screen->sceneNameToLoad, "LoadingTarget");
  EXPECT_FALSE(screen->tip->activeSelf());
  std::vector<float> fills;
  // The condition doubles as a sampler: it notes the bar's fill each time it is evaluated,
  // including the last time, when loading has ended.
  engine.RunUntil([&] {
    fills.push_back(screen->loadingBarFill->fillAmount());
    return !screen->IsLoading();
  }, 5);
  EXPECT_TRUE(Loaded());
  // The bar may pause but must never fall back, and at least one sample strictly between 0 and 1
  // rules out a single jump from empty to full.
  EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
  EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](float f) { return f > 0 && f < 1; }));
}

TEST_F(LoadingSceneTest, AHandSetBarStaysUntilTheEnd) {
  LoadingScene::isStart = true;
  // A screen without a tip must be able to load as well.
  screen->tip = {};
  screen->LoadScene("LoadingTarget");
  engine.RunSeconds(0.05f);
  // Set while the load is under way. The check inside the loop then fails if the load's own
  // progress overwrites 0.3 at any sample, the final one included.
  screen->SetLoadPercent(0.3f);
  engine.RunUntil([&] {
    EXPECT_EQ(screen->loadingBarFill->fillAmount(), 0.3f);
    return !screen->IsLoading();
  }, 5);
  EXPECT_TRUE(Loaded());
}

}  // namespace
