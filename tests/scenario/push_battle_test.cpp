// A push in battle, played through the mouse: the bumper may move in combat, and moving it uses
// it; its use pushes the nearest item on its right one square on. The first push glides the
// crate onto a free square, the second meets the bag's edge behind the wall and collides.
#include "battle_scene.h"
#include "practice_items.h"

namespace scenario {
namespace {

class PushBattle : public BattleScene {
 protected:
  PushBattle() {
    Item2* bumper = PracticeBumper("Practice Bumper", Item2::Area::board);
    Record(bumper->gameObject(), journal, {Trigger::onUse, Trigger::onMoveCollide});
    for (const char* name : {"Practice Crate", "Practice Wall"}) {
      Item2* block = PracticeItem(name, Item2::Effect::Type::Block, 1, Item2::Effect::Target::player, {150, 110, 70, 255});
      Record(block->gameObject(), journal, {Trigger::onMovePast, Trigger::onMoveSuccess, Trigger::onMoveFinish});
    }
  }


  std::vector<std::string> journal;
};

TEST_F(PushBattle, MovingTheBumperPushesItsRightNeighbourWhichGlidesOrCollides) {
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Practice Bumper", "Practice Crate", "Practice Wall"});
  ItemMovement* bumper = Item("Practice Bumper");
  ItemMovement* crate = Item("Practice Crate");
  ItemMovement* wall = Item("Practice Wall");
  ASSERT_TRUE(bumper && crate && wall);
  // The bag is three by three, x from -1 to 1 and y from 1 to 3; the top row holds all three.
  DragAndDrop(At(*crate), {0, 2});
  ASSERT_EQ(At(*crate), (Vector2{0, 2}));
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));

  journal.clear();
  DragAndDrop(At(*bumper), {-1, 2});
  EXPECT_EQ(At(*crate), (Vector2{1, 2}));
  EXPECT_TRUE(crate->inGrid);
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Practice Bumper", Trigger::onUse),
                                               Entry("Practice Crate", Trigger::onMovePast),
                                               Entry("Practice Crate", Trigger::onMoveSuccess),
                                               Entry("Practice Crate", Trigger::onMoveFinish)}));

  engine.RunSeconds(0.5f);  // the end of the bumper's drop settles before the next drag
  journal.clear();
  DragAndDrop(At(*bumper), {-1, 3});
  EXPECT_EQ(At(*wall), (Vector2{1, 3})) << "the bag ends behind the wall";
  EXPECT_TRUE(wall->inGrid);
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Practice Bumper", Trigger::onUse),
                                               Entry("Practice Bumper", Trigger::onMoveCollide),
                                               Entry("Practice Wall", Trigger::onMoveFinish)}));
  EXPECT_EQ(hero->AP, hero->APperTurn - 2);
}

}  // namespace
}  // namespace scenario
