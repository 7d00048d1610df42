// The selection screens opened over the battle scene and pressed with the pointer: the mission
// list's tabs, a mission card and its details, and setting out, after which the scene "Game"
// starts again with the chosen mission; the mode list's cards with their locks and descriptions.
#include "battle_scene.h"
#include "core/singleton.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "run/missions.h"
#include "run/run_type_assets.h"
#include "run/run_type_button.h"
#include "run/run_type_manager.h"
#include "run/run_type_selector.h"
#include "saves/meta_progress_save_manager.h"

namespace scenario {
namespace {

// Opens the mission and mode selection screens over a running battle scene and checks that clicks
// on them change the choice kept in Singleton. A test first sets the hero and saved progress, then
// calls OpenScreen, which runs a few frames so the selector can build its cards, and reads the
// list back through Listed. Setting out replaces the scene, after which only objects looked up
// anew may be used.
class MissionSelect : public BattleScene {
 protected:
  RunTypeSelector& OpenScreen(const std::string& name, int frames = 2) {
    engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
    auto* screen = engine::Instantiate(*engine::Templates::Get(name), &canvas->transform());
    engine.RunFrames(frames);
    return *screen->GetComponent<RunTypeSelector>();
  }
  static std::vector<std::string> Listed(const RunTypeSelector& selector) {
    std::vector<std::string> names;
    for (const RunTypeButton* card : selector.runTypeButtonParentTransform->gameObject().GetComponentsInChildren<RunTypeButton>()) {
      // A card stands for a mission or, when it has none, for a mode; the name comes from
      // whichever is set.
      names.push_back(card->mission ? card->mission->name : card->runType->name);
    }
    return names;
  }
};

TEST_F(MissionSelect, TheHeroPicksAMissionFromTheTabsAndSetsOutWithIt) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  Singleton::Instance->character = Character::CharacterName::Dadod;
  // Hero and progress must be in place before the screen opens, because the list is built from
  // them during its first frames.
  MetaProgressSaveManager::main->missionsUnlocked = {"The First Descent", "Zodo Descent"};
  MetaProgressSaveManager::main->missionsComplete = {"VE-8 Awakening"};
  RunTypeSelector& selector = OpenScreen("MissionSelect");
  EXPECT_EQ(Listed(selector), (std::vector<std::string>{"The First Descent"})) << "Zodo's mission is not Dadod's";
  // Nothing has been clicked yet: opening the screen already chooses the listed mission.
  ASSERT_EQ(Singleton::Instance->mission, RunTypeAssets::Get().FindMission("The First Descent"));
  EXPECT_TRUE(Singleton::Instance->storyMode);

  ClickButton(*selector.completedButton);
  EXPECT_TRUE(Listed(selector).empty()) << "the completed mission is VE-8's";
  ClickButton(*selector.availableButton);
  ASSERT_EQ(Listed(selector).size(), 1u);
  // Fetched after the tab clicks, so that it is a card of the list now shown.
  RunTypeButton& card = *selector.runTypeButtonParentTransform->GetChild(0)->gameObject().GetComponent<RunTypeButton>();
  ClickButton(card.gameObject());
  EXPECT_EQ(selector.selectedRunTypeButton.get(), &card);
  EXPECT_EQ(selector.rewardsTransform->childCount(), 1) << "the mission's reward";

  ClickButton(selector.setOutButton->gameObject());
  EXPECT_EQ(MetaProgressSaveManager::main->GetMetaProgressMarkerValue(MetaProgressSaveManager::Marker::runsPlayed), 1);
  // Setting out restarts the scene, so selector and card refer to destroyed objects from here on.
  ASSERT_TRUE(RunUntilTheRunHasStarted());
  EXPECT_EQ(engine::FindObjectOfType<RunTypeButton>(), nullptr) << "the selection screen went with its scene";
  auto* modes = engine::FindObjectOfType<RunTypeManager>();
  ASSERT_TRUE(modes);
  // The choice reached the new scene's own RunTypeManager, so it survived the change of scene.
  EXPECT_EQ(modes->missions, RunTypeAssets::Get().FindMission("The First Descent")) << "the new run plays the chosen mission";
}

TEST_F(MissionSelect, TheModeListShowsEachModesLockAndDescription) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  // Cleared first, so that a mode found afterwards must have been set by the screen itself.
  Singleton::Instance->runType = nullptr;
  // Eight frames instead of two, as the first card must also have been pressed by then.
  RunTypeSelector& selector = OpenScreen("ModeSelect", 8);
  ASSERT_EQ(Listed(selector), (std::vector<std::string>{"Standard", "Gilded", "Heirloom", "Tutorial"}));
  const auto cards = selector.runTypeButtonParentTransform->gameObject().GetComponentsInChildren<RunTypeButton>();
  EXPECT_EQ(Singleton::Instance->runType, cards[0]->runType) << "the first card is pressed";
  EXPECT_FALSE(cards[0]->isLockedImage->activeSelf());
  EXPECT_TRUE(cards[1]->isLockedImage->activeSelf()) << "Gilded waits for a won standard run";

  ClickButton(cards[1]->gameObject());
  // A locked mode can still be selected, which is how its description comes to be shown.
  EXPECT_EQ(Singleton::Instance->runType, cards[1]->runType);
  EXPECT_EQ(Singleton::Instance->mission, nullptr);
  const auto* description = engine::GameObject::FindWithTag("RunTypeText")->GetComponentInChildren<engine::TextLabel>();
  EXPECT_NE(description->text().find("#DD2222"), std::string::npos) << "the mode it is locked behind, in red";
  EXPECT_EQ(selector.selectedRunTypeButton.get(), cards[1]);
}

}  // namespace
}  // namespace scenario
