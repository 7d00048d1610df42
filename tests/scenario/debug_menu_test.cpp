// The developer panel in the scene "Game", played through keys and clicks: Ctrl+D shows and
// hides it (only with mod debugging in development mode), its buttons act on the run, and
// walk-through-walls gives every event back its own `passable` when switched off.
#include "battle_scene.h"
#include "dungeon/dungeon_event.h"
#include "platform/core/object_registry.h"
#include "presentation/debug_menu.h"

namespace scenario {
namespace {

using engine::KeyCode;
using Kind = StatusEffect::Type;

class DebugPanel : public BattleScene {
 protected:
  void OpenRun() {
    Open({Character::CharacterName::Dadod, {"Rat"}});
    Singleton::Instance->modDebugging = true;
    Singleton::Instance->developmentMode = true;
    panel = engine::FindObjectOfType<DebugMenu>();
    ASSERT_NE(panel, nullptr);
  }
  void CtrlD() {
    input.PressKey(KeyCode::LeftControl);
    TapKey(KeyCode::D);
    input.ReleaseKey(KeyCode::LeftControl);
    engine.RunFrames(3);  // the panel's font and layout settle
  }
  /// Clicks the panel's control with that text.
  void ClickControl(const std::string& text) {
    ASSERT_TRUE(panel->controls.contains(text)) << text << " is not on the panel";
    const engine::Rect at = panel->controls.at(text);
    input.PressPointer(at.center());
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(2);
  }

  DebugMenu* panel = nullptr;
};

TEST_F(DebugPanel, CtrlDShowsItOnlyWithModDebuggingInDevelopmentMode) {
  OpenRun();
  for (const auto& [modDebugging, development] : {std::pair{false, true}, std::pair{true, false}}) {
    Singleton::Instance->modDebugging = modDebugging;
    Singleton::Instance->developmentMode = development;
    CtrlD();
    EXPECT_FALSE(panel->visible);
    EXPECT_TRUE(panel->controls.empty()) << "nothing drawn";
  }
  Singleton::Instance->modDebugging = true;
  Singleton::Instance->developmentMode = true;
  CtrlD();
  EXPECT_TRUE(panel->visible);
  const int gold = run->goldAmount;
  ClickControl("Gold +20");
  EXPECT_EQ(run->goldAmount, gold + 20);
  CtrlD();
  EXPECT_FALSE(panel->visible);
}

TEST_F(DebugPanel, ClearingThePetsLeavesTheHerosStatusesClearingBothTakesThem) {
  OpenRun();
  StartBattle();
  hero->stats->AddStatusEffect(Kind::poison, 3, Item2::Effect::MathematicalType::summative);
  CtrlD();
  ClickControl("Pets");
  EXPECT_EQ(hero->stats->GetStatusEffectValue(Kind::poison), 3);
  ClickControl("Hero and pets");
  engine.RunFrames(1);
  EXPECT_LE(hero->stats->GetStatusEffectValue(Kind::poison), 0) << "no poison left";
}

TEST_F(DebugPanel, WalkingThroughWallsGivesEachEventItsOwnPassableBack) {
  OpenRun();
  ASSERT_GE(DungeonEvent::dungeonEvents.size(), 2u);
  std::vector<std::pair<engine::Ref<DungeonEvent>, bool>> before;
  for (size_t i = 0; i < DungeonEvent::dungeonEvents.size(); ++i) {
    DungeonEvent* event = DungeonEvent::dungeonEvents[i];
    event->passable = i % 2 == 0;
    before.emplace_back(event, event->passable);
  }
  CtrlD();
  ClickControl("Walk through walls");
  EXPECT_TRUE(panel->walkThroughWalls);
  for (const auto& [event, passable] : before) EXPECT_TRUE(event->passable);
  ClickControl("Walk through walls");
  for (const auto& [event, passable] : before) EXPECT_EQ(event->passable, passable);
}

}  // namespace
}  // namespace scenario
