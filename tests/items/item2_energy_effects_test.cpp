// Energy effects on the energy balls: which balls an effect reaches, the energy changes with
// their rounding, slides and turns; and the balls' own order, ending and forced steps.
#include "effects_fixture.h"
#include "heroes/energy_ball.h"
#include "heroes/ve8_manager.h"

namespace {

// Each test puts balls and items on a bag of four by two cells and runs a single energy effect
// straight on an item, without the effect queue. The circuit component sits on the run object.
class EnergyEffectsTest : public EffectsTest {
 protected:
  using Energy = Item2::EnergyEffect;

  EnergyEffectsTest() {
    circuit = run->AddComponent<VE8Manager>();
    MakeBag(4, 2);
  }

  // The default energy of 3 is the starting number in most of the sums below. The ball enters the
  // static list of balls by itself, so the tests don't register it.
  EnergyBall* Ball(engine::Vector2 at, int energy = 3) {
    auto* ball = engine::GameObject::Create("Ball")->AddComponent<EnergyBall>();
    ball->transform().SetPosition({at.x, at.y, 0});
    ball->energyValue = energy;
    return ball;
  }

  Item2* Component(engine::Vector2 at) {
    Item2* item = MakeItem({.name = "Component", .position = at});
    return item;
  }

  static std::shared_ptr<Energy> Change(float num2, Energy::Value value = Energy::Value::standard) {
    auto energy = std::make_shared<Energy>();
    energy->effect = Energy::Effect::changeEnergy;
    energy->num2 = num2;
    energy->value = value;
    // Rotation is switched off so that a test of the energy sees no turn along with it.
    energy->applyRotation = false;
    return energy;
  }

  void Apply(Item2& item, std::shared_ptr<Energy> energy) {
    // The flag is raised by hand, as no queue does it here, and the effect's routine has to lower
    // it by its end. Each test that uses Apply checks that as well.
    flow->isWaitingForItemRoutine = true;
    Run(item.ApplyEnergyEffect(std::move(energy)));
    EXPECT_FALSE(flow->isWaitingForItemRoutine);
  }

  VE8Manager* circuit = nullptr;
};

// The change is rounded before it is added: 2.5 becomes 2 and gives 3 + 2 = 5, 3.5 becomes 4 and
// gives 7, -1.5 becomes -2 and gives 1. Rounding the sum instead would turn 5.5 into 6.
TEST_F(EnergyEffectsTest, AFixedChangeRoundsHalfToEven) {
  struct Case {
    float num2;
    int expected;
  };
  for (const Case& c : {Case{2.5f, 5}, Case{3.5f, 7}, Case{-1.5f, 1}}) {
    SCOPED_TRACE(c.num2);
    EnergyBall* ball = Ball({0.5f, 0.5f});
    Apply(*Component({0.5f, 0.5f}), Change(c.num2));
    EXPECT_EQ(ball->energyValue, c.expected);
    // Removed at once, because the oldest living ball is the current one and would otherwise
    // receive the next case's change.
    engine::DestroyImmediate(&ball->gameObject());
  }
}

TEST_F(EnergyEffectsTest, ABallDrivenBelowZeroDissipatesAndGoesOnceTheQueueIsIdle) {
  // A Ref turns false once its object is destroyed, so the ball's end can be checked without
  // touching freed memory.
  const engine::Ref<EnergyBall> ball(Ball({0.5f, 0.5f}, 1));
  Apply(*Component({0.5f, 0.5f}), Change(-2));
  ASSERT_TRUE(ball);
  // 1 - 2 falls below zero. The ball is marked at once but its object lives on for a while, so
  // code that walks the balls has to skip those marked.
  EXPECT_TRUE(ball->isDestroying);
  EXPECT_EQ(EnergyBall::GetCurrentEnergyBall(), nullptr) << "an ending ball no longer counts";
  engine.RunSeconds(0.6f);
  EXPECT_FALSE(ball);
}

// The ball is three cells from the owner. With the flag off it keeps its 3; with it on the same
// effect reaches it and makes 3 + 2 = 5.
TEST_F(EnergyEffectsTest, TheTriggerBallCountsOnlyOnTheOwnersCellUnlessForeignBallsWork) {
  EnergyBall* ball = Ball({3.5f, 0.5f});
  Item2* owner = Component({0.5f, 0.5f});
  auto energy = Change(2);
  energy->worksWithForeignCurrentEnergyBall = false;
  Apply(*owner, energy);
  EXPECT_EQ(ball->energyValue, 3);
  energy->worksWithForeignCurrentEnergyBall = true;
  Apply(*owner, energy);
  EXPECT_EQ(ball->energyValue, 5);
}

// The three steps build on one another: the ball goes from 3 to 7, then to 2, then to 3.
TEST_F(EnergyEffectsTest, ChargesAndActionPointsFeedTheEnergy) {
  EnergyBall* ball = Ball({0.5f, 0.5f});
  Item2* owner = Component({0.5f, 0.5f});
  owner->currentCharges = 3;
  // Three charges times 1.5 make 4.5, rounded to 4 and added. The charges are used up by this.
  Apply(*owner, Change(1.5f, Energy::Value::currentItem2Charges));
  EXPECT_EQ(ball->energyValue, 3 + 4) << "4.5 rounds to 4";
  EXPECT_EQ(owner->currentCharges, 0);

  player->AP = 3;
  // Action points set the energy instead of adding to it: 3 * 0.5 = 1.5 becomes 2 and the earlier
  // 7 is lost.
  Apply(*owner, Change(0.5f, Energy::Value::currentAP));
  EXPECT_EQ(ball->energyValue, 2) << "replaced by 1.5 rounded up";

  Apply(*owner, Change(0.5f, Energy::Value::triggerEnergyValue));
  EXPECT_EQ(ball->energyValue, 3) << "the current ball's own 2, halved and rounded up, added";
}

// The template holds 9 but the new ball has 2, so it starts from zero and gets just the effect's
// amount.
TEST_F(EnergyEffectsTest, NewEnergyComesFromTheCircuitsTemplateAtTheOwnerWithNoEnergyOfItsOwn) {
  engine::GameObject* ballTemplate = engine::Templates::Create("TestEnergyBall");
  ballTemplate->AddComponent<EnergyBall>()->energyValue = 9;
  circuit->ve8energyFlowPrefabBackup = ballTemplate;
  Item2* owner = Component({2.5f, 1.5f});
  auto energy = Change(2);
  energy->energiesToEffect = Energy::EnergiesToEffect::newEnergy;
  Apply(*owner, energy);
  // A single entry in the list shows that the template itself is not counted among the living
  // balls.
  ASSERT_EQ(EnergyBall::energyBalls.size(), 1u);
  EnergyBall* made = EnergyBall::energyBalls.front();
  EXPECT_EQ(made->energyValue, 2);
  EXPECT_NEAR(made->transform().position().x, 2.5f, 1e-4f);
  EXPECT_NEAR(made->transform().position().z, -0.01f, 1e-4f);
}

// The turn is 90, the owner stands at 180 and the ball at 45. Global sets 90 outright, and local
// to the owner gives 180 + 90 = 270. For the entrance direction the angle is measured from up:
// left is 90 and gives 180, right is -90 and gives 0. In the relative row the ball stays at 45.
TEST_F(EnergyEffectsTest, TurnsFollowTheMovementType) {
  struct Case {
    Energy::MovementType type;
    engine::Vector2 entrance;
    float expected;
  };
  Item2* owner = Component({0.5f, 0.5f});
  owner->transform().SetRotationZ(180);
  for (const Case& c : {Case{Energy::MovementType::global, {0, 1}, 90}, Case{Energy::MovementType::localToThisRotation, {0, 1}, 270},
                        Case{Energy::MovementType::localToEntranceDirection, {-1, 0}, 180},
                        Case{Energy::MovementType::localToEntranceDirection, {1, 0}, 0},
                        Case{Energy::MovementType::relative, {0, 1}, 45}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EnergyBall* ball = Ball({0.5f, 0.5f});
    ball->transform().SetRotationZ(45);
    // The direction is static and shared by all balls, so each case sets it anew before the effect
    // runs.
    EnergyBall::publicCurrentDirection = c.entrance;
    auto energy = std::make_shared<Energy>();
    energy->movementType = c.type;
    energy->rotationAmount = 90;
    Apply(*owner, energy);
    EXPECT_NEAR(ball->transform().rotationZ(), c.expected, 1e-3f);
    engine::DestroyImmediate(&ball->gameObject());
  }
}

// Three slides act on one ball in turn. A nearer item replaces the waiting step instead of adding
// a second one and becomes the item that steers; a farther one after it changes nothing.
TEST_F(EnergyEffectsTest, SlidesAskForOneForcedStepAndTheNearerItemSteers) {
  EnergyBall* ball = Ball({0.5f, 0.5f});
  // The owner lies 2.7 to the right and 0.2 up. The larger part wins, so the direction is (1, 0),
  // and the amount of 2 makes the step (2, 0).
  Item2* far = Component({3.2f, 0.7f});
  auto slide = std::make_shared<Energy>();
  slide->applyRotation = false;
  slide->specialMovementToApply = Energy::SpecialMovementToApply::slide;
  slide->specialMovementType = Energy::MovementType::relative;
  slide->specialMovementAmount = {{2, 2}};
  Apply(*far, slide);
  EXPECT_EQ(ball->specialMovementsToPerform, (std::vector<engine::Vector2>{{2, 0}})) << "towards the owner, along x only";

  // This item is one cell from the ball, closer than the first, so its slide takes over: the
  // entrance direction (0, -1) times 2.
  Item2* near = Component({0.5f, 1.5f});
  slide->specialMovementType = Energy::MovementType::localToEntranceDirection;
  EnergyBall::publicCurrentDirection = {0, -1};
  Apply(*near, slide);
  EXPECT_EQ(ball->specialMovementsToPerform, (std::vector<engine::Vector2>{{0, -2}}));
  EXPECT_EQ(ball->itemEffectingMovements.get(), near);

  slide->specialMovementType = Energy::MovementType::global;
  Apply(*far, slide);
  EXPECT_EQ(ball->itemEffectingMovements.get(), near) << "a farther item does not take over";
}

// The slide (1, 0) is given in the owner's own frame. With the owner turned by 90 it points along
// (0, 1) in the bag.
TEST_F(EnergyEffectsTest, ASlideLocalToTheOwnerTurnsWithIt) {
  EnergyBall* ball = Ball({0.5f, 0.5f});
  Item2* owner = Component({0.5f, 0.5f});
  owner->transform().SetRotationZ(90);
  auto slide = std::make_shared<Energy>();
  slide->applyRotation = false;
  slide->specialMovementToApply = Energy::SpecialMovementToApply::slide;
  slide->specialMovementType = Energy::MovementType::localToThisRotation;
  slide->specialMovementAmount = {{1, 0}};
  Apply(*owner, slide);
  ASSERT_EQ(ball->specialMovementsToPerform.size(), 1u);
  EXPECT_EQ(ball->specialMovementsToPerform.front(), (engine::Vector2{0, 1}));
}

// New balls go to the front of the list, so the current ball is found from the back. Ending it
// hands that role to the next oldest at once, before the ended one has left the list.
TEST_F(EnergyEffectsTest, TheCurrentBallIsTheOldestLivingOneAndNumbersRestartWhenNoneIsLeft) {
  EnergyBall* first = Ball({0.5f, 0.5f});
  EnergyBall* second = Ball({0.5f, 0.5f});
  EXPECT_EQ(EnergyBall::energyBalls, (std::vector<EnergyBall*>{second, first})) << "newest first";
  EXPECT_EQ(EnergyBall::GetCurrentEnergyBall(), first);
  first->DestroyEnergy();
  EXPECT_EQ(EnergyBall::GetCurrentEnergyBall(), second);
  EnergyBall::EndAllEnergyBalls();
  engine.RunSeconds(0.6f);
  EXPECT_TRUE(EnergyBall::energyBalls.empty());
  // The numbering returns to 0 after the last ball is gone, so the next ball starts a new count.
  EXPECT_EQ(circuit->energyBallNum, 0);
}

}  // namespace
