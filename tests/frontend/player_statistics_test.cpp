// The play statistics: counters by name in any case, the panel's two columns and its last save
// line, and the tally list that grows line by line.
#include <gtest/gtest.h>

#include <string>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/player_stat_tracking.h"
#include "frontend/player_stats_display.h"
#include "frontend/run_tallyer.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/input/scripted_input.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace {

// Fixture with one tracker already in place, the one PlayerStatTracking::main refers to. Label
// makes a stand-alone text for a display's fields.
class PlayerStatistics : public testing::Test {
 protected:
  PlayerStatistics() : engine(engine::source_tree::Content()) {
    tracking = engine::GameObject::Create("PlayerStatTracker")->AddComponent<PlayerStatTracking>();
  }
  engine::TextLabel* Label(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<engine::TextLabel>();
  }
  engine::HeadlessEngine engine;
  PlayerStatTracking* tracking = nullptr;
};

TEST_F(PlayerStatistics, AStatIsFoundByItsNameInAnyCase) {
  tracking->AddStat("Damage dealt", 2);
  // The second spelling adds to the existing entry, 2 + 3 = 5, and the name keeps the form in
  // which it was first given.
  tracking->AddStat("damage dealt", 3);
  ASSERT_EQ(tracking->stats.size(), 1u);
  EXPECT_EQ(tracking->stats[0].name, "Damage dealt");
  EXPECT_EQ(tracking->stats[0].value, 5);
  // SetStat replaces the value where AddStat sums, and for an unknown name it appends a new entry,
  // as "Items seen" shows.
  tracking->SetStat("DAMAGE DEALT", 9);
  EXPECT_EQ(tracking->GetStat("Damage dealt"), 9);
  tracking->SetStat("Items seen", 4);
  ASSERT_EQ(tracking->stats.size(), 2u);
  EXPECT_EQ(tracking->stats[1].name, "Items seen");
  EXPECT_EQ(tracking->stats[1].value, 4);
}

TEST_F(PlayerStatistics, OneTrackerLivesOnAcrossScenes) {
  EXPECT_EQ(PlayerStatTracking::main, tracking);
  // Held by a Ref, because the object is destroyed in the next frame and the test must be able to
  // ask about it afterwards.
  const engine::Ref<engine::GameObject> second = engine::GameObject::Create("PlayerStatTracker");
  second->AddComponent<PlayerStatTracking>();
  engine.RunFrames(1);
  EXPECT_FALSE(second) << "a second tracker removes itself";
  EXPECT_EQ(PlayerStatTracking::main, tracking);
}

TEST_F(PlayerStatistics, ThePanelAlternatesItsColumnsAndShowsTheLastSave) {
  auto* language = engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
  engine::GameObject* panel = engine::GameObject::Create("StatsBox");
  // The panel stays inactive throughout, so the texts come from the direct calls of Setup alone.
  panel->SetActive(false);
  auto* display = panel->AddComponent<PlayerStatsDisplay>();
  display->gameSave = Label("Save");
  display->gameStats = Label("Left");
  display->gameStatsRight = Label("Right");
  // Entries go left and right in turn: the first, third and fifth left, the second and fourth
  // right. Losses are kept as negative numbers and shown without the sign, so -7 reads 7.
  const std::vector<PlayerStatTracking::Stat> stats{
      {"Damage dealt", 12}, {"Player health lost", -7}, {"Enemies defeated", 2}, {"Energy used", -9}, {"Odd stat", 1}};
  language->ChooseLanague(0);
  // The last line that begins with 保存 is wanted, not the last line of all: 读取 4 comes later but is
  // passed over, and 保存 3 is shown with 上次 before it.
  display->Setup({"保存 1", "读取 2", "保存 3", "读取 4"}, stats);
  EXPECT_EQ(display->gameSave->text(), "上次保存 3");
  EXPECT_EQ(display->gameStats->text(), "\nDamage dealt:12\nEnemies defeated:2\nOdd stat:1");
  EXPECT_EQ(display->gameStatsRight->text(), "\nPlayer health lost:7\nEnergy used:9");

  // Emptied first, so the lines checked below come from the second Setup alone.
  display->gameStats->SetText("");
  display->gameStatsRight->SetText("");
  language->ChooseLanague(1);
  display->Setup({"读取 1"}, stats);
  // Known names are translated while "Odd stat", which has no translation, is shown as it is.
  // Every entry begins with a line break, hence the one at the very start.
  EXPECT_EQ(display->gameStats->text(), "\n造成伤害:12\n击败敌人:2\nOdd stat:1");
  EXPECT_EQ(display->gameStatsRight->text(), "\n失去血量:7\n使用能量:9");
  EXPECT_EQ(display->gameSave->text(), "上次保存 3") << "no save line: the old one stays";
}

// Adds a tally list to the statistics fixture, whose constructor runs first and brings up the
// engine.
class TallyList : public PlayerStatistics {
 protected:
  TallyList() {
    global = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    engine::GameObject* list = engine::GameObject::Create("RunTally");
    list->AddComponent<engine::RectTransform>();
    engine::GameObject* lines = engine::GameObject::Create("Lines", &list->transform());
    // The height of 405 is the room the lines have before the list must scroll.
    lines->AddComponent<engine::RectTransform>()->SetSizeDelta({320, 405});
    layout = lines->AddComponent<engine::VerticalLayoutGroup>();
    tally = list->AddComponent<RunTallyer>();
    tally->textParent = &lines->transform();
    // The line is made as a template, so it is not itself a child of the list and the counts below
    // start at 0.
    engine::GameObject* line = engine::Templates::Create("RunTallyLine");
    line->AddComponent<engine::RectTransform>();
    line->AddComponent<engine::TextLabel>();
    tally->textPrefab = line;
  }
  // Press and release each get a frame of their own. Without the frame after the release, the next
  // call might not count as a new press.
  void PressFive() {
    input.PressKey(engine::KeyCode::Alpha5);
    engine.RunFrames(1);
    input.ReleaseKey(engine::KeyCode::Alpha5);
    engine.RunFrames(1);
  }
  engine::ScriptedInput input;
  Singleton* global = nullptr;
  engine::VerticalLayoutGroup* layout = nullptr;
  RunTallyer* tally = nullptr;
};

TEST_F(TallyList, ALineSwellsToItsFullHeight) {
  tally->AddNewText("+2 Gold");
  engine::Transform* line = tally->textParent->GetChild(0);
  EXPECT_EQ(line->gameObject().GetComponent<engine::TextLabel>()->text(), "+2 Gold");
  // Part of the way through the growth: the bounds are wide because the exact height depends on
  // the frame steps.
  engine.RunSeconds(0.3f);
  const float half = line->gameObject().GetComponent<engine::RectTransform>()->sizeDelta().y;
  EXPECT_GT(half, 5);
  EXPECT_LT(half, 25);
  engine.RunSeconds(0.4f);
  // After 0.7 s in all the line has reached its final size and no longer grows.
  EXPECT_EQ(line->gameObject().GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(300, 30));
}

TEST_F(TallyList, TheSampleKeyWorksOnlyInDevelopmentMode) {
  // Development mode is still off, so the key must add nothing; the same press after the flag is
  // set adds one line.
  PressFive();
  EXPECT_EQ(tally->textParent->childCount(), 0);
  global->developmentMode = true;
  PressFive();
  EXPECT_EQ(tally->textParent->childCount(), 1);
}

TEST_F(TallyList, TheFourteenthLineScrollsTheListUp) {
  global->developmentMode = true;
  for (int i = 0; i < 13; ++i) PressFive();
  // The wait lets every line reach its full height of 30, since the scrolling goes by the room
  // they take: 13 × 30 = 390, which is less than 405.
  engine.RunSeconds(1);
  EXPECT_EQ(layout->padding.top, 0) << "13 lines fit";
  PressFive();
  engine.RunSeconds(1);
  // The overhang becomes a negative padding at the top, which pushes the lines up so that the
  // newest stays in view.
  EXPECT_EQ(layout->padding.top, -15) << "14 × 30 − 405";
}

}  // namespace
