// Dadod against a rat and a pickpocket, played with a game pad alone: the stick jumps the cursor
// between the bag's squares and items and out to the enemies, A picks an item up and drops it,
// the triggers turn a carried item and, in battle, choose the target, the hint bar tells at
// every place what the buttons do, the battle buttons are pressed and the battle is won. A picture of the hint bar with its button pictures is kept as
// artifacts/hints.png.
#include "combat/enemy_action_preview.h"
#include "core/singleton.h"
#include "pad_scene.h"
#include "platform/render/render_system.h"
#include "platform/ui/image.h"

namespace scenario {
namespace {

TEST_F(PadBattle, TheStickReachesItemsSquaresAndEnemiesTheHintsFollowAndTheBattleIsWon) {
  Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}});
  input.ConnectPad(engine::GamepadKind::XInput);
  Tap(Pad::South);
  ASSERT_EQ(cursor()->controlStyle, DigitalCursor::ControlStyle::controller);
  EXPECT_EQ(Singleton::Instance->chosenControllerIcons, 1) << "an XInput pad";

  // Into the bag: over an item the hints offer to pick it up and to look at it.
  ItemMovement* buckler = Item("Oak Buckler");
  ASSERT_TRUE(StepTo({0, 1}, buckler->gameObject()) || StepTo({1, 0}, buckler->gameObject()));
  EXPECT_EQ(Hints(), (Rows{"x cpExamine", "a cpPick Up"}));

  // A picks the buckler up, the stick carries it down to the empty bottom row, A drops it.
  Tap(Pad::South);
  ASSERT_EQ(run->draggingItem.get(), &buckler->gameObject());
  EXPECT_EQ(Hints(), (Rows{"lt+rt cpRotate", "b cpDrop", "x cpExamine", "a cpPlace"}));
  const float upright = buckler->transform().rotationZ();
  Pull(true);
  EXPECT_NEAR(std::remainder(buckler->transform().rotationZ() - upright, 360.0f), -90, 0.01f) << "the right trigger turns it";
  engine.RunSeconds(0.25f);  // an item turns at most every 0.2 s
  Pull(false);
  EXPECT_NEAR(std::remainder(buckler->transform().rotationZ() - upright, 360.0f), 0, 0.01f) << "the left one turns it back";
  Step({0, -1});
  Step({0, -1});
  Tap(Pad::South);
  SettleAction();
  EXPECT_FALSE(run->draggingItem);
  EXPECT_TRUE(buckler->inGrid);
  EXPECT_EQ(At(*buckler), (Vector2{0, 1}));

  // The hero walks into the fight; with two enemies alive the triggers choose among them.
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  ItemMovement* cleaver = Item("Rusty Cleaver");
  // The walk was the mouse's; the pad takes over again, its cursor just below the cleaver.
  Tap(Pad::South);
  cursor()->currentPosition = At(*cleaver) - Vector2{0, 1.5f};
  cursor()->transform().SetPosition({cursor()->currentPosition.x, cursor()->currentPosition.y, 0});
  ASSERT_TRUE(StepTo({0, 1}, cleaver->gameObject()) || StepTo({-1, 0}, cleaver->gameObject()));
  EXPECT_EQ(Hints(), (Rows{"lt+rt cpSelect Enemy", "x cpExamine", "a cpUse"}));

  // A picture of the bar: its rows show the pad's button pictures, not names.
  engine::TexturePtr shot = engine::RenderSystem::current().CaptureFrame();
  ASSERT_TRUE(shot);
  for (const auto& row : ContextControlsDisplay::main->savedControls) {
    for (const engine::Image* picture : row.contextControl->gameObject().GetComponentsInChildren<engine::Image>()) {
      ASSERT_TRUE(picture->sprite) << row.text;
    }
  }
  (void)KeepPicture(*shot, "hints.png");

  // Out of the bag: along its bottom row to the right, then down past the enemy's status, the
  // stick reaches an enemy's intention, then the enemy the hero's attacks go to.
  ASSERT_TRUE(run->targetedEnemy);
  const Enemy& target = *run->targetedEnemy;
  ASSERT_TRUE(StepTo({0, -1}, *GridSquareAt({-1, 1})));
  const auto onAnIntention = [&] {
    const engine::Transform* at = cursor()->gameWorldDestinationTransform.get();
    return at && at->gameObject().GetComponent<EnemyActionPreview>();
  };
  for (int step = 0; step < 8 && !onAnIntention(); ++step) Step(OnTheBag() ? Vector2{1, 0} : Vector2{0, -1});
  ASSERT_TRUE(cursor()->gameWorldDestinationTransform);
  EXPECT_TRUE(cursor()->gameWorldDestinationTransform->gameObject().GetComponent<EnemyActionPreview>());
  // The enemy stands where its fight set it: to the right or below its intention.
  ASSERT_TRUE(StepTo({1, 0}, target.gameObject(), 3) || StepTo({0, -1}, target.gameObject(), 3));
  EXPECT_EQ(Hints(), (Rows{"lt+rt cpSelect Enemy"})) << "nothing to press on an enemy but the choice of target";

  // The triggers choose the target: the right one the next enemy to the right (wrapping round
  // to the leftmost), the left one back. Nothing in the bag turns meanwhile.
  ASSERT_EQ(enemies().size(), 2u);
  const Enemy* other = enemies()[0].get() == &target ? enemies()[1].get() : enemies()[0].get();
  const float stoneTurn = Item("Skipping Stone")->transform().rotationZ();
  Pull(true);
  EXPECT_EQ(run->targetedEnemy.get(), other);
  Pull(false);
  EXPECT_EQ(run->targetedEnemy.get(), &target);
  Pull(false);
  EXPECT_EQ(run->targetedEnemy.get(), other) << "round the line's end";
  EXPECT_EQ(Item("Skipping Stone")->transform().rotationZ(), stoneTurn);

  // The skipping stone may move in battle, and moving it throws it at the target: A picks it up,
  // the stick carries it a square up (where the buckler was) or back down, A lets it go. Y ends
  // the turn.
  ItemMovement* stone = Item("Skipping Stone");
  for (int turn = 1; turn <= 10 && !Won(); ++turn) {
    while (hero->AP > 0 && !Won()) {
      for (int n = 0; n < 10 && !OnTheBag(); ++n) Step({-0.7f, 0.7f});
      ASSERT_TRUE(WalkOnTheBag(At(*stone)));
      EXPECT_EQ(Hints().back(), "a cpPick Up") << "the stone may move in battle";
      const int health = EnemyHealth();
      Tap(Pad::South);
      ASSERT_EQ(run->draggingItem.get(), &stone->gameObject());
      Step({0, At(*stone).y == 2 ? 1.0f : -1.0f});  // the square the buckler left, and back

      Tap(Pad::South);
      ASSERT_TRUE(SettleAction());
      engine.RunSeconds(1);  // the stone lands
      ASSERT_LT(EnemyHealth(), health);
    }
    if (Won()) break;
    Tap(Pad::North);
    ASSERT_TRUE(engine.RunUntil([&] { return Won() || (flow->battlePhase == Phase::playerTurn && flow->turnNumber == turn + 1); }, 60));
  }
  EXPECT_TRUE(Won());
  EXPECT_FALSE(Lost());
}

}  // namespace
}  // namespace scenario
