// Pictures of what a player meets, kept for CI in English and in Simplified Chinese under
// artifacts/ at the repository root: a tutorial window as a new player's pets arrive, the run
// screen in a battle, the reward pick after it and the floor map, all reached through input.
// Each picture is drawn by the software renderer and must show more than a blank screen; the
// hero's action points show in the battle only, and the pick's prompt leaves the hero's health
// line free.
#include <filesystem>
#include <set>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/tutorial.h"
#include "platform/animation/animator.h"
#include "platform/render/render_system.h"
#include "window_layout_checks.h"

namespace scenario {
namespace {

struct Language {
  const char* name;  // the language table's
  const char* tag;   // in the pictures' file names
};

class RunScreenshots : public BattleScene, public ::testing::WithParamInterface<Language> {
 protected:
  /// Switches the game to the parameter's language, as the options window does.
  void Speak() {
    LangaugeManager::main->SetLanguage(GetParam().name);
    ASSERT_EQ(LangaugeManager::main->GetLanguageName(), GetParam().name);
    engine.RunFrames(2);
  }
  /// The frame on screen, kept as artifacts/<what>-<language>.png.
  void Keep(const std::string& what) {
    engine.RunFrames(1);
    engine::TexturePtr shot = engine::RenderSystem::current().CaptureFrame();
    ASSERT_TRUE(shot);
    std::set<uint32_t> colours;
    for (const engine::Color32& c : shot->rows()) colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    EXPECT_GE(colours.size(), 8u) << what << " is not blank";
    EXPECT_GT(std::filesystem::file_size(KeepPicture(*shot, what + "-" + GetParam().tag + ".png")), 0u);
  }
};

TEST_P(RunScreenshots, ATutorialWindowAsTheNewPlayersPetsArrive) {
  tutorialsSeen = false;
  Open({Character::CharacterName::Zuvizuvu, {"Rat"}});
  Speak();
  ASSERT_TRUE(engine.RunUntil([] { return engine::FindObjectOfType<Tutorial>() != nullptr; }, 5));
  engine.RunSeconds(1);  // the window's entrance has played
  Keep("tutorial");
}

TEST_P(RunScreenshots, TheRunScreenInBattleTheRewardPickAndTheMap) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  Speak();
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  engine.RunSeconds(1);  // the banner has gone
  Keep("run-screen");

  // The cleaver's blows win the fight; the after-battle button hands out gold and the offers.
  for (int turn = 1; !Won() && !Lost() && turn < 10;) {
    if (hero->AP > 0) {
      Use(*Item("Rusty Cleaver"));
    } else {
      ASSERT_TRUE(EndTurnUntilTurn(++turn));
    }
  }
  ASSERT_TRUE(Won());
  ASSERT_TRUE(engine.RunUntil([&] { return run->afterBattleButton->activeInHierarchy(); }, 10));
  engine.RunSeconds(1);
  EXPECT_FALSE(hero->APAnimator->gameObject().activeInHierarchy()) << "the action points leave with the battle";
  ClickButton(*run->afterBattleButton);
  ASSERT_TRUE(engine.RunUntil([&] { return run->finishReorganizingButton->activeInHierarchy(); }, 10));
  engine.RunSeconds(1);  // the offers have landed below the bag and the prompt has slid in
  Keep("reward-pick");
  // The prompt bar leaves the hero's health line free.
  const Box bar = WorldBox(*run->promptTrans->gameObject().GetComponent<engine::RectTransform>());
  EXPECT_FALSE(bar.Overlaps(*DrawnBox(*hero->stats->healthText))) << "the health line";

  ClickButton(*run->finishReorganizingButton);
  engine.RunSeconds(0.5f);  // the bag has slid back into place
  ClickButton(*engine::GameObject::FindWithTag("MapButton"));
  ASSERT_TRUE(engine.RunUntil([&] { return run->viewingTop == GameManager::ViewingTop::map; }, 5));
  engine.RunSeconds(1);  // the views slide into place
  Keep("map");
}

INSTANTIATE_TEST_SUITE_P(InTwoLanguages, RunScreenshots,
                         ::testing::Values(Language{"English", "en"}, Language{"Chinese (Simplified)", "zh"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace scenario
