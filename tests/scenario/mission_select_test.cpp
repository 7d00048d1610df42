// The mission list opened over the battle scene and pressed with the pointer: the tabs, a
// mission card and its details, and setting out, after which the scene "Game" starts again with
// the chosen mission.
#include "battle_scene.h"
#include "core/singleton.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "run/missions.h"
#include "run/run_type_assets.h"
#include "run/run_type_button.h"
#include "run/run_type_manager.h"
#include "run/run_type_selector.h"
#include "saves/meta_progress_save_manager.h"

namespace scenario {
namespace {

class MissionSelect : public BattleScene {
 protected:
  RunTypeSelector& OpenMissionList() {
    engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
    auto* screen = engine::Instantiate(*engine::Templates::Get("MissionSelect"), &canvas->transform());
    engine.RunFrames(2);
    return *screen->GetComponent<RunTypeSelector>();
  }
  static std::vector<std::string> Listed(const RunTypeSelector& selector) {
    std::vector<std::string> names;
    for (const RunTypeButton* card : selector.runTypeButtonParentTransform->gameObject().GetComponentsInChildren<RunTypeButton>()) {
      names.push_back(card->mission->name);
    }
    return names;
  }
};

TEST_F(MissionSelect, TheHeroPicksAMissionFromTheTabsAndSetsOutWithIt) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  Singleton::Instance->character = Character::CharacterName::Dadod;
  MetaProgressSaveManager::main->missionsUnlocked = {"The First Descent", "Zodo Descent"};
  MetaProgressSaveManager::main->missionsComplete = {"VE-8 Awakening"};
  RunTypeSelector& selector = OpenMissionList();
  EXPECT_EQ(Listed(selector), (std::vector<std::string>{"The First Descent"})) << "Zodo's mission is not Dadod's";
  ASSERT_EQ(Singleton::Instance->mission, RunTypeAssets::Get().FindMission("The First Descent"));
  EXPECT_TRUE(Singleton::Instance->storyMode);

  ClickButton(*selector.completedButton);
  EXPECT_TRUE(Listed(selector).empty()) << "the completed mission is VE-8's";
  ClickButton(*selector.availableButton);
  ASSERT_EQ(Listed(selector).size(), 1u);
  RunTypeButton& card = *selector.runTypeButtonParentTransform->GetChild(0)->gameObject().GetComponent<RunTypeButton>();
  ClickButton(card.gameObject());
  EXPECT_EQ(selector.selectedRunTypeButton.get(), &card);
  EXPECT_EQ(selector.rewardsTransform->childCount(), 1) << "the mission's reward";

  ClickButton(selector.setOutButton->gameObject());
  EXPECT_EQ(MetaProgressSaveManager::main->GetMetaProgressMarkerValue(MetaProgressSaveManager::Marker::runsPlayed), 1);
  ASSERT_TRUE(engine.RunUntil([] { return BattleHarness::main && BattleHarness::main->ready && !engine::FindObjectOfType<RunTypeButton>(); }, 20));
  auto* modes = engine::FindObjectOfType<RunTypeManager>();
  ASSERT_TRUE(modes);
  EXPECT_EQ(modes->missions, RunTypeAssets::Get().FindMission("The First Descent")) << "the new run plays the chosen mission";
}

}  // namespace
}  // namespace scenario
