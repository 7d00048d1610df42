// The zoomer's targets, easing and option scaling, and the layout keepers.
#include <gtest/gtest.h>

#include <memory>

#include "combat/player.h"
#include "core/layout_keepers.h"
#include "core/pixel_zoomer.h"
#include "core/singleton.h"
#include "heroes/character.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/canvas_group.h"
#include "run/game_manager.h"

namespace {

// Both pointers belong to components of the same camera object, so they are of use just as long as
// that object exists.
struct ZoomedCamera {
  engine::PixelPerfectCamera* camera;
  PixelZoomer* zoomer;
};

// Needs a running HeadlessEngine. The zoomer is added last, when both camera components are
// already on the object.
ZoomedCamera MakeZoomedCamera() {
  auto* object = engine::GameObject::Create("Main Camera");
  object->AddComponent<engine::Camera>();
  auto* camera = object->AddComponent<engine::PixelPerfectCamera>();
  return {camera, object->AddComponent<PixelZoomer>()};
}

// The target is the 1280 x 720 base divided by the zoom and rounded to whole pixels: 1280 / 0.75 =
// 1706.67 gives 1707, and 720 / 0.75 = 960. No frame runs after SetResolution, so the target has
// to be set within the call.
TEST(PixelZoomer, ZoomTargets) {
  engine::HeadlessEngine engine;
  PixelZoomer* zoomer = MakeZoomedCamera().zoomer;
  engine.RunFrames(1);
  struct Case {
    float zoom;
    engine::Vector2 target;
  };
  for (const Case& c : {Case{0.75f, {1707, 960}}, Case{1.25f, {1024, 576}}, Case{1, {1280, 720}}, Case{0.5f, {2560, 1440}}}) {
    zoomer->SetResolution(c.zoom);
    EXPECT_EQ(zoomer->setResolution.x, c.target.x) << c.zoom;
    EXPECT_EQ(zoomer->setResolution.y, c.target.y) << c.zoom;
  }
}

// All three values scale by option / 1280. For 1920 the factor is 1.5, so 64 pixels per unit
// become 96 and 1280 x 720 becomes 1920 x 1080; for 640 it is 0.5.
TEST(PixelZoomer, ResolutionOptionScalesPixelsPerUnitAndReference) {
  struct Case {
    int option, ppu, width, height;
  };
  for (const Case& c : {Case{1280, 64, 1280, 720}, Case{1920, 96, 1920, 1080}, Case{640, 32, 640, 360}}) {
    // A new engine per case keeps the Singleton and camera of one option out of the next. The
    // Singleton is made before the zoomer so that the option is in place when the zoomer starts.
    engine::HeadlessEngine engine;
    engine::GameObject::Create("Singleton")->AddComponent<Singleton>()->resolutionX = c.option;
    engine::PixelPerfectCamera* camera = MakeZoomedCamera().camera;
    engine.RunFrames(3);
    EXPECT_EQ(camera->assetsPPU, c.ppu) << c.option;
    EXPECT_EQ(camera->refResolutionX, c.width) << c.option;
    EXPECT_EQ(camera->refResolutionY, c.height) << c.option;
  }
}

TEST(PixelZoomer, EasesInWholePixelsAndAskingTwiceKeepsTheEasing) {
  engine::HeadlessEngine engine;
  auto [camera, zoomer] = MakeZoomedCamera();
  engine.RunFrames(1);
  zoomer->SetResolution(0.75f);
  engine.RunFrames(1);
  EXPECT_EQ(camera->refResolutionX, 1280);  // the first frame of a zoom moves nothing
  // Stops partway through the easing, so the width must lie strictly between the old 1280 and the
  // new 1707.
  engine.RunSeconds(0.3f);
  const float easedWidth = zoomer->currentResolution.x;
  const float easingClock = zoomer->startTime;
  EXPECT_GT(easedWidth, 1280);
  EXPECT_LT(easedWidth, 1707);
  // Same target as the one being eased to. No frame has run since the clock was saved, so a change
  // in startTime could come from this call alone.
  zoomer->SetResolution(0.75f);
  EXPECT_EQ(zoomer->startTime, easingClock);
  zoomer->SetResolution(1);  // back towards 1280 x 720 from where it is now
  EXPECT_EQ(zoomer->startTime, 0);
  // A new target restarts the clock but keeps the current size; otherwise the picture would jump
  // before easing back.
  EXPECT_EQ(zoomer->currentResolution.x, easedWidth);
  // Long enough for the easing to finish, so the checks can ask for the exact target and not a
  // range.
  engine.RunSeconds(1.5f);
  EXPECT_EQ(camera->refResolutionX, 1280);
  EXPECT_EQ(camera->refResolutionY, 720);
  zoomer->SetResolution(0.75f);
  engine.RunSeconds(1.5f);
  EXPECT_EQ(camera->refResolutionX, 1707);
  EXPECT_EQ(camera->refResolutionY, 960);
}

// The earlier zoomer wins and stays in main. The count is taken after a frame, which gives the
// second one time to go.
TEST(PixelZoomer, ASecondZoomerRemovesItself) {
  engine::HeadlessEngine engine;
  PixelZoomer* first = MakeZoomedCamera().zoomer;
  MakeZoomedCamera();
  engine.RunFrames(1);
  EXPECT_EQ(PixelZoomer::main, first);
  EXPECT_EQ(engine::FindObjectsOfType<PixelZoomer>().size(), 1u);
}

TEST(LayoutKeepers, StayOnScreenPullsBackAndReturns) {
  engine::HeadlessEngine engine;
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  // The keeper is never handed the camera, so it has to find this one by itself.
  cameraObject->tag = "MainCamera";
  engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
  auto* object = engine::GameObject::Create("label");
  // Starts beyond the right edge at 1.2. The bounds pull x back to 0.9, while y at 0.5 is already
  // inside them and must not change.
  object->transform().SetPosition(camera->ViewportToWorldPoint({1.2f, 0.5f, 0}));
  auto* keeper = object->AddComponent<StayOnScreen>();
  keeper->bounds = {0.1f, 0.9f, 0.1f, 0.9f};
  engine.RunFrames(1);
  engine::Vector3 shown = camera->WorldToViewportPoint(object->transform().position());
  EXPECT_NEAR(shown.x, 0.9f, 1e-4);
  EXPECT_NEAR(shown.y, 0.5f, 1e-4);
  // The flag tells whether the stored position is inside the bounds, not the shown one: the label
  // is visible at 0.9 and still counts as off screen.
  EXPECT_FALSE(keeper->isOnScreen);
  // The label has no parent, so a world position can serve as its local one.
  keeper->storedLocalPosition = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  engine.RunFrames(1);
  EXPECT_TRUE(keeper->isOnScreen);
}

TEST(LayoutKeepers, SetYPositionByCostume) {
  struct Case {
    int costume;
    float height;
  };
  // The costume number indexes yAdjustment, which has two entries here. Costume 3 is past its end
  // and gives height 0, not the 7 the object started with.
  for (const Case& c : {Case{0, 0.5f}, Case{1, -0.25f}, Case{3, 0}}) {
    engine::HeadlessEngine engine;
    engine::GameObject::Create("Singleton")->AddComponent<Singleton>()->costumeNumber = c.costume;
    auto* run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    run->player = engine::GameObject::Create("Player")->AddComponent<Player>();
    run->player->chosenCharacter = std::make_shared<Character>();
    run->player->chosenCharacter->yAdjustment = {0.5f, -0.25f};
    auto* object = engine::GameObject::Create("hat");
    object->transform().SetLocalPosition({2, 7, 1});
    object->AddComponent<SetYPosition>();
    engine.RunFrames(1);
    // Just y is replaced; x = 2 and z = 1 stay as they were set.
    EXPECT_EQ(object->transform().localPosition(), (engine::Vector3{2, c.height, 1})) << c.costume;
  }
}

TEST(LayoutKeepers, KeepersHoldTheirProperty) {
  engine::HeadlessEngine engine;
  auto* parent = engine::GameObject::Create("parent");
  auto* pinned = engine::GameObject::Create("pinned", &parent->transform());
  pinned->transform().SetPosition({0, 3, 0});
  pinned->AddComponent<KeepYPosition>();
  auto* last = engine::GameObject::Create("last", &parent->transform());
  last->AddComponent<KeepAsLastSibling>();
  // Created after "last", so it takes the final place among the children until the keeper moves
  // "last" behind it.
  engine::GameObject::Create("later", &parent->transform());
  auto* source = engine::GameObject::Create("source")->AddComponent<engine::CanvasGroup>();
  source->alpha = 0.25f;
  auto* copier = engine::GameObject::Create("copier");
  copier->AddComponent<engine::CanvasGroup>();
  copier->AddComponent<MatchCanvasGroupAlpha>()->canvasGroup = source;
  auto* riser = engine::GameObject::Create("riser");
  auto* mark = engine::GameObject::Create("mark");
  mark->transform().SetPosition({0, 1, 0});
  auto* event = riser->AddComponent<PositionEvent>();
  event->destination = &mark->transform();
  int fired = 0;
  event->onPositionEvent.AddListener([&] { ++fired; });

  // This frame runs before anything moves, so the keepers start from the first layout: "pinned" at
  // height 3 and "riser" below the mark.
  engine.RunFrames(1);
  parent->transform().Translate({0, 2, 0});
  riser->transform().SetPosition({0, 2, 0});
  engine.RunFrames(3);
  // Without the keeper the parent's shift of 2 would have carried the child to 5.
  EXPECT_EQ(pinned->transform().position().y, 3);
  EXPECT_EQ(parent->transform().GetChild(parent->transform().childCount() - 1), &last->transform());
  EXPECT_EQ(copier->GetComponent<engine::CanvasGroup>()->alpha, 0.25f);
  EXPECT_EQ(fired, 1);  // once per enabling
  // "riser" is still above the mark, so enabling is enough for a second call; it need not cross
  // the height again.
  event->SetEnabled(true);
  engine.RunFrames(1);
  EXPECT_EQ(fired, 2);
}

}  // namespace
