// Vaduzur's cramming on a bag of 5 by 3: pistons and bouncers shove the chains lined up against
// their sides one cell along, the nearest first, and what leaves the bag is set aside.
#include "heroes/special_item_cram.h"
#include "heroes/vaduzur.h"
#include "platform/core/transform.h"
#include "tests/backpack/bag_fixture.h"

namespace {

using Area = Item2::Area;
using engine::Vector2;

class VaduzurTest : public BagTest {
 protected:
  VaduzurTest() { vaduzur = engine::GameObject::Create("Vaduzur")->AddComponent<Vaduzur>(); }

  SpecialItemCram* Cram(int x, int y, SpecialItemCram::Type type, std::vector<Area> areas = {}, float rotation = 0) {
    Item2* item = Put("Cram", x, y, {Item2::ItemType::Gear});
    item->transform().SetRotationZ(rotation);
    auto* cram = item->gameObject().AddComponent<SpecialItemCram>();
    cram->item = item;
    cram->type = type;
    cram->areas = std::move(areas);
    return cram;
  }

  /// The cell an item's centre lies on.
  static Vector2 Cell(const Item2& item) {
    const engine::Vector3 at = item.transform().position();
    return {at.x - 0.5f, at.y - 0.5f};
  }

  /// Uses the cram; the items' move triggers wait in the queue, where their order is read.
  std::vector<std::string> Use(SpecialItemCram& cram) {
    flow->isCheckingEffects = true;
    cram.UseSpecialEffect(*player->stats);  // the cram acts on the bag, not on its target
    std::vector<std::string> moved;
    for (const auto& consideration : flow->queuedConsiderations) {
      if (consideration.trigger != Item2::Trigger::ActionTrigger::onMoveFinish) continue;
      for (const auto& item : consideration.items) moved.push_back(item ? item->gameObject().name : "gone");
    }
    flow->queuedConsiderations.clear();
    flow->isCheckingEffects = false;
    return moved;
  }

  Vaduzur* vaduzur = nullptr;
};

TEST_F(VaduzurTest, APistonShovesARowOfThreeAndTheLastFallsOffTheBag) {
  SpecialItemCram* piston = Cram(1, 1, SpecialItemCram::Type::piston, {Area::right});
  Item2* a = Put("A", 2, 1);
  Item2* b = Put("B", 3, 1);
  Item2* c = Put("C", 4, 1);
  EXPECT_EQ(Use(*piston), (std::vector<std::string>{"A", "B", "C"})) << "the nearest first, then outwards";
  EXPECT_EQ(Cell(*a), (Vector2{3, 1}));
  EXPECT_EQ(Cell(*b), (Vector2{4, 1}));
  EXPECT_FALSE(c->gameObject().activeSelf()) << "pushed beyond the bag";
  EXPECT_FALSE(c->itemMovement->inGrid);
  EXPECT_EQ(Cell(*piston->item), (Vector2{1, 1})) << "the piston stays";
}

TEST_F(VaduzurTest, AChainFollowsBranchesAndNothingHappensWithoutAFirstItem) {
  SpecialItemCram* piston = Cram(0, 1, SpecialItemCram::Type::piston, {Area::right});
  EXPECT_TRUE(Use(*piston).empty()) << "no item against the side";
  Item2* tall = Put("Tall", 1, 1, {Item2::ItemType::Weapon}, 1, 2);  // cells (1, 1) and (1, 2)
  Item2* low = Put("Low", 2, 1);
  Item2* high = Put("High", 2, 2);
  Item2* behind = Put("Behind", 3, 2);
  EXPECT_EQ(Use(*piston), (std::vector<std::string>{"Tall", "Low", "High", "Behind"}));
  EXPECT_EQ(Cell(*low), (Vector2{3, 1}));
  EXPECT_EQ(Cell(*high), (Vector2{3, 2}));
  EXPECT_EQ(Cell(*behind), (Vector2{4, 2}));
  EXPECT_EQ(tall->transform().position().x, 2.5f);
}

TEST_F(VaduzurTest, ABouncerShovesItsFourSidesTopLeftRightBottom) {
  SpecialItemCram* bouncer = Cram(2, 1, SpecialItemCram::Type::bouncer);
  Item2* top = Put("Top", 2, 2);
  Item2* left = Put("Left", 1, 1);
  Item2* right = Put("Right", 3, 1);
  Item2* bottom = Put("Bottom", 2, 0);
  EXPECT_EQ(Use(*bouncer), (std::vector<std::string>{"Top", "Left", "Right", "Bottom"}));
  EXPECT_FALSE(top->gameObject().activeSelf());
  EXPECT_EQ(Cell(*left), (Vector2{0, 1}));
  EXPECT_EQ(Cell(*right), (Vector2{4, 1}));
  EXPECT_FALSE(bottom->gameObject().activeSelf());
}

TEST_F(VaduzurTest, AnOverridePushesItsWayFromTheListedSideAndARotatedPistonPushesFromItsTurnedSide) {
  SpecialItemCram* piston = Cram(1, 0, SpecialItemCram::Type::piston, {Area::top});
  piston->directionalOverride = Area::right;
  piston->overrideDirection = true;
  Item2* above = Put("Above", 1, 1);
  Item2* next = Put("Next", 2, 1);
  Item2* beside = Put("Beside", 2, 0);  // on the piston's right: not on the listed side
  EXPECT_EQ(Use(*piston), (std::vector<std::string>{"Above", "Next"}));
  EXPECT_EQ(Cell(*above), (Vector2{2, 1}));
  EXPECT_EQ(Cell(*next), (Vector2{3, 1}));
  EXPECT_EQ(Cell(*beside), (Vector2{2, 0}));

  // A quarter turn counter-clockwise: its right side faces up.
  SpecialItemCram* turned = Cram(4, 0, SpecialItemCram::Type::piston, {Area::rightRotational}, 90);
  Item2* up = Put("Up", 4, 1);
  EXPECT_EQ(Use(*turned), (std::vector<std::string>{"Up"}));
  EXPECT_EQ(Cell(*up), (Vector2{4, 2}));
}

}  // namespace
