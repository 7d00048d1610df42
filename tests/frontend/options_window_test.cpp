// The options window: opening it writes nothing back, its controls act on the options after its
// first half second, the resolution sets the pixel-perfect camera, the language is offered on
// the title only, and the data commands delete what they say.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/frontend_templates.h"
#include "frontend/options.h"
#include "frontend/tutorial_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/render/camera.h"
#include "platform/storage/player_prefs.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "publisher/login_manager.h"
#include "publisher/publisher_channels.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/meta_progress_save_manager.h"
#include "tests/core/ui_templates.h"

namespace {

// Fixture that opens the real window template inside a registered scene. Open runs just two
// frames, so a test begins within the window's first half second, when its controls do not yet
// act.
class OptionsWindow : public testing::Test {
 protected:
  OptionsWindow() : engine(engine::source_tree::Content()) {
    global = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(0);
    FrontendTemplates::RegisterAll();
  }

  /// The window as a menu opens it, in a scene of that name.
  Options& Open(const std::string& scene = "Game") {
    // The canvas and the window are made when the scene is built, not here. The function keeps
    // both in the fixture, so window names the one opened last.
    engine::SceneManager::RegisterScene(scene, [this] {
      canvas = core_test::MakeUICanvas();
      window = engine::Instantiate(*engine::Templates::Get("Options"), &canvas->transform())->GetComponent<Options>();
    });
    engine::SceneManager::LoadScene(scene);
    // The window is read only after these frames, because LoadScene's function has to run first to
    // fill in the pointer.
    engine.RunFrames(2);
    return *window;
  }

  // Makes a small file under the data path. The temporary stream closes at the end of the
  // statement, so Exists can see the file at once.
  static void Touch(const std::string& name) { std::ofstream(engine::Application::persistentDataPath() / name) << "x"; }
  static bool Exists(const std::string& name) { return std::filesystem::exists(engine::Application::persistentDataPath() / name); }

  engine::HeadlessEngine engine;
  Singleton* global = nullptr;
  engine::GameObject* canvas = nullptr;
  Options* window = nullptr;
};

TEST_F(OptionsWindow, OpeningItChangesNoStoredValue) {
  // All values are stored before the window opens. Filling its controls sets sliders, drop-downs
  // and toggles, and none of that may come back as a change made by the player.
  engine::PlayerPrefs::SetFloat("toqmarSFX1", 0.3f);
  engine::PlayerPrefs::SetFloat("toqmarMusic1", 0.8f);
  global->brightness = 0.7f;
  global->fps = 45;
  global->resolutionX = 1366;
  global->reverseAandB = true;
  global->chosenControllerIcons = -1;
  global->rotateInt = 2;
  Options& options = Open();
  // A full second outlasts the guard, so a write that came late, after the first half second,
  // would be caught too.
  engine.RunSeconds(1);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("toqmarSFX1"), 0.3f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("toqmarMusic1"), 0.8f);
  EXPECT_FLOAT_EQ(global->brightness, 0.7f);
  EXPECT_EQ(global->fps, 45);
  EXPECT_EQ(global->resolutionX, 1366);
  EXPECT_TRUE(global->reverseAandB);
  EXPECT_EQ(global->chosenControllerIcons, -1);
  EXPECT_EQ(global->rotateInt, 2);
  EXPECT_FLOAT_EQ(options.sfxSlider->value(), 0.3f) << "the controls show the options";
  // The drop-downs hold places in a list and not the values themselves: 45 frames and a resolution
  // of 1366 both stand at index 2.
  EXPECT_EQ(options.fpsDropDown->value(), 2);
  EXPECT_EQ(options.resolutionDropDown->value(), 2);
  EXPECT_TRUE(options.reverseAandBToggle->isOn());
}

TEST_F(OptionsWindow, ItsControlsActOnTheOptionsOnceItsFirstHalfSecondHasPassed) {
  Options& options = Open();
  // These two changes fall within the guard. The controls move, but the options behind them must
  // stay as they were.
  options.sfxSlider->SetValue(0.2f);
  options.emojiToggle->SetIsOn(false);
  // The second argument is returned when nothing is stored, so 0.5 here means that the slider
  // wrote no value.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("toqmarSFX1", 0.5f), 0.5f) << "within the guard";
  EXPECT_TRUE(global->showEmojis);
  engine.RunSeconds(0.6f);
  options.sfxSlider->SetValue(0.25f);
  // The toggle already shows off from the guarded change, so setting it to off again would be no
  // change. It goes on first, which makes the last step a real one.
  options.emojiToggle->SetIsOn(true);
  options.emojiToggle->SetIsOn(false);
  options.brightnessSlider->SetValue(0);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("toqmarSFX1"), 0.25f);
  EXPECT_FALSE(global->showEmojis);
  // The slider's 0 is raised to 0.01 before it is stored.
  EXPECT_FLOAT_EQ(global->brightness, 0.01f) << "never quite dark";
  options.fpsDropDown->SetValue(1);
  // The list's index 1 is turned into 30 frames, whereas the rotation below stores the index
  // itself.
  EXPECT_EQ(global->fps, 30);
  options.rotateDropDown->SetValue(1);
  EXPECT_EQ(global->rotateInt, 1);
}

TEST_F(OptionsWindow, TheResolutionSetsThePixelPerfectCamera) {
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::PixelPerfectCamera>();
  struct Case {
    int resolution, width, height, pixelsPerUnit;
  };
  // The stored number need not be the width: 600 gives 640 by 360. Pixels per unit grow with the
  // width, so the view stays about 20 units wide: 640 / 32 = 20, 1366 / 68 = 20.09, 1920 / 96 =
  // 20.
  for (const Case c : {Case{600, 640, 360, 32}, Case{1366, 1366, 768, 68}, Case{1920, 1920, 1080, 96}}) {
    global->resolutionX = c.resolution;
    Options::SetPixelPerfect();
    EXPECT_EQ(camera->refResolutionX, c.width) << c.resolution;
    EXPECT_EQ(camera->refResolutionY, c.height) << c.resolution;
    EXPECT_EQ(camera->assetsPPU, c.pixelsPerUnit) << c.resolution;
  }
}

TEST_F(OptionsWindow, TheLanguageIsOfferedOnTheTitleOnly) {
  // Only the scene's name differs between the two windows, so the name decides whether the
  // language is offered.
  Options& inRun = Open("Game");
  EXPECT_FALSE(inRun.languageDropDown->gameObject().activeSelf());
  EXPECT_FALSE(inRun.languageHeader->activeSelf());
  Options& onTitle = Open("MainMenu");
  EXPECT_TRUE(onTitle.languageDropDown->gameObject().activeSelf());
  // The list on the title has one choice for each language discovered.
  EXPECT_EQ(onTitle.languageDropDown->options.size(), LangaugeManager::main->discoveredLanguages.size());
}

TEST_F(OptionsWindow, TheAccountSwitchIsNotOfferedOnTheStoreNorTheGameBoxClient) {
  struct Case {
    std::optional<std::string> channel;
    bool offered;
  };
  // An unknown channel, with no value at all, counts as one where the switch is offered; only the
  // two named channels hide it.
  for (const Case& c : {Case{std::nullopt, true}, Case{std::string(publisher_channels::kCommunity), true},
                       Case{std::string(publisher_channels::kStore), false}, Case{std::string(publisher_channels::kGameBox), false}}) {
    SCOPED_TRACE(c.channel.value_or("unknown"));
    // Set before Open, because the window settles the button's state as it opens. A new window is
    // therefore opened for each channel.
    LoginManager::Instance().platInfo.vxpid = c.channel;
    EXPECT_EQ(Open().BtnSwitch->activeSelf(), c.offered);
  }
  // The login manager is shared by the whole program, so the last channel would otherwise carry
  // over into later tests.
  LoginManager::Instance().Reset();
}

TEST_F(OptionsWindow, ResettingTheTutorialsLeavesEveryFileInPlace) {
  Touch("knwSettings.sav");
  Touch("knwRun_3.sav");
  Options& options = Open();
  auto* meta = engine::GameObject::Create("Meta")->AddComponent<MetaProgressSaveManager>();
  meta->completedTutorials->push_back("hazards");
  // typeOfDelete chooses what the confirmed command does. With "tut" it empties the list of
  // completed tutorials and touches no file.
  options.typeOfDelete = "tut";
  options.ConfirmDeleteAllSaves();
  EXPECT_TRUE(meta->completedTutorials->empty());
  EXPECT_TRUE(Exists("knwSettings.sav"));
  EXPECT_TRUE(Exists("knwRun_3.sav"));
}

TEST_F(OptionsWindow, DeletingTheRunSavesTakesEveryNumberOfThisAccountAndNoOtherAccounts) {
  SDKRuntimeData::id = "a";
  // Adjacent literals join, so "knwRun" "a_5.sav" is knwRuna_5.sav; the split shows where the
  // account id begins. The numbers include a large and a negative one, so deleting only a short
  // range of slots would fail.
  for (const char* name : {"knwRun" "a_5.sav", "runScreenshot" "a_5.png", "knwRun" "a_9998.sav", "runScreenshot" "a_9998.png",
                           "knwRun" "a_-3.sav", "knwRun" "a_1_4.sav", "runScreenshot" "a_1_4.png", "knwMeta" "a.sav"}) {
    Touch(name);
  }
  Options& options = Open();
  options.typeOfDelete = "games";
  options.ConfirmDeleteAllSaves();
  for (const char* gone : {"knwRuna_5.sav", "runScreenshota_5.png", "knwRuna_9998.sav", "runScreenshota_9998.png", "knwRuna_-3.sav"}) {
    EXPECT_FALSE(Exists(gone)) << gone;
  }
  // After the prefix and "a_" the rest is "1_4", which is not a whole number, so the file belongs
  // to account a_1. A match on the beginning of the name alone would delete another player's run.
  EXPECT_TRUE(Exists("knwRuna_1_4.sav")) << "account a_1's save";
  EXPECT_TRUE(Exists("runScreenshota_1_4.png"));
  EXPECT_TRUE(Exists("knwMetaa.sav")) << "only the run saves";
  // The second command goes further and takes the account's meta progress as well, yet still
  // spares account a_1.
  options.typeOfDelete = "all";
  options.ConfirmDeleteAllSaves();
  EXPECT_FALSE(Exists("knwMetaa.sav"));
  EXPECT_TRUE(Exists("knwRuna_1_4.sav"));
  // The id is static, so it is emptied again for the tests that follow.
  SDKRuntimeData::id.clear();
}

}  // namespace
