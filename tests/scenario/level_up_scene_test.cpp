// The level-up after a won battle in the scene "Game", played through the mouse: the after-battle
// button's press starts it, the new squares are offered around the bag, three clicks choose them,
// a fourth is refused, the map and the after-battle button say why they wait, and the Finish
// button ends the level-up, the chosen squares joining the bag and the after-battle button going
// on to the rewards; an item then dropped on a new square lies there.
#include "backpack/grid_extension.h"
#include "backpack/level_up_manager.h"
#include "battle_scene.h"
#include "core/langauge_manager.h"

namespace scenario {
namespace {

TEST_F(BattleScene, TheLevelUpsNewSquaresAreChosenAroundTheBagAndItsFinishButtonEndsIt) {
  ASSERT_NO_FATAL_FAILURE(WinAFightWorthALevelUp());
  const size_t squares = GridSquare::allGrids.size();

  ClickButton(*run->afterBattleButton);
  LevelUpManager& levelUp = *LevelUpManager::main;
  ASSERT_TRUE(levelUp.levelingUp);
  engine.RunSeconds(1);
  ASSERT_TRUE(levelUp.button && levelUp.button->activeInHierarchy()) << "the Finish button";
  // The map and the after-battle button wait for the squares, and say why.
  const std::string refusal = LangaugeManager::main->GetTextByKey("gm42b");
  ASSERT_TRUE(run->mapButton->activeInHierarchy());
  for (engine::GameObject* button : {run->mapButton.get(), run->afterBattleButton.get()}) {
    if (!button->activeInHierarchy()) continue;
    const size_t shown = run->popUps.size();
    ClickButton(*button);
    ASSERT_EQ(run->popUps.size(), shown + 1) << button->name;
    EXPECT_EQ(run->popUps.back(), refusal) << button->name;
    EXPECT_TRUE(levelUp.levelingUp);
    EXPECT_EQ(run->viewingTop, GameManager::ViewingTop::inventory) << button->name;
  }
  const int granted = levelUp.numberToUnlock;
  ASSERT_GT(granted, 0);
  ASSERT_FALSE(GridExtension::gridExtensions.empty()) << "squares offered around the bag";
  const auto offered = [] {
    std::vector<GridExtension*> free;
    for (GridExtension* candidate : GridExtension::gridExtensions) {
      if (!candidate->selected && candidate->gameObject().activeInHierarchy()) free.push_back(candidate);
    }
    return free;
  };
  for (int pick = 0; pick < granted; ++pick) {
    ASSERT_FALSE(offered().empty());
    GridExtension& candidate = *offered().front();
    Press(candidate.transform().position());
    Release();
    EXPECT_TRUE(candidate.selected);
  }
  EXPECT_EQ(levelUp.numberToUnlock, 0);
  if (!offered().empty()) {
    GridExtension& extra = *offered().front();
    Press(extra.transform().position());
    Release();
    EXPECT_FALSE(extra.selected) << "no square left to choose";
  }

  const std::vector<GridSquare*> before(GridSquare::allGrids.begin(), GridSquare::allGrids.end());
  ClickButton(*levelUp.button);
  EXPECT_FALSE(levelUp.levelingUp);
  EXPECT_FALSE(levelUp.button->activeInHierarchy());
  engine.RunSeconds(1);
  EXPECT_EQ(GridSquare::allGrids.size(), squares + size_t(granted)) << "the chosen squares joined the bag";
  const int gold = run->goldAmount;
  ClickButton(*run->afterBattleButton);
  EXPECT_GT(run->goldAmount, gold) << "the rewards follow";
  // The bag slid back to its place after the choice: an item dropped on a new square lies there.
  ItemMovement& hammer = *Item("Practice Hammer");
  for (GridSquare* square : std::vector(GridSquare::allGrids)) {
    if (std::ranges::find(before, square) != before.end()) continue;
    const Vector2 at = square->transform().position();
    DragAndDrop(At(hammer), at);
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(hammer.inGrid) << "on the new square at " << at.x << ", " << at.y;
    EXPECT_EQ(At(hammer), at);
  }
}

}  // namespace
}  // namespace scenario
