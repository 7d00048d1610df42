// The pause menu of a run, opened from the top bar: it offers a waiting level-up only out of
// battle, opens the options window (which writes the options file once it has closed, and whose
// resolution list a pad scrolls to the entry it chooses), and its quit asks first, titled
// "opt14", then leaves for the title.
#include <filesystem>

#include "battle_scene.h"
#include "backpack/level_up_manager.h"
#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "frontend/confirm.h"
#include "frontend/confirmation_manager.h"
#include "frontend/options.h"
#include "frontend/pause_menu.h"
#include "platform/core/application.h"
#include "platform/core/object_registry.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace scenario {
namespace {

class PauseMenuScene : public BattleScene {
 protected:
  PauseMenuScene() { engine::SceneManager::RegisterScene("MainMenu", [] {}); }

  PauseMenu* OpenThePauseMenu() {
    ClickButton(*engine::GameObject::Find("PauseButton"));
    engine.RunFrames(2);
    return engine::FindObjectOfType<PauseMenu>();
  }
  static engine::GameObject& Entry(const PauseMenu& menu, const char* name) {
    return menu.transform().Find(std::string("Box/") + name)->gameObject();
  }
};

TEST_F(PauseMenuScene, TheTopBarOpensThePauseMenuAndItsOptionsWindowWritesTheOptionsWhenClosed) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  PauseMenu* menu = OpenThePauseMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->statsButton->activeInHierarchy()) << "a run's statistics";
  EXPECT_FALSE(menu->returnToRodaruzButton->activeInHierarchy()) << "no town behind a quick run";

  const auto file = engine::Application::persistentDataPath() / "knwSettings.sav";
  std::filesystem::remove(file);
  ClickButton(Entry(*menu, "Options"));
  engine.RunFrames(3);
  Options* options = engine::FindObjectOfType<Options>();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(engine::FindObjectOfType<PauseMenu>(), nullptr) << "the options took the menu's place";
  EXPECT_TRUE(options->returnToMenuButton->activeInHierarchy());
  EXPECT_FALSE(options->languageDropDown->gameObject().activeInHierarchy()) << "the language is chosen on the title";
  ClickButton(options->transform().Find("Box/Close")->gameObject());
  engine.RunSeconds(0.5f);
  EXPECT_EQ(engine::FindObjectOfType<Options>(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(file)) << "the options are written as the window goes";
  EXPECT_FALSE(run->viewingEvent);
}

TEST_F(PauseMenuScene, ThePadCentresTheResolutionItChoosesInTheScrollingList) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  ClickButton(Entry(*OpenThePauseMenu(), "Options"));
  engine.RunFrames(3);
  Options* options = engine::FindObjectOfType<Options>();
  ASSERT_NE(options, nullptr);
  engine::Dropdown& resolutions = *options->resolutionDropDown;
  ClickButton(resolutions.gameObject());
  ASSERT_TRUE(resolutions.IsExpanded());
  ASSERT_EQ(resolutions.items().size(), Options::kResolutions.size());
  // The open list's scrolled content, and how far it is scrolled.
  const auto scrolled = [&] {
    return resolutions.items()[0]->transform().parent()->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y;
  };
  const auto selected = [] { return engine::EventSystem::current()->currentSelectedGameObject(); };
  EXPECT_EQ(scrolled(), 0) << "the pointer scrolls the list by hand";

  // The pad's A takes over from the pointer, with the list open on its entry.
  input.ConnectPad(engine::GamepadKind::XInput);
  TapPad(engine::GamepadButton::South);
  ASSERT_EQ(DigitalCursor::main->controlStyle, DigitalCursor::ControlStyle::controller);
  ASSERT_TRUE(resolutions.IsExpanded());

  // The stick walks down the list; each entry it selects is scrolled to the middle of the four
  // the list shows, as far as the list reaches.
  const auto down = [&] {
    input.SetStick(true, {0, -1});
    engine.RunFrames(2);
    input.SetStick(true, {0, 0});
    engine.RunFrames(2);
  };
  for (int step = 0; step < 7 && selected() != resolutions.items()[3].get(); ++step) down();
  ASSERT_EQ(selected(), resolutions.items()[3].get()) << "the stick walks the list";
  EXPECT_NEAR(scrolled(), 60, 0.5f) << "the fourth of seven entries in the middle";
  for (int step = 0; step < 7 && selected() != resolutions.items().back().get(); ++step) down();
  ASSERT_EQ(selected(), resolutions.items().back().get());
  EXPECT_NEAR(scrolled(), 120, 0.5f) << "the last held at the list's end";
}

TEST_F(PauseMenuScene, AWaitingLevelUpIsOfferedOnlyOutOfBattle) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  hero->experience = 1000;
  ASSERT_TRUE(LevelUpManager::main->CanLevelUp());
  PauseMenu* menu = OpenThePauseMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->levelUpOptionButton->activeInHierarchy());
  ClickButton(Entry(*menu, "Resume"));
  engine.RunFrames(2);
  EXPECT_EQ(engine::FindObjectOfType<PauseMenu>(), nullptr);

  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  menu = OpenThePauseMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->levelUpOptionButton->activeInHierarchy()) << "not during a battle";
}

TEST_F(PauseMenuScene, QuittingAsksFirstAndThenLeavesForTheTitle) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  PauseMenu* menu = OpenThePauseMenu();
  ASSERT_NE(menu, nullptr);
  ClickButton(Entry(*menu, "Quit"));
  engine.RunFrames(2);
  Confirm* box = engine::FindObjectOfType<Confirm>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text->text(), LangaugeManager::main->GetTextByKey("opt14"));
  EXPECT_TRUE(box->descriptionText->text().empty()) << "a quick run's box asks only";
  PressButton(box->yesButton->gameObject());
  ASSERT_TRUE(engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "MainMenu"; }, 10));
}

}  // namespace
}  // namespace scenario
