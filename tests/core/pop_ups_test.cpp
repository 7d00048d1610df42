// Pop-ups at a point or at the cursor, tutorial windows by name with their texts and the
// completed list, and the error box.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "core/singleton.h"
#include "core/tutorial_pop_up_manager.h"
#include "frontend/tutorial_manager.h"
#include "run/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/net_abnormal_panel.h"
#include "tests/core/ui_templates.h"

namespace {

using core_test::MakeUICanvas;

std::string Label(engine::GameObject& object, const std::string& path) {
  engine::Transform* found = object.transform().Find(path);
  return found ? found->gameObject().GetComponent<engine::TextLabel>()->text() : "<none>";
}

class PopUpsTest : public testing::Test {
 protected:
  // The engine comes up in the initializer list, before the body creates an object. Language 0 is
  // the one whose texts the tests quote literally, such as "Not enough energy!" and "Pets", so
  // another choice here would break those comparisons.
  PopUpsTest() : engine(engine::source_tree::Content()) {
    canvas = MakeUICanvas();
    language = engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
    language->ChooseLanague(0);
  }
  // Declared ahead of the pointers below, which do not own what they point to; tests must not
  // delete through them.
  engine::HeadlessEngine engine;
  engine::GameObject* canvas;
  LangaugeManager* language;
};

// CreatePopUp with a position uses that point, and without one it takes the cursor's
// currentPosition. The two places differ, (2, 3) against (5, -2), so that a mix-up of the two
// cannot pass. In both cases z ends up 0.
TEST_F(PopUpsTest, APopUpShowsItsTextAtThePointOrAtTheCursor) {
  auto* popUps = engine::GameObject::Create("PopUpManager")->AddComponent<PopUpManager>();
  popUps->popUpPrefab = core_test::PopUpTemplate();
  auto* cursor = engine::GameObject::Create("Cursor")->AddComponent<DigitalCursor>();
  cursor->currentPosition = {5, -2};

  engine::GameObject* atPoint = popUps->CreatePopUp(language->GetTextByKey("gm15"), {2, 3});
  ASSERT_NE(atPoint, nullptr);
  EXPECT_EQ(atPoint->transform().parent(), &canvas->transform());
  EXPECT_EQ(atPoint->transform().position(), engine::Vector3(2, 3, 0));
  EXPECT_EQ(Label(*atPoint, "Text"), "Not enough energy!");

  engine::GameObject* atCursor = popUps->CreatePopUp("Nope");
  EXPECT_EQ(atCursor->transform().position(), engine::Vector3(5, -2, 0));
}

// The first manager keeps PopUpManager::main. The later one gives up its component only, so an
// object that carries other things survives; the frame run before the checks lets that removal
// take effect.
TEST_F(PopUpsTest, ASecondPopUpManagerRemovesOnlyItsComponent) {
  auto* first = engine::GameObject::Create("PopUps")->AddComponent<PopUpManager>();
  engine::GameObject* other = engine::GameObject::Create("Other");
  other->AddComponent<PopUpManager>();
  engine.RunFrames(1);
  EXPECT_EQ(PopUpManager::main, first);
  EXPECT_EQ(other->GetComponent<PopUpManager>(), nullptr);
  EXPECT_TRUE(other->IsAlive());
}

// Adds the tutorial objects on top of the canvas and language that the base constructor has
// already made. The prefab and the list are assigned by hand, with the list read from the shipped
// data, so names such as "pets" refer to real entries.
class TutorialsTest : public PopUpsTest {
 protected:
  TutorialsTest() {
    meta = engine::GameObject::Create("Meta")->AddComponent<MetaProgressSaveManager>();
    tutorials = engine::GameObject::Create("Tutorials")->AddComponent<TutorialPopUpManager>();
    tutorials->tutorialPopUpPrefab = core_test::TutorialTemplate();
    tutorials->tutorialPopUps = TutorialPopUpManager::ReadTutorialPopUps(TutorialPopUpManager::ShippedTutorialList());
  }
  // Counts occurrences instead of asking whether the name is present, so a tutorial recorded twice
  // shows up as 2.
  int Completed(const std::string& name) const {
    return int(std::count(meta->completedTutorials->begin(), meta->completedTutorials->end(), name));
  }
  MetaProgressSaveManager* meta;
  TutorialPopUpManager* tutorials;
};

// The keys are built from the name: "pets" gives "tut-pets" for the title and "tut-pets1" for the
// description. The literal "Pets" is checked as well, because a key without a text is displayed as
// the key itself and a comparison of two lookups alone would not notice that.
TEST_F(TutorialsTest, ATutorialTakesItsTextsFromItsKeysAndIsRecordedOnce) {
  Tutorial* shown = tutorials->DisplayTutorial("pets");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->transform().parent(), &canvas->transform());
  EXPECT_EQ(shown->transform().localPosition(), engine::Vector3::zero());
  EXPECT_EQ(shown->titleText->text(), language->GetTextByKey("tut-pets"));
  EXPECT_EQ(shown->descriptiveText->text(), language->GetTextByKey("tut-pets1"));
  EXPECT_EQ(shown->titleText->text(), "Pets");

  EXPECT_NE(tutorials->DisplayTutorial("pets"), nullptr);  // shown again on demand
  EXPECT_EQ(Completed("pets"), 1);
}

// An override of one character is ignored: "short" with "x" still uses "tut-short", which has no
// text and therefore appears as it is. "long" with "pets" uses "tut-pets" and reads "Pets"; its
// second entry, "hazards", is not reached because the first match wins.
TEST_F(TutorialsTest, AnOverrideOfTwoCharactersOrMoreNamesTheKeys) {
  tutorials->tutorialPopUps = {{"short", "x", nullptr, nullptr}, {"long", "pets", nullptr, nullptr},
                               {"long", "hazards", nullptr, nullptr}};
  EXPECT_EQ(tutorials->DisplayTutorial("short")->titleText->text(), "tut-short");
  EXPECT_EQ(tutorials->DisplayTutorial("long")->titleText->text(), "Pets");  // the first entry of a name
}

// The log capture has to exist before the call whose message it checks. A failed lookup must leave
// the completed list untouched, or a misspelt name would be stored as progress.
TEST_F(TutorialsTest, AnUnknownNameShowsAndRecordsNothing) {
  engine::LogCapture log;
  EXPECT_EQ(tutorials->DisplayTutorial("Pets"), nullptr);  // names are case-sensitive
  EXPECT_TRUE(log.Contains("Invalid Tutorial Attempted to Load"));
  EXPECT_TRUE(meta->completedTutorials->empty());
}

// ConsiderTutorial trims the name, so " hazards " is recorded as "hazards". The second call finds
// that name in the list shared with the save manager and opens nothing, which leaves one window
// under the canvas. DisplayTutorial, by contrast, shows a completed tutorial again.
TEST_F(TutorialsTest, TheTutorialManagerShowsANameOnceAndSharesTheCompletedList) {
  auto* manager = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
  manager->ConsiderTutorial(" hazards ");
  EXPECT_EQ(manager->completedTutorials, meta->completedTutorials);
  EXPECT_EQ(Completed("hazards"), 1);
  manager->ConsiderTutorial("hazards");
  EXPECT_EQ(canvas->GetComponentsInChildren<Tutorial>().size(), 1u);
}

// Displaying a tutorial raises isTutorial on the game manager, and deactivating the window lowers
// it. No frame runs in between, so both changes have to happen inside the calls themselves.
TEST_F(TutorialsTest, TheItemMenuWaitsWhileATutorialShows) {
  auto* run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  Tutorial* shown = tutorials->DisplayTutorial("deadPet");
  EXPECT_TRUE(run->isTutorial);
  shown->gameObject().SetActive(false);
  EXPECT_FALSE(run->isTutorial);
}

// The list has one name for each entry, so its size equals that of tutorialPopUps, and it starts
// with the first shipped tutorial.
TEST_F(TutorialsTest, TheHelpListNamesEveryTutorialInOrder) {
  std::vector<std::string> names = tutorials->GetAllTutorials();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "combatTutorial1");
  EXPECT_EQ(names.size(), tutorials->tutorialPopUps.size());
}

// Gives the global state object a message box template. The boxes it opens are looked for under
// the base fixture's canvas.
class ErrorBoxTest : public PopUpsTest {
 protected:
  ErrorBoxTest() {
    state = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    state->messageBox = core_test::MessageBoxTemplate();
  }
  // Searches afresh on each call, so a result reflects the boxes present at that moment.
  std::vector<WorkshopWizard*> Boxes() const { return canvas->GetComponentsInChildren<WorkshopWizard>(); }
  Singleton* state;
};

// The same window type also serves questions and progress, so the test checks that the message
// panel alone is active and wizardMode is off. The Dismiss action means that its button just
// closes the box.
TEST_F(ErrorBoxTest, AnErrorShowsTheMessagePanelTitledError) {
  state->ShowErrorMessage("Could not convert tilemap to string");
  ASSERT_EQ(Boxes().size(), 1u);
  WorkshopWizard* box = Boxes().front();
  EXPECT_FALSE(box->wizardMode);
  EXPECT_TRUE(box->messageUI->activeSelf());
  EXPECT_FALSE(box->questionUI->activeSelf());
  EXPECT_FALSE(box->progressUI->activeSelf());
  EXPECT_EQ(box->messageText->text(), "Could not convert tilemap to string");
  EXPECT_EQ(Label(box->gameObject(), "Title"), "ERROR");
  EXPECT_EQ(box->messageAction, WorkshopWizard::Action::Dismiss);
}

// An empty text is logged and dropped before a box is made, so the player never faces a blank
// error.
TEST_F(ErrorBoxTest, AnEmptyErrorIsRefused) {
  engine::LogCapture log;
  state->ShowErrorMessage("");
  EXPECT_TRUE(log.Contains("Error message cannot be an empty string"));
  EXPECT_TRUE(Boxes().empty());
}

// The message is stored in errorMessage directly, as code does that is about to leave the scene.
// The state object survives the load, shows the text on the new canvas and empties the field; the
// second load proves that it does not come back. The canvas is looked up by tag because the
// fixture's pointer belongs to the scene that was replaced, so Boxes() cannot be used here.
TEST_F(ErrorBoxTest, AnErrorSetBeforeASceneChangeShowsOnceAfterTheLoad) {
  engine::SceneManager::RegisterScene("Overworld", [] { MakeUICanvas(); });
  state->errorMessage = "Could not load your town save file.";
  engine::SceneManager::LoadScene("Overworld");
  std::vector<WorkshopWizard*> shown = engine::GameObject::FindWithTag("UI Canvas")->GetComponentsInChildren<WorkshopWizard>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front()->messageText->text(), "Could not load your town save file.");
  EXPECT_TRUE(state->errorMessage.empty());
  engine::SceneManager::LoadScene("Overworld");
  EXPECT_TRUE(engine::GameObject::FindWithTag("UI Canvas")->GetComponentsInChildren<WorkshopWizard>().empty());
}

// Retry runs the callback once and hides the panel. Cancel destroys the object handed in by the
// caller and does not run the callback, so the count stays at 1.
TEST_F(ErrorBoxTest, TheNetworkPanelRetriesOrCancelsByRemovingTheCallersObject) {
  engine::GameObject* panel = engine::Templates::Create("NetAbnormalPanel");
  panel->AddComponent<NetAbnormalPanel>();
  state->netAbnormalPanel = panel;
  // A Ref turns false once its object is destroyed, which makes the check after Cancel possible; a
  // raw pointer would dangle there.
  engine::Ref<engine::GameObject> login = engine::GameObject::Create("LoginPanel");
  int retries = 0;
  state->CreateNetAbnomalPanel([&] { ++retries; }, login);
  NetAbnormalPanel* shown = canvas->GetComponentInChildren<NetAbnormalPanel>();
  ASSERT_NE(shown, nullptr);
  shown->Retry();
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(shown->gameObject().activeSelf());
  shown->Cancel();
  engine.RunFrames(1);
  EXPECT_FALSE(login);
  EXPECT_EQ(retries, 1);
}

}  // namespace
