// The title played with a game pad alone: the stick walks the login panel's controls and A
// ticks the agreement and logs in; then each window the title's entries open is reached the
// same way, operated and closed, the selection back on the entries; the credits roll and come
// back; a quick run starts through the hero, costume and mode selection; quit leaves the game.
// In the windows the hint bar is up and empty: there the pad works the window's own selection.
#include <functional>
#include <string>

#include "app/credits_scene.h"
#include "core/single_ui.h"
#include "frontend/confirm.h"
#include "frontend/options.h"
#include "mods/mod_selection.h"
#include "pad_steps.h"
#include "platform/core/source_tree.h"
#include "platform/ui/toggle.h"
#include "title_steps.h"

namespace scenario {
namespace {

using Hero = Character::CharacterName;

class PadTitle : public ::testing::Test, public TitleSteps<PadTitle>, public PadSteps<PadTitle> {
  friend TitleSteps<PadTitle>;
  friend PadSteps<PadTitle>;

 protected:
  PadTitle() {
    SingleUI::windows().lastTimeOpened = -1;
    app::RegisterCreditsScene();
  }

  /// The title as the binary opens it, the pad taking over, the login made with it.
  void LogInByPad() {
    OpenTitle();
    input.ConnectPad(engine::GamepadKind::XInput);
    Tap(Pad::South);
    ASSERT_EQ(cursor()->controlStyle, DigitalCursor::ControlStyle::controller);
    ASSERT_EQ(Panel(), &Find("LoginPanel"));
    auto* agree = Find("Agree").GetComponent<engine::Toggle>();
    ASSERT_FALSE(agree->isOn());
    ASSERT_NO_FATAL_FAILURE(PadPress(agree->gameObject()));
    EXPECT_TRUE(agree->isOn());
    ASSERT_NO_FATAL_FAILURE(PadPress(Find("Login")));
    ASSERT_TRUE(engine.RunUntil([] { return In<ProcedureNormal>(); }, 20)) << "the login passed";
    engine.RunSeconds(0.6f);
    ASSERT_EQ(Panel(), &Find("Entries")) << "the entries take the pad";
  }
  static engine::GameObject& Entry(const char* name) { return Find("Entries").transform().Find(name)->gameObject(); }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
};

/// A window of the title's entries: the entry that opens it, the window found open, and the
/// pad's work in it, which ends by closing it.
struct TitleWindow {
  const char* entry;
  std::function<engine::GameObject*()> window;
  std::function<void(engine::GameObject& window)> operate;
};

TEST_F(PadTitle, EachWindowOfTheEntriesOpensWorksAndClosesByPad) {
  ASSERT_NO_FATAL_FAILURE(LogInByPad());
  const auto child = [](engine::GameObject& window, const char* path) -> engine::GameObject& {
    return window.transform().Find(path)->gameObject();
  };
  const TitleWindow windows[] = {
      {"Options",
       [] { auto* w = engine::FindObjectOfType<Options>(); return w ? &w->gameObject() : nullptr; },
       [&](engine::GameObject& window) {
         // The option to snap town structures to the grid flips, and back.
         engine::Toggle* snap = window.GetComponent<Options>()->snapToBuildingGridToggle.get();
         const bool was = snap->isOn();
         ASSERT_NO_FATAL_FAILURE(PadPress(snap->gameObject()));
         EXPECT_NE(snap->isOn(), was);
         EXPECT_EQ(Singleton::Instance->snapToGrid, !was);
         ASSERT_NO_FATAL_FAILURE(PadPress(snap->gameObject()));
         EXPECT_EQ(snap->isOn(), was);
         ASSERT_NO_FATAL_FAILURE(PadPress(child(window, "Box/Close")));
       }},
      {"Mods",
       [] { auto* w = engine::FindObjectOfType<ModSelection>(); return w ? &w->gameObject() : nullptr; },
       [&](engine::GameObject& window) {
         // Debugging goes on once its question is answered yes, and off at once.
         auto* screen = window.GetComponent<ModSelection>();
         ASSERT_FALSE(Singleton::Instance->modDebugging);
         ASSERT_NO_FATAL_FAILURE(PadPress(screen->debuggingToggle->gameObject()));
         auto* question = engine::FindObjectOfType<Confirm>();
         ASSERT_NE(question, nullptr) << "debugging asks first";
         ASSERT_TRUE(TakesThePad(question->gameObject())) << "the question takes the pad";
         ASSERT_NO_FATAL_FAILURE(PadPress(question->yesButton->gameObject()));
         EXPECT_TRUE(Singleton::Instance->modDebugging);
         ASSERT_NO_FATAL_FAILURE(PadPress(screen->debuggingToggle->gameObject()));
         EXPECT_FALSE(Singleton::Instance->modDebugging);
         ASSERT_NO_FATAL_FAILURE(PadPress(screen->closeButton->gameObject()));
       }},
  };
  for (const TitleWindow& w : windows) {
    SCOPED_TRACE(w.entry);
    ASSERT_NO_FATAL_FAILURE(PadPress(Entry(w.entry)));
    engine::GameObject* window = w.window();
    ASSERT_NE(window, nullptr) << "the window opened";
    ASSERT_TRUE(TakesThePad(*window));
    ExpectWindowHints();
    ASSERT_NO_FATAL_FAILURE(w.operate(*window));
    engine.RunSeconds(1);
    EXPECT_FALSE(w.window() && w.window()->activeInHierarchy()) << "closed";
    EXPECT_EQ(Panel(), &Find("Entries")) << "the entries take the pad again";
    ASSERT_TRUE(Selected() && Selected()->transform().IsChildOf(Find("Entries").transform()));
  }
}

TEST_F(PadTitle, TheCreditsRollAndTheirBackButtonReturnsToTheTitle) {
  ASSERT_NO_FATAL_FAILURE(LogInByPad());
  ASSERT_NO_FATAL_FAILURE(PadPress(Entry("Credits")));
  ASSERT_TRUE(engine.RunUntil([] { return InScene(app::kCreditsScene); }, 20));
  engine.RunSeconds(1);
  ASSERT_NE(Panel(), nullptr) << "the roll takes the pad";
  ASSERT_NO_FATAL_FAILURE(PadPress(Panel()->transform().Find("Back")->gameObject()));
  EXPECT_TRUE(engine.RunUntil([] { return InScene(app::kTitleScene) && MenuManager::main; }, 20));
}

TEST_F(PadTitle, AQuickRunStartsThroughTheHeroCostumeAndModeSelection) {
  ASSERT_NO_FATAL_FAILURE(LogInByPad());
  ASSERT_NO_FATAL_FAILURE(PadPress(Find("QuickRun")));
  auto* selector = engine::FindObjectOfType<NewCharacterSelector>();
  ASSERT_NE(selector, nullptr) << "the hero selector opened";
  ASSERT_EQ(Panel(), &selector->gameObject());
  ExpectWindowHints();
  ASSERT_NO_FATAL_FAILURE(PadPress(selector->transform().Find("Zodo")->gameObject()));
  EXPECT_EQ(Singleton::Instance->character, Hero::Zodo);
  ASSERT_GT(selector->costumeParent->childCount(), 1) << "his costumes";
  ASSERT_NO_FATAL_FAILURE(PadPress(selector->costumeParent->GetChild(1)->gameObject()));
  EXPECT_EQ(Singleton::Instance->costumeNumber, 1);
  ASSERT_NO_FATAL_FAILURE(PadPress(selector->transform().Find("Go")->gameObject()));
  auto* modes = engine::FindObjectOfType<RunTypeSelector>();
  ASSERT_NE(modes, nullptr) << "the mode selection opened";
  engine.RunSeconds(0.5f);
  ASSERT_EQ(Panel(), &modes->gameObject());
  ASSERT_TRUE(modes->selectedRunTypeButton) << "the standard mode is pressed";
  ASSERT_NO_FATAL_FAILURE(PadPress(modes->goAdventuringButton->gameObject()));
  ASSERT_TRUE(engine.RunUntil(
      [] {
        return InScene(app::kGameScene) && TutorialManager::main && !TutorialManager::main->isLoading && Player::main &&
               Player::main->chosenCharacter;
      },
      30))
      << "the run started";
  EXPECT_EQ(Player::main->chosenCharacter->characterName, Hero::Zodo);
}

TEST_F(PadTitle, QuitLeavesTheGame) {
  ASSERT_NO_FATAL_FAILURE(LogInByPad());
  ASSERT_NO_FATAL_FAILURE(PadPress(Entry("Quit")));
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace scenario
