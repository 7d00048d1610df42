// The core services' windows in the battle scene: a new player meets the pets' tutorials with
// the tables' texts and closes them with the pad, and an error set before the scene loaded shows
// in the error box, titled ERROR, until its OK is pressed.
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "core/tutorial.h"
#include "core/tutorial_pop_up_manager.h"
#include "core/workshop_wizard.h"
#include "pad_scene.h"
#include "platform/core/object_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "text_layout_checks.h"

namespace scenario {
namespace {

class CoreWindows : public PadBattle {
 protected:
  static std::string Text(const std::string& key) { return LangaugeManager::main->GetTextByKey(key); }
  static Tutorial* ShownTutorial() { return engine::FindObjectOfType<Tutorial>(); }
};

TEST_F(CoreWindows, ANewPlayerMeetsThePetsTutorialsAndClosesThemWithThePad) {
  tutorialsSeen = false;
  Open({Character::CharacterName::Zuvizuvu, {"Rat"}});
  input.ConnectPad();
  // The pets' arrival in the bag (and the treats they bring) show their tutorials, one window at
  // a time; A closes each and the next comes up.
  const auto closeAll = [&] {
    Rows shown;
    for (int n = 0; n < 6 && ShownTutorial(); ++n) {
      EXPECT_TRUE(SingleUI::IsViewingPopUp());
      shown.push_back(ShownTutorial()->titleText->text() + ": " + ShownTutorial()->descriptiveText->text());
      const engine::Image* picture = ShownTutorial()->tutorialImage.get();
      EXPECT_TRUE(!picture->gameObject().activeInHierarchy() || picture->sprite) << "a picture or none, never an empty box";
      Tap(Pad::South);
      engine.RunFrames(2);
    }
    EXPECT_FALSE(ShownTutorial());
    return shown;
  };
  const Rows arrival = closeAll();
  EXPECT_NE(std::find(arrival.begin(), arrival.end(), Text("tut-pets") + ": " + Text("tut-pets1")), arrival.end())
      << ::testing::PrintToString(arrival);

  // The battle's start shows how pets fight; it closes the same way, and each counts as seen once.
  StartBattle();
  ASSERT_TRUE(engine.RunUntil([&] { return ShownTutorial() != nullptr; }, 5));
  const Rows start = closeAll();
  EXPECT_NE(std::find(start.begin(), start.end(),
                      Text("tut-PetsInCombatTutorial") + ": " + Text("tut-PetsInCombatTutorial1")),
            start.end())
      << ::testing::PrintToString(start);
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const auto& seen = *TutorialManager::main->completedTutorials;
  for (const char* name : {"pets", "PetsInCombatTutorial"}) {
    EXPECT_EQ(std::count(seen.begin(), seen.end(), name), 1) << name;
  }
}

TEST_F(CoreWindows, EveryTutorialsTextStandsInItsWindowLineUnderLineInEveryLanguage) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  input.ConnectPad();
  const std::vector<std::string> tutorials = TutorialPopUpManager::main->GetAllTutorials();
  ASSERT_FALSE(tutorials.empty());
  int severalLines = 0;
  for (int language = 0; language < 3; ++language) {
    LangaugeManager::main->ChooseLanague(language);
    for (const std::string& name : tutorials) {
      SCOPED_TRACE(LangaugeManager::main->GetLanguageName() + ", tutorial " + name);
      Tutorial* shown = TutorialPopUpManager::main->DisplayTutorial(name);
      ASSERT_TRUE(shown);
      engine.RunFrames(2);
      for (engine::TextLabel* label : {shown->titleText.get(), shown->descriptiveText.get()}) {
        SCOPED_TRACE(label->gameObject().name + ": " + label->text());
        EXPECT_EQ(OverlappingLines(*label), "");
        EXPECT_EQ(Overflow(*label), "");
        severalLines += label->textInfo().lineCount > 1;
      }
      Tap(Pad::South);
      engine.RunFrames(2);
      ASSERT_FALSE(ShownTutorial());
    }
  }
  EXPECT_GT(severalLines, 0) << "some explanation runs over several lines";
}

TEST_F(CoreWindows, AnErrorSetBeforeTheSceneLoadedShowsInTheErrorBox) {
  engine::GameObject::Create("Singleton")->AddComponent<Singleton>()->errorMessage = "Could not load your town save file.";
  Open({Character::CharacterName::Dadod, {"Rat"}});
  WorkshopWizard* box = engine::FindObjectOfType<WorkshopWizard>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->messageText->text(), "Could not load your town save file.");
  std::string title;
  for (const engine::TextLabel* label : box->gameObject().GetComponentsInChildren<engine::TextLabel>()) {
    if (label->gameObject().name == "Title") title = label->text();
  }
  EXPECT_EQ(title, "ERROR");
  EXPECT_TRUE(Singleton::Instance->errorMessage.empty());
  input.ConnectPad();
  Tap(Pad::South);
  engine.RunFrames(2);
  EXPECT_FALSE(engine::FindObjectOfType<WorkshopWizard>());
}

}  // namespace
}  // namespace scenario
