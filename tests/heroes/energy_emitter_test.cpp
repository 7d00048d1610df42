// The energy circuit's emitters acting on the balls that pass them: turns, splits, repeats,
// charges, toggles and heat, each read from the balls they leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/game_flow_manager.h"
#include "core/pixel_art_sprites.h"
#include "heroes/energy_ball.h"
#include "heroes/energy_emitter.h"
#include "heroes/ve8_manager.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/numbers.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/text_label.h"
#include "presentation/presentation_install.h"
#include "presentation/sound_manager.h"
#include "tests/support/sounds_heard.h"

namespace {

using engine::Vector2;
using Type = EnergyEmitter::Type;
using Trigger = Item2::Trigger::ActionTrigger;

// World directions with y pointing up. The tests compare against these exact values, so directions
// read back from a transform have to be rounded first.
constexpr Vector2 kUp{0, 1};
constexpr Vector2 kDown{0, -1};
constexpr Vector2 kLeft{-1, 0};
constexpr Vector2 kRight{1, 0};

/// The rotation of a ball travelling that way (its up axis).
float RotationFor(Vector2 direction) {
  // Angles are in degrees, counter-clockwise from up. Anything that is not left, down or right
  // gets 0, the same as up.
  if (direction == kLeft) return 90;
  if (direction == kDown) return 180;
  if (direction == kRight) return -90;
  return 0;
}

std::string Name(Vector2 v) {
  return "(" + std::to_string(int(v.x)) + ", " + std::to_string(int(v.y)) + ")";
}

// What one surviving ball looks like to a test: where it is heading and how much energy it has.
// The defaulted comparison lets whole lists be checked with EXPECT_EQ.
struct Outcome {
  Vector2 direction;
  int energy;
  bool operator==(const Outcome&) const = default;
};

// Lets a failed comparison print its balls readably, such as "(0, -1) x3".
std::ostream& operator<<(std::ostream& out, const Outcome& o) { return out << Name(o.direction) << " x" << o.energy; }

// Builds the least an emitter needs: the flow manager that queues triggers, the sounds, the
// circuit and a ball template. Tests call Action directly rather than letting a ball travel, then
// read the result from the static list EnergyBall::energyBalls, which each new ball joins by
// itself.
class EnergyEmitterTest : public ::testing::Test {
 protected:
  EnergyEmitterTest() {
    flow = engine::GameObject::Create("GameFlowManager")->AddComponent<GameFlowManager>();
    sounds = &SoundsHeard::On(presentation::InstallSoundManager());
    circuit = engine::GameObject::Create("VE8Manager")->AddComponent<VE8Manager>();
    engine::GameObject* ball = engine::Templates::Create("TestEnergyBall");
    ball->AddComponent<EnergyBall>();
    circuit->ve8energyFlowPrefabBackup = ball;
  }
  // The list is static and outlives the engine; stale entries would show up as balls in the next
  // test.
  ~EnergyEmitterTest() override { EnergyBall::energyBalls.clear(); }

  // Type and maximum heat are set before the frame runs, so whatever the emitter prepares in its
  // first frame starts from them.
  EnergyEmitter* Emitter(Type type, int maxHeat = 10) {
    engine::GameObject* go = engine::GameObject::Create("Component");
    go->AddComponent<Item2>();
    auto* emitter = go->AddComponent<EnergyEmitter>();
    emitter->type = type;
    emitter->maxHeat = maxHeat;
    engine.RunFrames(1);
    return emitter;
  }

  EnergyBall* Ball(Vector2 travelling, int energy) {
    // The rotation alone carries the ball's direction, which is why Living reads it back from the
    // up axis.
    engine::GameObject* go = engine::Instantiate(*circuit->ve8energyFlowPrefabBackup, {0, 0, 0}, RotationFor(travelling));
    auto* ball = go->GetComponent<EnergyBall>();
    ball->energyValue = energy;
    return ball;
  }

  /// Passes a ball through the emitter and gives the balls still alive afterwards, oldest first.
  std::vector<Outcome> Pass(EnergyEmitter& emitter, Vector2 travelling, int energy) {
    EnergyBall* ball = Ball(travelling, energy);
    // No frame runs between Action and Living, so the result is exactly what Action did and the
    // ball has not moved on.
    emitter.Action(*ball, travelling);
    return Living();
  }

  static std::vector<Outcome> Living() {
    std::vector<Outcome> living;
    // New balls go to the front of the list, so walking it backwards gives the oldest first.
    for (auto it = EnergyBall::energyBalls.rbegin(); it != EnergyBall::energyBalls.rend(); ++it) {
      // A destroyed ball stays in the list for a while and is only marked; without this check it
      // would count as a survivor.
      if ((*it)->isDestroying) continue;
      const engine::Vector3 up = (*it)->transform().up();
      // A quarter turn leaves tiny remainders where 0 is expected, so each part is rounded to a
      // whole number before it is compared.
      living.push_back({{engine::Numbers::RoundHalfEven(up.x), engine::Numbers::RoundHalfEven(up.y)}, (*it)->energyValue});
    }
    return living;
  }

  /// Ends every ball at once, as a firing's end does.
  void Clear() {
    circuit->RemoveAllEnergies();
    engine.RunFrames(1);
  }

  // Counts triggers still waiting. Tests that rely on it set isCheckingEffects first, since the
  // queue is otherwise worked off.
  [[nodiscard]] size_t Queued(Trigger trigger) const {
    return size_t(std::count_if(flow->queuedConsiderations.begin(), flow->queuedConsiderations.end(),
                                [&](const auto& c) { return c.trigger == trigger; }));
  }

  // Declared first, so the engine exists before the constructor body creates objects and is
  // destroyed after the other members.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  GameFlowManager* flow = nullptr;
  SoundsHeard* sounds = nullptr;
  VE8Manager* circuit = nullptr;
};

TEST_F(EnergyEmitterTest, EachTypeTurnsSplitsOrRepeatsTheBall) {
  struct Case {
    const char* what;
    Type type;
    int toggle;
    Vector2 travelling;
    int energy;
    std::vector<Outcome> after;
  };
  // Survivors are listed oldest first, so the order within a splitter's pair matters. A splitter
  // given 3 sends out 2 and 2, one more in all than came in, but given 1 it sends a single ball
  // and not two.
  const std::vector<Case> cases{
      {"rotator turns right to down", Type::rotator, 0, kRight, 3, {{kDown, 3}}},
      {"rotator turns up to left", Type::rotator, 0, kUp, 3, {{kLeft, 3}}},
      {"rotator lets left pass", Type::rotator, 0, kLeft, 3, {{kLeft, 3}}},
      {"rotator lets down pass", Type::rotator, 0, kDown, 3, {{kDown, 3}}},
      {"switcher at 1 turns as a rotator", Type::switcher, 1, kRight, 3, {{kDown, 3}}},
      {"switcher at 0 turns left to down", Type::switcher, 0, kLeft, 3, {{kDown, 3}}},
      {"reverser turns it round", Type::reverser, 0, kUp, 2, {{kDown, 2}}},
      {"splitter: 3 travelling right gives 2 down and 2 right", Type::splitter, 0, kRight, 3, {{kDown, 2}, {kRight, 2}}},
      {"splitter: up gives left and right", Type::splitter, 0, kUp, 4, {{kLeft, 2}, {kRight, 2}}},
      {"splitter: left gives down and left", Type::splitter, 0, kLeft, 2, {{kDown, 1}, {kLeft, 1}}},
      {"splitter: 1 gives one ball of 1 its first way", Type::splitter, 0, kRight, 1, {{kDown, 1}}},
      {"splitter destroys a ball travelling down", Type::splitter, 0, kDown, 3, {}},
      {"repeater: 4 gives four balls of 1", Type::repeater, 0, kLeft, 4, {{kLeft, 1}, {kLeft, 1}, {kLeft, 1}, {kLeft, 1}}},
      {"repeater destroys a ball of 0", Type::repeater, 0, kLeft, 0, {}},
      {"blank does nothing", Type::blank, 0, kUp, 5, {{kUp, 5}}},
  };
  // Each case gets a new emitter, so no heat or charge carries over, and Clear removes the
  // survivors that the next Pass would otherwise report too.
  for (const Case& c : cases) {
    EnergyEmitter* emitter = Emitter(c.type);
    emitter->toggle = c.toggle;
    emitter->acceptableEntraces.clear();  // a switcher's entries follow its state; here every side enters
    EXPECT_EQ(Pass(*emitter, c.travelling, c.energy), c.after) << c.what;
    Clear();
  }
}

TEST_F(EnergyEmitterTest, AnOverheatedRepeaterLetsTheBallPassAndMaxHeatZeroOverheatsAtOnce) {
  EnergyEmitter* hot = Emitter(Type::repeater);
  // Past the default maximum of 10. A working repeater would give four balls of 1; this one leaves
  // the ball of 4 whole.
  hot->currentHeat = 11;
  EXPECT_EQ(Pass(*hot, kUp, 4), (std::vector<Outcome>{{kUp, 4}}));
  Clear();
  // With maxHeat 0 the first pass already takes the heat to 1: past the maximum.
  EnergyEmitter* cold = Emitter(Type::repeater, 0);
  EXPECT_EQ(Pass(*cold, kUp, 4), (std::vector<Outcome>{{kUp, 4}}));
  EXPECT_EQ(cold->currentHeat, 1);
  // Overheated means above the maximum, not at it: 1 is over 0.
  EXPECT_TRUE(cold->IsOverheated());
}

// A heldCharge of -1 means empty. The first ball's 3 is stored and the ball is gone; the second
// sets it off and 2 x 3 = 6 leaves, so the second ball's own 5 plays no part. The charger is not
// rotated, hence up, although neither ball was travelling that way.
TEST_F(EnergyEmitterTest, AChargerAbsorbsTheFirstBallAndAnswersTheSecondWithTwiceItsEnergy) {
  EnergyEmitter* charger = Emitter(Type::charger);
  EXPECT_EQ(Pass(*charger, kRight, 3), std::vector<Outcome>{});
  EXPECT_EQ(charger->heldCharge, 3);
  EXPECT_EQ(Pass(*charger, kLeft, 5), (std::vector<Outcome>{{kUp, 6}})) << "the new ball leaves at the charger's rotation";
  EXPECT_EQ(charger->heldCharge, -1);
  Clear();
  // Charged once more, so that the start of the battle has something to empty.
  EXPECT_EQ(Pass(*charger, kRight, 2), std::vector<Outcome>{});
  circuit->StartCombat();
  EXPECT_EQ(charger->heldCharge, -1) << "a battle start empties it";
}

// The state goes 0, 1, 1, 0, 1 over the passes below: only a ball that is let in flips it, whether
// or not that ball is turned.
TEST_F(EnergyEmitterTest, AToggleFlipsAfterEveryBallEvenOneItDoesNotTurn) {
  engine::GameObject* go = engine::GameObject::Create("Flip Relay");
  go->AddComponent<Item2>();
  auto* toggle = go->AddComponent<EnergyEmitter>();
  toggle->type = Type::toggle;
  toggle->spriteRenderer = go->AddComponent<engine::SpriteRenderer>();
  // The sprite is picked by the toggle state: index 0 for off, 1 for on.
  toggle->sprites = {PixelArtSprites::Get("items/Flip Relay"), PixelArtSprites::Get("items/Flip Relay On")};
  toggle->acceptableEntraces = {kUp, kDown};
  // The first frame adds the entry that belongs to the off state, so kLeft appears after the two
  // fixed entries.
  engine.RunFrames(1);
  // Off, it lets in left-travelling balls; on, right-travelling ones; its look follows.
  const auto pass = [&](Vector2 travelling) {
    const std::vector<Outcome> after = Pass(*toggle, travelling, 1);
    // Clearing after each pass keeps the next result to its own ball.
    Clear();
    return after;
  };
  EXPECT_EQ(toggle->acceptableEntraces, (std::vector<Vector2>{kUp, kDown, kLeft}));
  EXPECT_EQ(pass(kLeft), (std::vector<Outcome>{{kDown, 1}}));
  EXPECT_EQ(toggle->toggle, 1);
  EXPECT_EQ(toggle->acceptableEntraces, (std::vector<Vector2>{kUp, kDown, kRight}));
  EXPECT_EQ(toggle->spriteRenderer->sprite, toggle->sprites[1]);
  // This ball is refused, not merely left unturned, so the state must stay 1.
  EXPECT_EQ(pass(kLeft), (std::vector<Outcome>{{kLeft, 1}})) << "on, it does not let a left-travelling ball in";
  EXPECT_EQ(toggle->toggle, 1);
  EXPECT_EQ(pass(kRight), (std::vector<Outcome>{{kDown, 1}}));
  EXPECT_EQ(toggle->toggle, 0);
  // Down is a fixed entry: the ball gets in and keeps its way, yet counts as a use.
  EXPECT_EQ(pass(kDown), (std::vector<Outcome>{{kDown, 1}})) << "a ball it does not turn";
  EXPECT_EQ(toggle->toggle, 1) << "still flips it";
}

// CorrectDirection turns the travel direction into the emitter's own frame before looking it up in
// the list, so entries stay valid however the item is rotated or mirrored.
TEST_F(EnergyEmitterTest, EntriesAreTravelDirectionsInTheEmittersOwnFrame) {
  engine::GameObject* go = engine::GameObject::Create("Turned");
  go->transform().SetRotationZ(90);  // a quarter turn counter-clockwise
  EXPECT_TRUE(EnergyEmitter::CorrectDirection(kLeft, go->transform(), {kUp})) << "travelling left is its own up";
  EXPECT_FALSE(EnergyEmitter::CorrectDirection(kUp, go->transform(), {kUp}));
  // An empty list lets balls in from every side.
  EXPECT_TRUE(EnergyEmitter::CorrectDirection(kDown, go->transform(), {}));
  go->transform().SetRotationZ(0);
  go->transform().SetLocalScale({-1, 1, 1});  // mirrored: its left and right swap
  EXPECT_TRUE(EnergyEmitter::CorrectDirection(kRight, go->transform(), {kLeft}));
  EXPECT_TRUE(EnergyEmitter::CorrectDirection(kUp, go->transform(), {kUp}));

  // An emitter that refuses the side does nothing: no turn and no heat.
  EnergyEmitter* rotator = Emitter(Type::rotator);
  rotator->acceptableEntraces = {kUp};
  // The default rotator would turn a right-travelling ball down; here the refused entry leaves it
  // heading right.
  EXPECT_EQ(Pass(*rotator, kRight, 2), (std::vector<Outcome>{{kRight, 2}}));
  EXPECT_EQ(rotator->currentHeat, 0);
}

// The warning comes one pass before the overheating. With a maximum of 10, the tenth pass brings
// the heat to 10, which queues onOverheat and shows the text; the eleventh brings it to 11, which
// is over the maximum.
TEST_F(EnergyEmitterTest, HeatReachesItsMaximumOnTheTenthPassAndOverheatsOnTheEleventh) {
  EnergyEmitter* emitter = Emitter(Type::blank, 10);
  engine::GameObject* text = engine::GameObject::Create("HeatText", &emitter->transform());
  auto* animator = text->AddComponent<engine::Animator>();
  auto* label = engine::GameObject::Create("Label", &text->transform())->AddComponent<engine::TextLabel>();
  emitter->overheatTextAnimator = animator;
  text->SetActive(false);
  flow->isCheckingEffects = true;  // triggers wait in the queue where the test reads them
  for (int pass = 1; pass <= 11; ++pass) {
    // Asked before the pass, this looks one step ahead: at pass 10 the heat is 9 and 10 is still
    // allowed, at pass 11 it is 10 and 11 is too much.
    EXPECT_EQ(emitter->WillBeOverheated(), pass == 11) << "pass " << pass << ": the use sees the heat before it";
    EnergyBall* ball = Ball(kUp, 1);
    emitter->Action(*ball, kUp);
    EXPECT_EQ(emitter->currentHeat, pass);
    // The count stays at 1 on the eleventh pass, so the trigger is queued on reaching the maximum
    // and not again beyond it.
    EXPECT_EQ(Queued(Trigger::onOverheat), pass >= 10 ? 1u : 0u) << "pass " << pass;
    EXPECT_EQ(text->activeSelf(), pass >= 10) << "pass " << pass;
  }
  // The label is a child of the animator's object, so the emitter has to find it below the link it
  // was given.
  EXPECT_EQ(label->text(), "overHeat");
  ASSERT_FALSE(sounds->effects().empty());
  EXPECT_EQ(sounds->effects().back(), "overheat");
  Clear();
  // Besides cooling the emitter, the reset queues its own trigger.
  emitter->ResetHeat();
  EXPECT_EQ(emitter->currentHeat, 0);
  EXPECT_EQ(Queued(Trigger::onHeatReset), 1u);
}

// An emitter with no heat allowance is overheated from its first use, so there is no moment of
// reaching the maximum to announce: no text, no sound, no trigger.
TEST_F(EnergyEmitterTest, MaxHeatZeroShowsNothingAndNeverQueuesOnOverheat) {
  EnergyEmitter* emitter = Emitter(Type::amplifier, 0);
  engine::GameObject* text = engine::GameObject::Create("HeatText", &emitter->transform());
  emitter->overheatTextAnimator = text->AddComponent<engine::Animator>();
  text->SetActive(false);
  // Keeps a wrongly queued trigger in the queue, so that the zero below cannot come from one
  // already worked off.
  flow->isCheckingEffects = true;
  circuit->isTesting = true;
  emitter->value = 2;
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(Pass(*emitter, kUp, 1), (std::vector<Outcome>{{kUp, 1}})) << "an overheated amplifier adds nothing";
    Clear();
  }
  EXPECT_EQ(Queued(Trigger::onOverheat), 0u);
  EXPECT_FALSE(text->activeSelf());
  EXPECT_EQ(sounds->Effects("overheat"), 0);
}

// With a limit of 2 the same ball is accepted twice and refused the third time. Asking is itself
// what counts a use, so callers should ask once per pass.
TEST_F(EnergyEmitterTest, ChargeUseLimitsCountPerBall) {
  EnergyEmitter* emitter = Emitter(Type::blank);
  emitter->usesPerCharge = 2;
  EnergyBall* first = Ball(kUp, 1);
  EXPECT_TRUE(emitter->ConsiderChargeUseLimit(*first));
  EXPECT_TRUE(emitter->ConsiderChargeUseLimit(*first));
  EXPECT_FALSE(emitter->ConsiderChargeUseLimit(*first));
  EnergyBall* second = Ball(kUp, 1);
  EXPECT_TRUE(emitter->ConsiderChargeUseLimit(*second)) << "a different ball starts its own count";
  emitter->usesPerCharge = -1;
  // A limit of -1 means none: the ball refused a moment ago is accepted again.
  EXPECT_TRUE(emitter->ConsiderChargeUseLimit(*first));
}

// The number comes from the circuit's counter, which goes back to 0 only once no ball is left.
TEST_F(EnergyEmitterTest, BallsTakeNumbersInOrderAndTheCounterRestartsWhenTheLastGoes) {
  EnergyBall* first = Ball(kUp, 1);
  EnergyBall* second = Ball(kUp, 1);
  EXPECT_EQ(first->energyBallNum, 0);
  EXPECT_EQ(second->energyBallNum, 1);
  EXPECT_EQ(EnergyBall::energyBalls.front(), second) << "newest first";
  EXPECT_EQ(EnergyBall::GetCurrentEnergyBall(), first) << "the oldest living ball moves";
  first->DestroyEnergy();
  // The destroyed ball loses its turn at once, although it is still in the list until its ending
  // has run.
  EXPECT_EQ(EnergyBall::GetCurrentEnergyBall(), second);
  engine.RunSeconds(1);
  // One second is enough for the first ball to leave the list; the second is still there.
  EXPECT_EQ(EnergyBall::energyBalls.size(), 1u);
  second->DestroyEnergy();
  engine.RunSeconds(1);
  EXPECT_TRUE(EnergyBall::energyBalls.empty());
  EXPECT_EQ(circuit->energyBallNum, 0);
  EXPECT_EQ(Ball(kUp, 1)->energyBallNum, 0);
}

}  // namespace
