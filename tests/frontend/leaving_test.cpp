// Leaving a run or the town: the quit box says what quitting will do where the player is, a story
// quit before any save leaves no slot behind, and the town's pause menu offers no run's buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/confirm.h"
#include "frontend/confirmation_manager.h"
#include "frontend/frontend_templates.h"
#include "frontend/options.h"
#include "frontend/pause_menu.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "publisher/sdk_runtime_data.h"
#include "run/game_manager.h"
#include "saves/load_story_game.h"
#include "saves/save_menu_templates.h"
#include "tests/core/ui_templates.h"

namespace {

// Fixture with the global objects, the first language and the registered templates, but with no
// GameManager: a test that needs a run in progress adds one itself.
class Leaving : public testing::Test {
 protected:
  Leaving() : engine(engine::source_tree::Content()) {
    global = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    language = engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
    language->ChooseLanague(0);
    canvas = core_test::MakeUICanvas();
    FrontendTemplates::RegisterAll();
    SaveMenuTemplates::RegisterAll();
  }
  // The id is static and outlives the fixture, so it is cleared here, where it also happens after
  // a failed ASSERT has ended a test early.
  ~Leaving() override { SDKRuntimeData::id.clear(); }

  // Expected texts are looked up by key in the chosen language, so a change of wording in the
  // tables does not break the tests.
  std::string Text(const char* key) const { return language->GetTextByKey(key); }

  engine::HeadlessEngine engine;
  Singleton* global = nullptr;
  LangaugeManager* language = nullptr;
  engine::GameObject* canvas = nullptr;
};

TEST_F(Leaving, TheQuitBoxAsksAloneOnTheTitleAndSaysWhatBecomesOfAStoryRun) {
  // With story mode off and no GameManager there is nothing to explain, so the box carries its
  // question and an empty description.
  Options::QuitGame();
  Confirm* box = engine::FindObjectOfType<Confirm>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text->text(), Text("opt14"));
  EXPECT_TRUE(box->descriptionText->text().empty());
  // Removed at once and not at the end of a frame, so that the next search by type can find only
  // the box the next QuitGame makes.
  engine::DestroyImmediate(&box->gameObject());

  global->storyMode = true;
  auto* run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  engine.RunFrames(1);
  Options::QuitGame();
  box = engine::FindObjectOfType<Confirm>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text->text(), Text("opt14"));
  EXPECT_EQ(box->descriptionText->text(), Text("opt22")) << "the run is saved first";
  engine::DestroyImmediate(&box->gameObject());

  // Only this flag changes between the second and third box, so it alone turns the description
  // from opt22 into opt23.
  run->travelling = true;
  Options::QuitGame();
  box = engine::FindObjectOfType<Confirm>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text->text(), Text("opt14"));
  EXPECT_EQ(box->descriptionText->text(), Text("opt23")) << "a run that may not be saved now is lost";
}

TEST_F(Leaving, QuittingAStoryNeverSavedLeavesNoSlotBehind) {
  SDKRuntimeData::id = "7";
  // The account id is set before the path is built, so the file name and the quit below work under
  // the same id.
  const auto meta = engine::Application::persistentDataPath() / (LoadStoryGame::MetaPrefix(0) + ".sav");
  // The stream is a temporary that closes at the end of the statement, so the file is complete on
  // disk before the quit looks at it.
  std::ofstream(meta) << "x";
  global->storyMode = true;
  global->storyModeSlot = 0;
  // Called directly, so that no box has to be answered first.
  Options::QuitGameInternal();
  EXPECT_FALSE(global->storyMode);
  EXPECT_FALSE(std::filesystem::exists(meta)) << "the title offers a new story again";
}

TEST_F(Leaving, TheTownsPauseMenuOffersNoStatisticsAndNoReturnToTheTown) {
  // Story mode without a GameManager is what stands for the town here; the run's buttons must be
  // hidden on that ground alone.
  global->storyMode = true;
  auto* menu = engine::Instantiate(*engine::Templates::Get("PauseMenu"), &canvas->transform())->GetComponent<PauseMenu>();
  engine.RunFrames(1);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->statsButton->activeSelf());
  EXPECT_FALSE(menu->returnToRodaruzButton->activeSelf());
  EXPECT_FALSE(menu->levelUpOptionButton->activeSelf());
  // The options button must remain, which tells a menu that hides the run's commands from one that
  // hides everything.
  EXPECT_TRUE(menu->optionsButton->activeSelf());
}

TEST_F(Leaving, ACommandOfThePauseMenuWaitsWhileAnotherHasBegun) {
  // The controls sheet is hung under the object with this tag, so its number of children tells
  // whether OpenControls did its work.
  engine::GameObject* cards = engine::GameObject::Create("SecondaryCanvas");
  cards->tag = "SecondaryCanvas";
  cards->AddComponent<engine::RectTransform>();
  auto* menu = engine::Instantiate(*engine::Templates::Get("PauseMenu"), &canvas->transform())->GetComponent<PauseMenu>();
  engine.RunFrames(1);
  EXPECT_FALSE(PauseMenu::isClosing) << "a menu shown is ready for a command";
  // The flag is static, shared by all pause menus. Setting it by hand plays the part of another
  // command that has already begun.
  PauseMenu::isClosing = true;
  menu->OpenControls();
  EXPECT_EQ(cards->transform().childCount(), 0);
  PauseMenu::isClosing = false;
  menu->OpenControls();
  EXPECT_EQ(cards->transform().childCount(), 1) << "the controls sheet";
  // OpenControls raises the flag itself, so a further command would now wait in its turn.
  EXPECT_TRUE(PauseMenu::isClosing);
}

}  // namespace
