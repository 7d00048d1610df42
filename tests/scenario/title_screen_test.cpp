// The title screen, played as a player would with the pointer, from the boot scene on: a new
// player ticks the agreement and logs in (the SDK's stand-in signs the account in, the game
// server's confirms it) and starts a quick run with each hero through the hero and mode
// selection; a returning one goes through the hero carousel; story mode starts the tutorial run,
// and later lists the story slots, each going on where it was left; with every quick-run number
// taken the title asks to free the oldest first; switching account during a run leaves it for the
// title's login panel; a saved quick run continued from the title plays the hero it was saved with,
// whichever hero the title last started.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/credits_scene.h"
#include "app/first_scene.h"
#include "app/game_scene.h"
#include "app/overworld_scene.h"
#include "app/title_scene.h"
#include "combat/player.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "frontend/confirm.h"
#include "frontend/costume_selector.h"
#include "frontend/menu_manager.h"
#include "frontend/new_character_selector.h"
#include "frontend/options.h"
#include "frontend/pause_menu.h"
#include "frontend/tutorial_manager.h"
#include "items/item2.h"
#include "mods/mod_loader.h"
#include "mods/mod_selection.h"
#include "mods/modpack_info_display.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/input/scripted_input.h"
#include "core/langauge_manager.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/player_prefs.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "presentation/scene_loader.h"
#include "publisher/login_manager.h"
#include "platform/device/device_settings.h"
#include "publisher/game_entry.h"
#include "publisher/procedure_component.h"
#include "publisher/procedures.h"
#include "publisher/sdk_runtime_data.h"
#include "run/run_type.h"
#include "run/run_type_button.h"
#include "run/run_type_selector.h"
#include "saves/save_manager.h"
#include "saves/save_slot.h"
#include "title_steps.h"

namespace scenario {
namespace {

using Hero = Character::CharacterName;

// Drives the title with a scripted pointer in a headless engine. A test first puts preferences or
// files in place, then opens the title and logs in through the steps inherited from TitleSteps,
// clicks objects found by name, and reads back what is shown, which scene is active and what
// Singleton carries into the run. TitleStory extends the fixture with empty target scenes, so its
// tests judge where the title leads without playing there. Preferences and files have to be
// written before the title opens that is meant to show them.
class TitleScreen : public ::testing::Test, public TitleSteps<TitleScreen> {
  // The base class takes the fixture as its template argument, and this friendship lets it reach
  // the protected members here, the engine and the input among them.
  friend TitleSteps<TitleScreen>;

 protected:
  TitleScreen() { SingleUI::windows().lastTimeOpened = -1; }
  // The item list is static and outlives the engine object. The destructor body runs before the
  // members are destroyed, so the list is emptied while the engine still stands.
  ~TitleScreen() override { Item2::allItems.clear(); }

  /// A touch on the title's login screen away from its controls.
  void TouchTheScreen() {
    // Given directly in screen coordinates instead of being taken from an object, since this touch
    // has to miss the controls.
    const engine::Vector2 at{80, 660};
    input.MovePointer(at);
    engine.RunFrames(2);
    input.PressPointer(at);
    engine.RunFrames(2);
    input.ReleasePointer();
    engine.RunFrames(2);
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
};

TEST_F(TitleScreen, ANewPlayerAgreesLogsInAndStartsAQuickRunWithEachHero) {
  OpenTitle();
  // Checked before the login, because the caption is hidden once the account is in.
  EXPECT_EQ(MenuManager::main->startText->text(), MenuManager::kStartCaption);
  LogIn();
  // The login happens once, ahead of the loop, so all five heroes start from a title that opens
  // already logged in. The later passes also show that a finished run does not lose the login.
  for (const Hero hero : {Hero::Dadod, Hero::Vaduzur, Hero::Zodo, Hero::VE8, Hero::Zuvizuvu}) {
    SCOPED_TRACE(std::string(EnumNames<Hero>::names[static_cast<size_t>(hero)]));
    OpenTitle();  // back on the title after the last run, still logged in
    EXPECT_TRUE(Shown("Entries")) << "the hand-over to the entry buttons";
    EXPECT_FALSE(Shown("LoginPanel"));
    EXPECT_FALSE(Shown("StartText")) << "the caption invites the login only";
    EXPECT_FALSE(Shown("Mask"));
    EXPECT_TRUE(Shown("StartGameQuickly"));
    EXPECT_FALSE(Shown("StoryMode")) << "a player who never started the story";
    StartQuickRun(hero);
    EXPECT_FALSE(Singleton::Instance->storyMode);
    // Compares the hero the run really plays, not just the choice stored on the title.
    EXPECT_EQ(Player::main->chosenCharacter->characterName, hero);
  }
}

/// Story mode's ways in, with the scenes they lead to standing empty.
class TitleStory : public TitleScreen {
 protected:
  TitleStory() {
    // Both names get a scene that builds nothing. Reaching one can then be told from the active
    // scene's name, without waiting for a run or a town to start.
    engine::SceneManager::RegisterScene(app::kGameScene, [] {});
    engine::SceneManager::RegisterScene("Overworld", [] {});
  }
  // The file holds a single value under "probe" and no story data, so tests that use it rest on
  // which files exist and how they are named.
  static void Write(const std::string& name) { engine::SaveStore::Save("probe", 1, engine::SaveSettings(name)); }
  std::string Left() {
    // The result of the wait is dropped on purpose of the return value: if the title is never
    // left, the caller receives the title's own name and its comparison fails showing it.
    engine.RunUntil([] { return !InScene(app::kTitleScene) && !SceneLoader::main->isLoading; }, 20);
    return engine::SceneManager::GetActiveScene().name;
  }
  std::string LoadedAfterStory(const char* button) {
    OpenTitle();
    LogIn();
    Click(Find(button));
    return Left();
  }
  /// Story mode's entry opens the story-slot menu.
  void OpenStoryMenu() {
    // A fatal assertion needs a function returning void, which is why this step stands apart from
    // the helpers that return a scene name. A failure here ends this function, not its caller.
    Click(Find("StoryMode"));
    engine.RunFrames(2);
    ASSERT_TRUE(Shown("StoryMenu(Clone)"));
  }
  /// The entry of a slot in the story-slot menu, pressed.
  std::string LoadedAfterStorySlot(const char* slot) {
    OpenTitle();
    LogIn();
    OpenStoryMenu();
    // The slots share the child name "Entry", so it is looked up below the chosen slot and not by
    // a search of the whole scene.
    Click(Find(slot).transform().Find("Entry")->gameObject());
    return Left();
  }
};

TEST_F(TitleStory, ANewStoryPlaysTheTutorialRunAsDadodAndTheTitleThenOffersStoryMode) {
  EXPECT_EQ(LoadedAfterStory("NewStory"), app::kGameScene);
  // Taken after the scene change, so the checks below read the choices as they arrived in the run.
  const Singleton& global = *Singleton::Instance;
  EXPECT_TRUE(global.storyMode);
  EXPECT_TRUE(global.doTutorial);
  EXPECT_FALSE(global.completedTutorial);
  EXPECT_EQ(global.character, Hero::Dadod);
  EXPECT_EQ(global.storyModeSlot, 0);
  // Needed ahead of the next comparison, which two empty pointers would pass as well. That
  // comparison is of identity: the chosen mission is the tutorial mission object itself.
  ASSERT_TRUE(global.mission);
  EXPECT_EQ(global.mission, global.tutorialMission);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Account() + "MenuButton"), 1) << "kept for the next start";
  // Back on the title the account sees story mode's three entries.
  OpenTitle();
  // The three story entries take the place of the quick start a new player sees, so the absence of
  // StartGameQuickly is checked along with them.
  EXPECT_TRUE(Shown("StoryMode"));
  EXPECT_TRUE(Shown("StartGame"));
  EXPECT_TRUE(Shown("ContinueGame"));
  EXPECT_FALSE(Shown("StartGameQuickly"));
}

TEST_F(TitleStory, StoryModeListsTheThreeSlotsAndEachGoesOnWhereItsFilesLeftIt) {
  // What an earlier start of the game left: the account started story mode, slot 1 has a town,
  // slot 3 a town and an interrupted run.
  engine::PlayerPrefs::SetInt(Account() + "MenuButton", 1);
  // The number after the account is the slot, counted from 0: "_0_0" belongs to Slot1 and "_2_0"
  // to Slot3. No file carries slot number 1, which leaves Slot2 empty.
  for (const char* file : {"knwStoryModeMetaData%_0_0.sav", "knwStoryModeOverworld%_0_0.sav", "knwStoryModeMetaData%_2_0.sav",
                           "knwStoryModeOverworld%_2_0.sav", "knwStoryModeRun%_2.sav"}) {
    std::string name = file;
    // Works on a copy of the pattern and puts the account in place of its one '%'. For an account
    // "7" the last pattern becomes "knwStoryModeRun7_2.sav".
    Write(name.replace(name.find('%'), 1, Account()));
  }
  OpenTitle();
  LogIn();
  EXPECT_FALSE(Shown("StartGameQuickly")) << "story mode's entries";
  EXPECT_TRUE(Shown("StartGame"));
  EXPECT_TRUE(Shown("ContinueGame"));
  OpenStoryMenu();
  for (const char* used : {"Slot1", "Slot3"}) EXPECT_TRUE(ShownBelow(used, "Entry/All")) << used;
  EXPECT_TRUE(ShownBelow("Slot2", "Entry/New")) << "an empty slot";
  // The title counts slots from 1 while the files count from 0, so the slot saved as number 2
  // reads 3.
  EXPECT_EQ(Find("Slot3").transform().Find("Entry/All/Title")->gameObject().GetComponent<engine::TextLabel>()->text(),
            LangaugeManager::main->GetTextByKey("storySave1") + " 3");
  Click(Find("StoryMenu(Clone)").transform().Find("Back")->gameObject());
  engine.RunFrames(2);
  EXPECT_FALSE(Shown("StoryMenu(Clone)")) << "its back button closes it";

  struct Case {
    const char* slot;
    int number;
    const char* scene;
  };
  // Slot1 has a town but no run and opens the overworld. Slot2 and Slot3 both lead to the game
  // scene for different reasons, so the scene name cannot tell them apart and the flags after the
  // loop do.
  for (const Case& chosen : {Case{"Slot1", 0, "Overworld"}, Case{"Slot2", 1, app::kGameScene}, Case{"Slot3", 2, app::kGameScene}}) {
    SCOPED_TRACE(chosen.slot);
    EXPECT_EQ(LoadedAfterStorySlot(chosen.slot), chosen.scene);
    const Singleton& global = *Singleton::Instance;
    EXPECT_TRUE(global.storyMode);
    EXPECT_EQ(global.storyModeSlot, chosen.number);
    EXPECT_TRUE(global.loadOverworld);
  }
  // The last two: a new story's tutorial run, then the interrupted run.
  EXPECT_TRUE(Singleton::Instance->loadSave) << "the interrupted run goes first";
  // Slot3 was the last case of the loop, so Singleton now describes its interrupted run. Slot2 is
  // entered again to read the flags of a new story; the empty game scene saved nothing in it
  // meanwhile.
  EXPECT_EQ(LoadedAfterStorySlot("Slot2"), app::kGameScene);
  EXPECT_TRUE(Singleton::Instance->doTutorial) << "the empty slot starts a new story";
  EXPECT_EQ(Singleton::Instance->character, Hero::Dadod);
  EXPECT_EQ(Singleton::Instance->mission, Singleton::Instance->tutorialMission);
}

TEST_F(TitleScreen, LeavingARunGoesBackToTheTitleWhichOpensTheCredits) {
  // Registered before the title opens, so that the Credits button has a scene to lead to at the
  // end.
  app::RegisterCreditsScene();
  OpenTitle();
  LogIn();
  StartQuickRun(Hero::Zodo);
  Click(Find("PauseButton"));
  auto* menu = engine::FindObjectOfType<PauseMenu>();
  ASSERT_NE(menu, nullptr);
  Click(menu->transform().Find("Box/Quit")->gameObject());
  Confirm* box = engine::FindObjectOfType<Confirm>();
  ASSERT_NE(box, nullptr) << "quitting asks first";
  Click(box->yesButton->gameObject());
  // The title must be active, its menu manager present and the loader idle, all at once, because
  // the next steps read and click the menu. The order of the conditions keeps the loader from
  // being asked before the title is there.
  ASSERT_TRUE(engine.RunUntil([] { return InScene(app::kTitleScene) && MenuManager::main && !SceneLoader::main->isLoading; }, 20))
      << "the title, not a new run";
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(Shown("Entries")) << "still logged in: straight to the entries";
  EXPECT_TRUE(Shown("StartGameQuickly"));
  Click(Find("Credits"));
  EXPECT_TRUE(engine.RunUntil([] { return InScene(app::kCreditsScene); }, 20));
}

TEST_F(TitleScreen, SwitchingAccountDuringARunLeavesItForTheTitlesLoginPanel) {
  OpenTitle();
  LogIn();
  StartQuickRun(Hero::VE8);
  Click(Find("PauseButton"));
  auto* menu = engine::FindObjectOfType<PauseMenu>();
  ASSERT_NE(menu, nullptr);
  Click(menu->transform().Find("Box/Options")->gameObject());
  auto* options = engine::FindObjectOfType<Options>();
  ASSERT_NE(options, nullptr);
  // The switch sits in the options, which open from the pause menu, so the whole path is walked
  // inside the run.
  Click(*options->BtnSwitch);
  Confirm* box = engine::FindObjectOfType<Confirm>();
  ASSERT_NE(box, nullptr) << "the switch asks first";
  Click(box->yesButton->gameObject());
  ASSERT_TRUE(engine.RunUntil([] { return InScene(app::kTitleScene) && MenuManager::main && !SceneLoader::main->isLoading; }, 20));
  engine.RunSeconds(0.6f);
  // A passed login moves on to ProcedureNormal. Being back in the main menu procedure shows that
  // the account was really left, unlike quitting a run, which returns straight to the entries.
  EXPECT_TRUE(In<GameMain::Procedure::ProcedureMainMenu>());
  EXPECT_TRUE(Shown("LoginPanel")) << "the title waits for a login";
  EXPECT_FALSE(Shown("Entries"));
}

TEST_F(TitleScreen, AQuickRunContinuedFromTheTitlePlaysTheHeroItWasSavedWith) {
  OpenTitle();
  LogIn();
  StartQuickRun(Hero::Vaduzur);
  // Copied now, because Singleton's number follows the run started last and the Dadod run below
  // begins another one.
  const int saved = Singleton::Instance->saveNumber;
  const std::filesystem::path file = engine::Application::persistentDataPath() / Singleton::QuickRunSaveFileName(saved);
  // The S key saves once the run's start has settled.
  for (int tries = 0; tries < 10 && !std::filesystem::exists(file); ++tries) {
    input.PressKey(engine::KeyCode::S);
    engine.RunFrames(1);
    input.ReleaseKey(engine::KeyCode::S);
    engine.RunSeconds(1.5f);
  }
  ASSERT_TRUE(std::filesystem::exists(file)) << "the Vaduzur run is saved";
  // Another run, with Dadod, is the hero the title now remembers; an account that has started
  // story mode once sees the title's continue entry.
  OpenTitle();
  StartQuickRun(Hero::Dadod);
  // Read when the title opens, where it brings the story entries in and takes StartGameQuickly
  // away. Its place is therefore after the second quick run and before the next OpenTitle.
  engine::PlayerPrefs::SetInt(Account() + "MenuButton", 1);
  OpenTitle();
  // Without Dadod here the last two checks would prove nothing, since Vaduzur could simply have
  // been left over from the first run.
  ASSERT_EQ(Singleton::Instance->character, Hero::Dadod);

  Click(Find("ContinueGame"));
  SaveSlot* slot = nullptr;
  // The entry is picked by its save number and not by its position, as the list may hold other
  // runs.
  for (SaveSlot* listed : engine::FindObjectsOfType<SaveSlot>()) {
    if (listed->saveNumber == saved) slot = listed;
  }
  ASSERT_NE(slot, nullptr) << "the saved run is listed";
  Click(slot->gameObject());
  ASSERT_TRUE(engine.RunUntil(
      [] {
        // The hero is read only once both the start of the run and the loading of the save are
        // over. The pointers are tested before they are used, because they may be unset while the
        // scenes change.
        return InScene(app::kGameScene) && TutorialManager::main && !TutorialManager::main->isLoading && SaveManager::main &&
               !SaveManager::main->isSavingOrLoading && Player::main && Player::main->chosenCharacter;
      },
      30))
      << "the run goes on";
  EXPECT_EQ(Player::main->chosenCharacter->characterName, Hero::Vaduzur) << "the saved run's hero, not the title's";
  EXPECT_EQ(Singleton::Instance->character, Hero::Vaduzur);
}

TEST_F(TitleScreen, AReturningPlayersQuickRunGoesThroughTheHeroCarouselWhichRefusesALockedMode) {
  // With this set the title shows StartGame, which leads to the carousel, in place of the quick
  // start.
  engine::PlayerPrefs::SetInt(Account() + "MenuButton", 1);
  OpenTitle();
  LogIn();
  auto* carousel = engine::FindObjectOfType<CostumeSelector>();
  ASSERT_NE(carousel, nullptr);
  EXPECT_FALSE(carousel->characterSelectMaster->activeSelf()) << "hidden until asked for";
  Click(Find("StartGame"));
  engine.RunSeconds(0.4f);
  // Being active in the hierarchy also requires the parents to be active, so this proves the panel
  // can be seen. For the hidden state its own flag is enough.
  ASSERT_TRUE(carousel->characterSelectMaster->activeInHierarchy());
  Click(carousel->characterMenu->transform().Find("Close")->gameObject());
  engine.RunSeconds(0.4f);
  EXPECT_FALSE(carousel->characterSelectMaster->activeSelf()) << "its back button closes it";
  Click(Find("StartGame"));
  engine.RunSeconds(0.4f);
  ASSERT_TRUE(carousel->characterSelectMaster->activeInHierarchy()) << "and it opens again";
  engine::Transform& menu = *carousel->characterMenu->transform().Find("Icons");
  // Vaduzur's icon, then Zodo's while the strip still glides to Vaduzur: he stays.
  Click(menu.Find("Vaduzur")->gameObject());
  Click(menu.Find("Zodo")->gameObject());
  engine.RunSeconds(0.4f);
  EXPECT_EQ(Singleton::Instance->character, Hero::Vaduzur);
  // The strip moves left by whole panels: with a width of 100 it would rest at -300, three panels
  // along. The comparison is exact, so the glide has to end on its target and not merely near it.
  EXPECT_EQ(carousel->characterScroller->anchoredPosition().x, -3 * CostumeSelector::kPanelWidth);
  EXPECT_FALSE(carousel->characterScroller->transform().Find("Zodo")->gameObject().activeSelf()) << "only his panel stays";
  engine::GameObject& costume = carousel->characterScroller->transform().Find("Vaduzur/Costumes/Costume1")->gameObject();
  Click(costume);
  EXPECT_EQ(Singleton::Instance->costumeNumber, 1);
  EXPECT_EQ(carousel->target->position(), costume.transform().position()) << "the highlight follows";

  Click(carousel->characterMenu->transform().Find("Go")->gameObject());
  engine.RunSeconds(0.5f);
  ASSERT_TRUE(carousel->runTypeMaster->activeInHierarchy());
  EXPECT_FALSE(carousel->characterMenu->activeSelf());
  // Finds a card by the name of its run type and skips buttons that have none. The lambda returns
  // a reference, so it cannot use a fatal assertion: a missing card is recorded as a failure and
  // the SetOut button stands in, which keeps the reference valid.
  const auto card = [](const char* mode) -> engine::GameObject& {
    for (RunTypeButton* found : engine::FindObjectsOfType<RunTypeButton>()) {
      if (found->runType && found->runType->name == mode) return found->gameObject();
    }
    ADD_FAILURE() << "no card for " << mode;
    return *engine::GameObject::Find("SetOut");
  };
  engine::GameObject& setOut = carousel->runTypeMaster->transform().Find("SetOut")->gameObject();
  // Gilded waits for a won standard run.
  Click(card("Gilded"));
  // Choosing the locked card is not what gets refused here; the check comes after SetOut is
  // pressed. The short run afterwards gives a wrongly started scene change time to show.
  Click(setOut);
  engine.RunSeconds(0.3f);
  EXPECT_TRUE(InScene(app::kTitleScene));
  bool refused = false;
  // Looks through all labels for the pop-up's text. The text is fetched by key, so the check does
  // not depend on the language in use.
  for (const auto* label : engine::FindObjectsOfType<engine::TextLabel>()) refused |= label->text() == LangaugeManager::main->GetTextByKey("rte3");
  EXPECT_TRUE(refused) << "the pop-up says the mode is locked";

  // The refusal leaves the selection usable: the same SetOut button now starts a run, with the
  // hero and costume chosen before it.
  Click(card("Standard"));
  Click(setOut);
  ASSERT_TRUE(engine.RunUntil(
      [] { return InScene(app::kGameScene) && TutorialManager::main && !TutorialManager::main->isLoading && Player::main && Player::main->chosenCharacter; },
      30));
  EXPECT_EQ(Player::main->chosenCharacter->characterName, Hero::Vaduzur);
  EXPECT_EQ(Singleton::Instance->costumeNumber, 1);
  EXPECT_FALSE(Singleton::Instance->storyMode);
}

TEST_F(TitleScreen, WithEveryQuickRunNumberTakenTheBoxFreesTheOldestBeforeTheHeroSelectionOpens) {
  OpenTitle();
  LogIn();
  const std::filesystem::path data = engine::Application::persistentDataPath();
  // Fills the numbers 0 to 9998 with files of one byte. Each stream is a temporary that closes at
  // the end of its statement, so no open files pile up.
  for (int n = 0; n < 9999; ++n) std::ofstream(data / Singleton::QuickRunSaveFileName(n)).put('x');
  const std::filesystem::path oldest = data / Singleton::QuickRunSaveFileName(41);
  // Has to follow the loop, which gives the files their present times. Number 41 lies in the
  // middle, so a choice by lowest or highest number instead of by age would delete the wrong file.
  std::filesystem::last_write_time(oldest, std::filesystem::file_time_type::clock::now() - std::chrono::hours(5));
  // Searches again at each call, so the same expression can show that the box is there and, after
  // a click, that it is gone.
  const auto box = [] { return engine::GameObject::Find("TooManySaves(Clone)"); };
  Click(Find("QuickRun"));
  ASSERT_NE(box(), nullptr) << "no run is started as save -1";
  EXPECT_EQ(engine::FindObjectOfType<NewCharacterSelector>(), nullptr);
  Click(box()->transform().Find("Box/Back")->gameObject());
  EXPECT_EQ(box(), nullptr) << "back closes the box";
  EXPECT_TRUE(std::filesystem::exists(oldest)) << "and deletes nothing";

  Click(Find("QuickRun"));
  ASSERT_NE(box(), nullptr);
  Click(box()->transform().Find("Box/DeleteOldest")->gameObject());
  EXPECT_EQ(box(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(oldest));
  EXPECT_TRUE(std::filesystem::exists(data / Singleton::QuickRunSaveFileName(40)));
  // With the other numbers still taken, 41 is the one free number, so the deletion must have come
  // before the new run's number was chosen.
  EXPECT_EQ(Singleton::Instance->saveNumber, 41) << "the new run takes the freed number";
  EXPECT_NE(engine::FindObjectOfType<NewCharacterSelector>(), nullptr) << "on to the hero selection";
}

TEST_F(TitleScreen, TheModsButtonOpensTheModScreenOverThePacksFoundAtStartUp) {
  const std::filesystem::path mods = engine::Application::persistentDataPath() / "Mods";
  std::filesystem::create_directories(mods);
  // The pack is in place before OpenTitle, because packs are looked for at start-up. The copy is
  // recursive, as a pack is a folder.
  std::filesystem::copy(std::filesystem::path(SATCHEL_TESTS_DIR) / "mods" / "fixture_packs" / "fletcher", mods / "fletcher",
                        std::filesystem::copy_options::recursive);
  OpenTitle();
  LogIn();
  Click(Find("Entries").transform().Find("Mods")->gameObject());  // the title's button, not the mod managers' object
  auto* screen = engine::FindObjectOfType<ModSelection>();
  ASSERT_NE(screen, nullptr) << "the mod screen opened";
  engine.RunSeconds(0.6f);
  const std::vector<ModpackInfoDisplay*> rows = engine::FindObjectsOfType<ModpackInfoDisplay>();
  // Stops the test unless there is exactly one row, since the lines below use the first without a
  // further check.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->modNameUI->text(), "Fletcher's Pack");
  Click(rows[0]->modEnabledUI->gameObject());
  EXPECT_TRUE(rows[0]->modpack->loaded) << "outside a run the pack loads without asking";
  // The rows are not used after this click, because closing takes the mod screen away.
  Click(screen->closeButton->gameObject());
  engine.RunSeconds(0.5f);
  EXPECT_EQ(engine::FindObjectOfType<ModSelection>(), nullptr);
  EXPECT_TRUE(Shown("Entries")) << "the title's buttons are back";
  // Takes the loader and the pack it loaded down at once, while the engine is still running, so
  // that nothing of them is left for the next test.
  engine::DestroyImmediate(&ModLoader::main->gameObject());
}

TEST_F(TitleScreen, TheAgreementIsNeededBeforeALoginIsSent) {
  OpenTitle();
  Click(Find("Login"));
  // Gives a wrongly sent login time to take effect. The procedure, the account id and the mask are
  // then read as separate signs that none was sent.
  engine.RunSeconds(0.5f);
  EXPECT_TRUE(In<GameMain::Procedure::ProcedureMainMenu>()) << "no login was asked for";
  EXPECT_TRUE(SDKRuntimeData::id.empty());
  EXPECT_FALSE(Shown("Mask"));
  bool refused = false;
  for (const auto* label : engine::FindObjectsOfType<engine::TextLabel>()) {
    refused |= label->text() == LangaugeManager::main->GetTextByKey("menu12");
  }
  EXPECT_TRUE(refused) << "the pop-up asks for the agreement";
}

TEST_F(TitleScreen, ATouchOfTheScreenLogsARememberedAccountInOnceTheSdkIsReady) {
  // Stored before the scene loads, so the title starts with an account that is to be logged in
  // again.
  engine::PlayerPrefs::SetInt("IsAutoLogin", 1);
  engine::SceneManager::LoadScene(app::kTitleScene);  // no shell: nothing starts the SDK
  engine.RunSeconds(0.5f);
  ASSERT_NE(MenuManager::main, nullptr);
  TouchTheScreen();
  EXPECT_FALSE(LoginManager::Instance().isLoginOnclick) << "the SDK has not started yet";
  LoginManager::Instance().isVXSDKInitFinished = true;  // what the SDK manager reports once it has
  // Repeats the touch that had no effect before, with the SDK flag as the one thing the test
  // changed in between.
  TouchTheScreen();
  EXPECT_TRUE(LoginManager::Instance().isLoginOnclick);
  EXPECT_TRUE(Shown("LoginCaption"));
}

TEST_F(TitleScreen, ARememberedAccountNeedsNoLoginButton) {
  engine::PlayerPrefs::SetInt("IsAutoLogin", 1);
  OpenTitle();
  // One touch is enough here, with neither the agreement nor the login button clicked. OpenTitle
  // comes from the boot scene, so unlike in the test above no flag has to be set by hand.
  TouchTheScreen();
  ASSERT_TRUE(engine.RunUntil([] { return In<ProcedureNormal>(); }, 20)) << "the login passed";
  engine.RunSeconds(0.6f);
  EXPECT_TRUE(Shown("Entries"));
}

}  // namespace
}  // namespace scenario
