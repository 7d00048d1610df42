// The scene loader's load sequence: one load at a time, the first load's logo and tip, the hold
// while a save is written, the channel logo, and the boot splash.
#include <gtest/gtest.h>

#include "platform/core/source_tree.h"
#include "platform/device/device_settings.h"
#include "platform/device/native_bridge.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "presentation/boot_game.h"
#include "presentation/presentation_install.h"
#include "presentation/scene_loader.h"
#include "publisher/login_manager.h"
#include "saves/console_wrapper.h"

namespace presentation_test {
namespace {

using engine::Color;

class SceneLoading : public ::testing::Test {
 protected:
  // Two small scenes are registered, each of which creates one object when loaded. The name is
  // captured by value because the builder runs after the loop has ended.
  SceneLoading() {
    for (const char* name : {"Alpha", "Beta"}) {
      engine::SceneManager::RegisterScene(name, [name] { engine::GameObject::Create(std::string(name) + " object"); });
    }
    // The flag is static and true means that the first load is over, so tests get loads without
    // logo and tip unless they set it back.
    SceneLoader::isStart = true;
    loader = &presentation::InstallSceneLoader();
  }
  // The static flag outlives the fixture, so it is put back for whatever runs next in the same
  // process.
  ~SceneLoading() override { SceneLoader::isStart = false; }

  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }
  // An empty or destroyed reference counts as not shown, and so does an object whose parent is
  // switched off.
  bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->activeInHierarchy(); }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  SceneLoader* loader = nullptr;
};

TEST_F(SceneLoading, TwoRequestsInOneFrameLoadTheFirstSceneOnly) {
  loader->LoadScene("Alpha");
  loader->LoadScene("Beta");
  EXPECT_TRUE(loader->IsLoading());
  EXPECT_EQ(loader->GetSceneNameToLoad(), "Alpha");
  ASSERT_TRUE(engine.RunUntil([&] { return !loader->IsLoading(); }, 5));
  EXPECT_EQ(ActiveScene(), "Alpha");
  // A queued request for Beta would have had a second to change the scene by now.
  engine.RunSeconds(1);
  EXPECT_EQ(ActiveScene(), "Alpha") << "the second request was dropped, not queued";
  EXPECT_TRUE(loader->GetSceneNameToLoad().empty());
}

TEST_F(SceneLoading, ALaterLoadEndsWhenTheSceneIsDoneAndTheScreenFadesAway) {
  loader->LoadScene("Alpha");
  EXPECT_FALSE(loader->IsHidden());
  float highestFill = 0;
  int frames = 0;
  // The limit of 60 frames ends the loop if the load never finishes; the check below for fewer
  // than 10 then fails instead of the test hanging.
  while (loader->IsLoading() && frames < 60) {
    engine.RunFrames(1);
    ++frames;
    EXPECT_FALSE(Shown(loader->logo));
    EXPECT_FALSE(Shown(loader->tip));
    // The bar is read only while the load is running, so the highest value is one that belongs to
    // the load itself.
    if (loader->IsLoading()) highestFill = std::max(highestFill, loader->loadingBarFill->fillAmount());
  }
  EXPECT_LT(frames, 10) << "no logo and no tip after the first load";
  EXPECT_GT(highestFill, 0.4f) << "the bar follows the load";
  EXPECT_EQ(ActiveScene(), "Alpha");
  // The end of the load and the end of the fade are separate: IsLoading is already false while the
  // screen is still visible, and 0.6 s later it is hidden.
  EXPECT_FALSE(loader->IsHidden()) << "the fade-away has just begun";
  engine.RunSeconds(0.6f);
  EXPECT_TRUE(loader->IsHidden());
  EXPECT_TRUE(loader->gameObject().IsAlive()) << "the loader lives across scenes";
}

TEST_F(SceneLoading, TheFirstLoadShowsTheLogoForTwoSecondsAndTheTipForThree) {
  // This makes the next load count as the first one, undoing what the fixture has set.
  SceneLoader::isStart = false;
  engine::SceneManager::LoadScene("Beta");  // ready long before the logo and tip are over
  loader->LoadScene("Alpha");
  // The checks fall on both sides of each change: logo at 1.9 s, tip at 2.1 s, tip still at 4.8 s.
  // Logo and tip together last 2 + 3 = 5 s, and the scene must change within the second after 4.8.
  engine.RunSeconds(1.9f);
  EXPECT_TRUE(Shown(loader->logo));
  EXPECT_FALSE(Shown(loader->tip));
  engine.RunSeconds(0.2f);
  EXPECT_FALSE(Shown(loader->logo));
  EXPECT_TRUE(Shown(loader->tip));
  engine.RunSeconds(2.7f);
  EXPECT_TRUE(Shown(loader->tip));
  EXPECT_EQ(ActiveScene(), "Beta") << "held until the tip is over";
  ASSERT_TRUE(engine.RunUntil([&] { return !loader->IsLoading(); }, 1));
  EXPECT_FALSE(Shown(loader->tip));
  EXPECT_EQ(ActiveScene(), "Alpha");
  // The first load sets the flag itself, so logo and tip are not shown again.
  EXPECT_TRUE(SceneLoader::isStart);
}

TEST_F(SceneLoading, ALoadAskedForWhileASaveIsWrittenEndsOnceTheQueueIsEmpty) {
  ConsoleWrapper& saves = ConsoleWrapper::Instance();
  saves.SetSimpleSave(true);  // the queue goes into the stored settings, 3 s after the write
  saves.SaveFileAsync("slot", "run", "a run");
  loader->LoadScene("Alpha");
  // At 2 s the save still waits for its write at 3 s, and the load is held although nothing else
  // keeps it.
  engine.RunSeconds(2);
  EXPECT_TRUE(saves.SaveInProgress());
  EXPECT_TRUE(loader->IsLoading());
  EXPECT_NE(ActiveScene(), "Alpha");
  ASSERT_TRUE(engine.RunUntil([&] { return !saves.SaveInProgress(); }, 3));
  // Once the queue is empty, the load gets no more than a second to finish.
  ASSERT_TRUE(engine.RunUntil([&] { return !loader->IsLoading(); }, 1));
  EXPECT_EQ(ActiveScene(), "Alpha");
}

TEST_F(SceneLoading, TheCallersConditionHoldsTheLoadAndTheCallbackRunsAfter) {
  bool allowed = false;
  int called = 0;
  // Both lambdas refer to local variables, which works because the load ends before the test
  // returns.
  loader->LoadScene("Alpha", SceneLoader::LoadSceneMode::Single, [&] { return allowed; }, [&] { ++called; });
  // An unheld load is over in fewer than 10 frames, so a whole second without a scene change shows
  // that the condition is what holds it.
  engine.RunSeconds(1);
  EXPECT_NE(ActiveScene(), "Alpha");
  EXPECT_EQ(called, 0);
  allowed = true;
  ASSERT_TRUE(engine.RunUntil([&] { return !loader->IsLoading(); }, 1));
  EXPECT_EQ(ActiveScene(), "Alpha");
  EXPECT_EQ(called, 1);
}

TEST_F(SceneLoading, TheChannelLogoFollowsThePackageName) {
  const Color black{0, 0, 0, 1};
  const std::string packageName = engine::NativeBridge::PackageName();
  // The pointers to members let one loop go through the three channels: which package setting to
  // match, which sprite to expect, and whether the background is light.
  struct Case {
    const char* build;
    std::string SceneLoader::*package;
    std::shared_ptr<engine::Sprite> SceneLoader::*sprite;
    bool lightBackground;
  };
  const Case cases[] = {{"game box", &SceneLoader::gameBoxPackage, &SceneLoader::sprQplbLogo, true},
                        {"game platform", &SceneLoader::gamePlatformPackage, &SceneLoader::sprZorvLogo, false},
                        {"store channel", &SceneLoader::storeChannelPackage, &SceneLoader::sprNodLogo, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build);
    const std::string configured = loader->*c.package;
    // The channel's setting is changed to this build's name to make it match. It is put back at
    // the end of the pass, so that no two channels match at once.
    loader->*c.package = packageName;
    loader->ChangeImgLogo();
    EXPECT_EQ(LoginManager::Instance().thisPackageName, packageName);
    // Without this check a missing logo would go unnoticed, since two null sprites compare equal
    // on the next line.
    ASSERT_TRUE(loader->*c.sprite) << "the logo is authored";
    EXPECT_EQ(loader->imgLogo->sprite, loader->*c.sprite);
    EXPECT_EQ(loader->imgLogo->color, Color::white());
    EXPECT_EQ(loader->imgLogoParent->color, c.lightBackground ? loader->logoColor : black);
    loader->*c.package = configured;
  }
  // This build is none of the three: the logo area is black.
  loader->imgLogo->sprite = nullptr;
  // The sprite was cleared first because the last channel's logo would still be there; the check
  // that it stays empty shows that nothing sets one for this build.
  loader->ChangeImgLogo();
  EXPECT_EQ(loader->imgLogo->color, black);
  EXPECT_EQ(loader->imgLogoParent->color, black);
  EXPECT_FALSE(loader->imgLogo->sprite);
  // The package name cannot be read: the same black area, and no name stored.
  engine::Device::Settings().packageName = "";
  loader->ChangeImgLogo();
  // The name stored by the calls above must be replaced by an empty one and not left standing.
  EXPECT_EQ(LoginManager::Instance().thisPackageName, "");
  EXPECT_EQ(loader->imgLogo->color, black);
}

TEST_F(SceneLoading, CompletingTheBarFillsItAHundredthEveryHundredthOfASecond) {
  loader->loadingBarFill->SetFillAmount(0.5f);
  loader->StartCoroutine(loader->CompleteLoadingBar());
  engine.RunSeconds(0.2f);
  // Twenty steps in 0.2 s would bring the bar from 0.5 to about 0.7. The wide bounds leave room
  // for waits that end on a frame, yet exclude a bar that stands still or jumps to the end.
  EXPECT_GT(loader->loadingBarFill->fillAmount(), 0.55f);
  EXPECT_LT(loader->loadingBarFill->fillAmount(), 0.99f);
  engine.RunSeconds(1);
  EXPECT_GE(loader->loadingBarFill->fillAmount(), 0.99f);
}

TEST_F(SceneLoading, ASecondLoaderDestroysItself) {
  // The capture is opened before the second loader is created, so its message cannot be missed.
  engine::LogCapture log;
  auto* second = engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
  const engine::Ref<engine::GameObject> object(&second->gameObject());
  engine.RunFrames(1);
  EXPECT_TRUE(log.Contains("Destroying duplicate loading scene"));
  EXPECT_FALSE(object);
  // The duplicate must remove itself without taking over the static pointer to the first loader.
  EXPECT_EQ(SceneLoader::main, loader);
}

TEST_F(SceneLoading, TheSplashLastsThreeAndAHalfSecondsAndHoldsTheLoad) {
  // Installing the splash also asks for the scene, which is why the loader already has its name
  // after one frame.
  presentation::InstallBootSplash("Alpha");
  engine.RunFrames(1);
  const engine::Ref<BootGame> boot(engine::GameObject::Find("BootGame")->GetComponent<BootGame>());
  ASSERT_TRUE(boot->splashInProgress());
  EXPECT_EQ(loader->GetSceneNameToLoad(), "Alpha");
  EXPECT_FLOAT_EQ(boot->dt_logo->color.a, 0);
  engine.RunSeconds(1.6f);
  EXPECT_FLOAT_EQ(boot->dt_logo->color.a, 1) << "faded in after 0.5 s";
  // This makes 3.3 s in all, just short of the 3.5 s the splash lasts; the wait below covers the
  // end with 0.3 s more.
  engine.RunSeconds(1.7f);
  EXPECT_TRUE(boot->splashInProgress());
  EXPECT_NE(ActiveScene(), "Alpha");
  ASSERT_TRUE(engine.RunUntil([&] { return !boot->splashInProgress(); }, 0.3f));
  // The logo is read before the wait for the load, because the splash object goes with its scene
  // and could not be used afterwards.
  EXPECT_FLOAT_EQ(boot->dt_logo->color.a, 0);
  ASSERT_TRUE(engine.RunUntil([&] { return !loader->IsLoading(); }, 0.5f));
  EXPECT_EQ(ActiveScene(), "Alpha");
  EXPECT_FALSE(boot) << "the splash belonged to the first scene";
}

}  // namespace
}  // namespace presentation_test
