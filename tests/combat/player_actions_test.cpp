// The player's actions in battle: item uses and their trigger order, pets paying first, the
// scratch, the whistle, clearing carvings, and the battle buttons.
#include "combat_fixture.h"
#include "combat/action_button_manager.h"
#include "core/digital_input_select_on_button.h"
#include "core/pop_up_manager.h"
#include "core/singleton.h"
#include "frontend/replacement_text.h"
#include "heroes/energy_emitter.h"
#include "heroes/pet_item2.h"
#include "heroes/stackable_item.h"
#include "heroes/ve8_manager.h"
#include "heroes/visual_effect_on_item_use.h"
#include "heroes/zodo.h"
#include "platform/animation/animator.h"
#include "run/game_manager.h"
#include "tests/core/ui_templates.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;
using Phase = GameFlowManager::BattlePhase;

// Sets up a battle in the player's turn with one hero and one targeted enemy. Without animations
// an action runs through by itself during Settle(). With them it waits for PerformActionEffect and
// CompleteAction, or for its time limit.
class PlayerActionsTest : public CombatTest {
 protected:
  PlayerActionsTest() {
    // The managers are created before the tests make items, because an item looks them up when it
    // starts.
    run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject::Create("VE8Manager")->AddComponent<VE8Manager>();
    heroStatus = Combatant(50, true);
    hero = heroStatus->parent->GetComponent<Player>();
    target = Combatant(100);
    run->targetedEnemy = target->parent->GetComponent<Enemy>();
    flow().battlePhase = Phase::playerTurn;
  }

  static GameFlowManager& flow() { return *GameFlowManager::main; }

  /// A backpack item of that play type costing `energy` action points.
  Item2* UsableItem(int energy, Item2::PlayType playType = Item2::PlayType::Active) {
    Item2* item = ItemWith(ItemStatus::conductive);
    // ItemWith hands back an item that carries a status effect. It is removed here so that the
    // item's own costs and play type decide what happens.
    item->activeItemStatusEffects.clear();
    item->playType = playType;
    item->costs.push_back(Cost(Item2::Cost::Type::energy, energy));
    engine.RunFrames(1);  // Start: the item finds the hero and the managers
    return item;
  }

  static std::shared_ptr<Item2::Cost> Cost(Item2::Cost::Type type, int value) {
    auto cost = std::make_shared<Item2::Cost>();
    cost->type = type;
    // Both values are set alike, so the cost is the same whether the base or the current value is
    // read.
    cost->baseValue = cost->currentValue = value;
    return cost;
  }

  /// Holds the effect queue busy, so that triggers wait in it where the test can read them.
  static void HoldQueue() { flow().isCheckingEffects = true; }
  /// The triggers held in the queue, which is then emptied and let go.
  static std::vector<Trigger> TakeQueued() {
    std::vector<Trigger> triggers;
    for (const auto& consideration : flow().queuedConsiderations) {
      // Leaves out endOfActions, so that the expected lists name just the triggers of the use
      // itself.
      if (consideration.trigger != Trigger::endOfActions) triggers.push_back(consideration.trigger);
    }
    // The queue is emptied before it is let go. In the reverse order the held triggers could still
    // be worked off and change what the test checks next.
    flow().queuedConsiderations.clear();
    flow().isCheckingEffects = false;
    return triggers;
  }
  /// Uses the item the way the hero's animation does: the queue is held from the effect moment.
  std::vector<Trigger> UseThroughAnimation(Item2& item) {
    // Callers switch animations on first, so that the use stops and waits for its effect moment.
    // The queue is held just before that moment, and two more frames let the use finish queueing.
    // Settle() comes last because the turn goes back to the player only once the action has ended.
    flow().ConsiderUse(&item, false);
    engine.RunFrames(1);
    HoldQueue();
    flow().PerformActionEffect();
    flow().CompleteAction();
    engine.RunFrames(2);
    std::vector<Trigger> queued = TakeQueued();
    Settle();
    return queued;
  }
  /// Lets running actions and the effect queue finish.
  void Settle() { engine.RunSeconds(1); }

  void AnimationsOn() { engine::GameObject::Create("Singleton")->AddComponent<Singleton>()->playerAnimations = true; }

  GameManager* run = nullptr;
  Status* heroStatus = nullptr;
  Player* hero = nullptr;
  Status* target = nullptr;
};

TEST_F(PlayerActionsTest, UsesQueueTheirTriggersInOrder) {
  Item2* item = UsableItem(1);
  // The emitter is what adds the two overheat triggers between onUse and onMoveCombat.
  item->gameObject().AddComponent<EnergyEmitter>();
  auto limit = std::make_shared<Item2::LimitedUses>();
  // One use is left, so this use spends the last one and onOutOfUses closes the list.
  limit->value = limit->currentValue = 1;
  item->usesLimits.push_back(limit);
  hero->AP = 3;
  AnimationsOn();

  EXPECT_EQ(UseThroughAnimation(*item),
            (std::vector<Trigger>{Trigger::onFirstUse, Trigger::useEarly, Trigger::onUse, Trigger::onUseUntilOverheat,
                                  Trigger::onUseUntilOverheatLate, Trigger::onMoveCombat, Trigger::useLate,
                                  Trigger::onOutOfUses}));
  EXPECT_EQ(hero->AP, 2);
  EXPECT_EQ(flow().battlePhase, Phase::playerTurn);

  // The second use this turn is no first use.
  item->usesLimits.clear();
  EXPECT_EQ(UseThroughAnimation(*item).front(), Trigger::useEarly);

  HoldQueue();
  // Compared with a use by click, onComboUse is added before onUse and onMoveCombat is missing.
  // The hero's points went from 3 to 2 to 1 through the two paid uses, and the indirect use leaves
  // them at 1.
  flow().ConsiderItemUseIndirect(item);
  EXPECT_EQ(TakeQueued(), (std::vector<Trigger>{Trigger::useEarly, Trigger::onComboUse, Trigger::onUse,
                                                Trigger::onUseUntilOverheat, Trigger::onUseUntilOverheatLate,
                                                Trigger::useLate}));
  EXPECT_EQ(hero->AP, 1) << "an indirect use pays no energy";
}

TEST_F(PlayerActionsTest, AnIndirectUseOnItsFirstUseThisTurnQueuesOnFirstUseFirst) {
  Item2* item = UsableItem(1);
  item->gameObject().AddComponent<EnergyEmitter>();
  HoldQueue();
  // The item has not been used this turn, so onFirstUse comes ahead of the list that the indirect
  // use gave in the test above. The first-use rule holds for both ways of using an item.
  flow().ConsiderItemUseIndirect(item);
  EXPECT_EQ(TakeQueued(), (std::vector<Trigger>{Trigger::onFirstUse, Trigger::useEarly, Trigger::onComboUse,
                                                Trigger::onUse, Trigger::onUseUntilOverheat,
                                                Trigger::onUseUntilOverheatLate, Trigger::useLate}));
}

TEST_F(PlayerActionsTest, AnEmitterThatThisUseOverheatsLosesTheOverheatPairAndMayBeFree) {
  AnimationsOn();
  struct Case { int heat; bool ignoreCosts; int apAfter; bool pair; };
  // A use adds one heat to a maximum of 10. From 9 it reaches 10 and still fits, so the pair is
  // queued and the point is paid even with the free option on. From 10 it would reach 11: the pair
  // is dropped, and the point is saved only when the option is set.
  for (const Case& c : {Case{9, true, 2, true}, Case{10, false, 2, false}, Case{10, true, 3, false}}) {
    Item2* item = UsableItem(1);
    auto* emitter = item->gameObject().AddComponent<EnergyEmitter>();
    emitter->currentHeat = c.heat;
    emitter->ignoreCostsOnOverheat = c.ignoreCosts;
    hero->AP = 3;
    const std::vector<Trigger> queued = UseThroughAnimation(*item);
    const bool pair = std::find(queued.begin(), queued.end(), Trigger::onUseUntilOverheat) != queued.end();
    EXPECT_EQ(pair, c.pair) << "heat " << c.heat;
    EXPECT_EQ(hero->AP, c.apAfter) << "heat " << c.heat << (c.ignoreCosts ? ", free on overheat" : "");
    // Switches the item off so that it takes no part in the next case.
    item->gameObject().SetActive(false);
  }
}

TEST_F(PlayerActionsTest, AnEmittersHeatStaysWithinOnePastItsMaximumAndAResetIsHeard) {
  Item2* item = UsableItem(1);
  auto* emitter = item->gameObject().AddComponent<EnergyEmitter>();
  // With heat at 9 the next pass makes 10, which is the maximum and not yet past it.
  emitter->ChangeHeat(9);
  EXPECT_FALSE(emitter->WillBeOverheated()) << "the tenth pass still fits";
  // 9 + 5 would be 14 and is held at 11, one past the maximum, so that being overheated can be
  // told from being exactly full. Below, 11 - 20 would be -9 and is held at 0.
  emitter->ChangeHeat(5);
  EXPECT_EQ(emitter->currentHeat, 11);
  EXPECT_TRUE(emitter->WillBeOverheated());
  emitter->ChangeHeat(-20);
  EXPECT_EQ(emitter->currentHeat, 0);

  // Gives the reset some heat to clear before the queue is read.
  emitter->ChangeHeat(4);
  HoldQueue();
  emitter->ResetHeat();
  EXPECT_EQ(emitter->currentHeat, 0);
  EXPECT_EQ(TakeQueued(), (std::vector<Trigger>{Trigger::onHeatReset}));
}

TEST_F(PlayerActionsTest, ARefusedClickShakesTheItemUnlessFeedbackIsSuppressed) {
  auto shaking = [](const Item2& item) {
    return item.itemMovement->animator->GetCurrentAnimatorStateInfo(0).IsName("itemShake");
  };
  // Builds the smallest animator that can show a shake: an idle state to begin in and the shake
  // state to change to. The animator is set on the item's movement by hand, and the frame lets it
  // enter its first state.
  auto withAnimator = [this](Item2* item) {
    auto* animator = item->gameObject().AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    layer.states = {engine::AnimatorState{"idle", nullptr, 1, ""}, engine::AnimatorState{"itemShake", nullptr, 1, ""}};
    controller->layers.push_back(layer);
    animator->SetController(controller);
    item->itemMovement->animator = animator;
    engine.RunFrames(1);
    return item;
  };
  Item2* dear = withAnimator(UsableItem(5));
  hero->AP = 1;
  // The suppressed click has to come first, since an item that is already shaking could not show
  // that this click left it still. The later check for exactly one pop-up also proves that this
  // click raised none.
  flow().ConsiderUse(dear, true);
  EXPECT_FALSE(shaking(*dear)) << "suppressed feedback";
  flow().ConsiderUse(dear, false);
  EXPECT_TRUE(shaking(*dear));
  EXPECT_EQ(run->popUps, (std::vector<std::string>{"gm15"}));

  Item2* combo = UsableItem(1, Item2::PlayType::Combo);
  Item2* refused = withAnimator(UsableItem(1));
  // Selects the combo with the one point the hero has. The next refusal then comes from
  // `canBeComboed` and not from the cost, which is why another text appears.
  flow().ConsiderUse(combo, false);
  Settle();
  refused->canBeComboed = false;
  flow().ConsiderUse(refused, false);
  EXPECT_TRUE(shaking(*refused));
  EXPECT_EQ(run->popUps.back(), "gm24");
}

TEST_F(PlayerActionsTest, AUseWithALineShowsOneOfItsKeysBesideTheHero) {
  engine::GameObject* canvas = core_test::MakeUICanvas();
  auto* popUps = engine::GameObject::Create("PopUpManager")->AddComponent<PopUpManager>();
  popUps->popUpPrefab = core_test::PopUpTemplate();
  hero->transform().SetPosition({-3, 1, 0});
  AnimationsOn();
  Item2* item = UsableItem(0);
  auto* line = item->gameObject().AddComponent<VisualEffectOnItemUse>();
  hero->AP = 3;

  UseThroughAnimation(*item);
  EXPECT_EQ(canvas->transform().childCount(), 0) << "no keys, no line";

  // With a single key the choice among the keys is certain, so the text can be compared exactly.
  line->textKeys = {"gm15"};
  UseThroughAnimation(*item);
  ASSERT_EQ(canvas->transform().childCount(), 1);
  engine::GameObject& shown = canvas->transform().GetChild(0)->gameObject();
  // The hero stands at (-3, 1), and the line appears 1.2 to the right and 0.7 above: -3 + 1.2 =
  // -1.8 and 1 + 0.7 = 1.7.
  EXPECT_NEAR(shown.transform().position().x, -1.8f, 1e-3f);
  EXPECT_NEAR(shown.transform().position().y, 1.7f, 1e-3f);
  EXPECT_EQ(shown.transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>()->text(), "gm15");
}

TEST_F(PlayerActionsTest, AComboSelectedByClickIsUsedOnItsTargetForFreeAndStaysOpen) {
  Item2* combo = UsableItem(1, Item2::PlayType::Combo);
  Item2* other = UsableItem(1);
  hero->AP = 3;
  AnimationsOn();

  // The queue is held before the click so that the selection's own trigger can be read. The combo
  // is only selected here, and no point is paid for it.
  HoldQueue();
  flow().ConsiderUse(combo, false);
  EXPECT_EQ(flow().selectedItem.get(), combo);
  EXPECT_EQ(TakeQueued(), (std::vector<Trigger>{Trigger::onComboSelect}));
  Settle();

  other->canBeComboed = true;
  // With a combo selected, the click on the other item queues these two triggers in place of the
  // usual list, without onFirstUse or onUse. Its cost of 1 is not charged either, so the hero
  // keeps 3 points.
  EXPECT_EQ(UseThroughAnimation(*other), (std::vector<Trigger>{Trigger::onComboUse, Trigger::onAlternateUse}));
  EXPECT_TRUE(other->isChosenAsComboRecepient);
  EXPECT_EQ(hero->AP, 3);
  EXPECT_EQ(flow().selectedItem.get(), combo);

  HoldQueue();
  flow().ConsiderUse(combo, false);  // clicking the selection again only deselects it
  EXPECT_EQ(flow().selectedItem.get(), nullptr);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(PlayerActionsTest, APetPaysFromItsOwnPointsFirst) {
  struct Case { int cost, petAfter, heroAfter; };
  // The pet has 2 points and the hero 3. A cost of 3 takes both of the pet's points and one of the
  // hero's, leaving 0 and 2. A cost of 1 is met by the pet alone, leaving 1 and 3.
  for (const Case& c : {Case{3, 0, 2}, Case{1, 1, 3}}) {
    Item2* item = UsableItem(c.cost);
    auto* pet = item->gameObject().AddComponent<PetItem2>();
    pet->health = 5;
    pet->currentAP = 2;
    item->petItem = pet;
    hero->AP = 3;
    flow().ConsiderUse(item, false);
    Settle();
    EXPECT_EQ(pet->currentAP, c.petAfter) << "cost " << c.cost;
    EXPECT_EQ(hero->AP, c.heroAfter) << "cost " << c.cost;
  }
}

TEST_F(PlayerActionsTest, ScratchPowerCountsBonusesRageAndWeakButNeverDropsBelowOne) {
  Item2* bonus = ItemWith(ItemStatus::conductive);
  auto scratchBonus = std::make_shared<Item2::CombattEffect>();
  scratchBonus->effect = std::make_shared<Item2::Effect>();
  scratchBonus->effect->type = Item2::Effect::Type::AddDamageToScratch;
  scratchBonus->effect->value = 2;
  bonus->combatEffects.push_back(scratchBonus);
  engine.RunFrames(1);
  // Adds up the effects of the items present. The scratch bonus is read from these totals, so this
  // must run after the item has started and before the power is asked for.
  Item2::GetAllEffectTotals();
  heroStatus->AddStatusEffect(Kind::rage, 1, Math::summative);

  // Weak stacks: 0, then 5, then 7.
  struct Case { int addedWeak, power; };
  // The base of 3, the item's 2 and one rage make 6. Five weak bring it to exactly 1, and seven
  // would give -1, which is raised to 1. Weak adds up from case to case, so the order of the cases
  // matters.
  for (const Case& c : {Case{0, 6}, Case{5, 1}, Case{2, 1}}) {
    if (c.addedWeak) heroStatus->AddStatusEffect(Kind::weak, static_cast<float>(c.addedWeak), Math::summative);
    EXPECT_EQ(GameFlowManager::GetScratchPower(3), c.power) << "weak now " << heroStatus->GetStatusEffectValue(Kind::weak);
  }
}

TEST_F(PlayerActionsTest, TwoDoubleScratchItemsHitThreeTimesForOnePayment) {
  // Each doubler adds one hit to the basic one and does not double the running count: two of them
  // give three hits and not four.
  for (int i = 0; i < 2; ++i) {
    Item2* doubler = ItemWith(ItemStatus::doubleScratch);
    doubler->activeItemStatusEffects.front()->length = Item2::ItemStatusEffect::Length::permanent;
    doubler->costs.push_back(Cost(Item2::Cost::Type::canBeUsedIndirectly, 0));
  }
  engine.RunFrames(1);
  hero->AP = 3;
  run->ScratchButton();
  Settle();
  // Three hits of 3 take the enemy from 100 to 91, while a single point is paid.
  EXPECT_EQ(target->health, 100 - 3 * 3);
  EXPECT_EQ(hero->AP, 2);
  EXPECT_EQ(flow().battlePhase, Phase::playerTurn);
}

TEST_F(PlayerActionsTest, TheWhistleCharmsTheTargetByThreeForOnePoint) {
  Status* bystander = Combatant(100);
  hero->AP = 3;
  run->WhistleButton();
  Settle();
  EXPECT_EQ(target->GetStatusEffectValue(Kind::charm), 3);
  // -999 is what is read for an effect the combatant does not have. Code that adds to or compares
  // this value must handle it apart from a real 0.
  EXPECT_EQ(bystander->GetStatusEffectValue(Kind::charm), -999);
  EXPECT_EQ(hero->AP, 2);
  EXPECT_EQ(flow().battlePhase, Phase::playerTurn);
}

TEST_F(PlayerActionsTest, ALostAnimationEventEndsTheScratchAndWhistleAfterThreeSeconds) {
  AnimationsOn();
  hero->AP = 3;
  run->ScratchButton();
  // No animation event is ever sent in this test, so the time limit has to end the action. After
  // two seconds it is still waiting, and the damage has been dealt and the turn given back by the
  // seventh.
  engine.RunSeconds(2);
  EXPECT_EQ(flow().battlePhase, Phase::playerAction);
  engine.RunSeconds(5);
  EXPECT_EQ(target->health, 97);
  EXPECT_EQ(flow().battlePhase, Phase::playerTurn);
  EXPECT_TRUE(flow().actionPerformed && flow().actionFinished);

  run->WhistleButton();
  engine.RunSeconds(7);
  EXPECT_EQ(target->GetStatusEffectValue(Kind::charm), 3);
  EXPECT_EQ(flow().battlePhase, Phase::playerTurn);
  // Each timed-out action still pays its point: 3 less one for the scratch and one for the
  // whistle. A lost event delays an action but does not cancel it.
  EXPECT_EQ(hero->AP, 1);
}

TEST_F(PlayerActionsTest, AWhistleWhoseTargetVanishedEndsWithoutPayingOrCharming) {
  AnimationsOn();
  hero->AP = 3;
  run->WhistleButton();
  // Two frames put the whistle under way, so the target disappears between the click and the
  // effect. The points staying at 3 show that a whistle without a target is not paid for.
  engine.RunFrames(2);
  engine::Destroy(target->parent.get());
  engine.RunFrames(3);  // soon after, the battle ends for want of enemies
  EXPECT_EQ(flow().battlePhase, Phase::playerTurn);
  EXPECT_EQ(hero->AP, 3);
  // Both flags must end up set even though nobody was charmed, since an action left open would
  // block the turn.
  EXPECT_TRUE(flow().actionPerformed && flow().actionFinished);
}

TEST_F(PlayerActionsTest, ClearingCarvingsNeedsTheFullClearCost) {
  auto* buttons = engine::GameObject::Create("Buttons")->AddComponent<ActionButtonManager>();
  auto* deck = engine::GameObject::Create("Zodo")->AddComponent<Zodo>();
  Item2* carving = ItemWith(ItemStatus::conductive);
  // Gives the clear one carving to work on.
  deck->drawnCarvings.emplace_back(&carving->gameObject());
  engine.RunFrames(1);

  hero->AP = 0;
  buttons->RemoveCarvings();
  EXPECT_EQ(run->popUps, (std::vector<std::string>{"gm15"}));
  // A clear that is refused must not be counted either, so the statistics are still empty.
  EXPECT_EQ(flow().combatStats.size(), 0u);

  hero->AP = 1;
  buttons->RemoveCarvings();
  // The cleared board is counted within the call. The payment and the damage are checked only
  // after the action has settled.
  EXPECT_EQ(flow().GetCombatStat(GameFlowManager::CombatStat::Type::boardsCleared,
                                 GameFlowManager::CombatStat::Length::combat), 1);
  Settle();
  EXPECT_EQ(hero->AP, 0);
  // Clearing also costs the enemy 2 health, from 100 to 98.
  EXPECT_EQ(target->health, 98);

  HoldQueue();  // a busy queue ignores the button, without a pop-up
  run->popUps.clear();
  buttons->RemoveCarvings();
  EXPECT_TRUE(run->popUps.empty());
}

TEST_F(PlayerActionsTest, RecallingPetsWithoutPointsRecallsNothing) {
  auto* buttons = engine::GameObject::Create("Buttons")->AddComponent<ActionButtonManager>();
  auto* pet = engine::GameObject::Create("Pet")->AddComponent<PetItem2>();
  // Summoned directly on the pet, which skips the hero's payment and leaves the points free to be
  // set for the recall.
  pet->SummonPet();
  hero->AP = 0;
  buttons->RecallPets();
  EXPECT_EQ(run->popUps, (std::vector<std::string>{"gm15"}));
  // The refused recall leaves the pet out. With one point the same call takes it back at once,
  // without waiting for a frame.
  EXPECT_TRUE(pet->combatPet);
  hero->AP = 1;
  buttons->RecallPets();
  EXPECT_FALSE(pet->combatPet);
  EXPECT_EQ(hero->AP, 0);
}

TEST_F(PlayerActionsTest, ButtonsAreBuiltPerGroupAndOnlyTheFirstKeepsItsShortcut) {
  engine::GameObject* prefab = engine::Templates::Create("ActionButton");
  prefab->AddComponent<ReplacementText>();
  prefab->AddComponent<DigitalInputSelectOnButton>();
  // The scenery is child 0 of each group, so the buttons that are built start at index 1. The tag
  // is what marks it as decoration and not as a button.
  auto groupWithScenery = [](const char* name) {
    engine::GameObject* group = engine::GameObject::Create(name);
    engine::GameObject::Create("Scenery", &group->transform())->tag = "Scenery";
    return &group->transform();
  };
  auto* buttons = engine::GameObject::Create("Buttons")->AddComponent<ActionButtonManager>();
  buttons->actionButtonPrefab = prefab;
  buttons->combatButtonsParent = groupWithScenery("Battle");
  buttons->outOfCombatButtonsParent = groupWithScenery("OutOfBattle");
  auto* circuit = engine::FindObjectOfType<VE8Manager>();
  // Puts the circuit in the state whose button text is key b12, which both RunForever buttons must
  // show later.
  circuit->setToRunForever = true;

  // Scratch goes into the battle group only, while RunForever goes into both. That gives two
  // buttons in battle and one outside.
  buttons->StartCoroutine(buttons->CreateButtons({ActionButtonManager::Type::Scratch,
                                                  ActionButtonManager::Type::RunForever}));
  engine.RunFrames(3);
  EXPECT_EQ(buttons->numberOfCombatButtons, 2);
  EXPECT_EQ(buttons->numberOfOutOfCombatButtons, 1);
  engine::Transform& battle = *buttons->combatButtonsParent;
  engine::Transform& outside = *buttons->outOfCombatButtonsParent;
  EXPECT_TRUE(battle.GetChild(1)->gameObject().GetComponent<DigitalInputSelectOnButton>()->showIcon);
  EXPECT_TRUE(battle.GetChild(2)->gameObject().GetComponent<DigitalInputSelectOnButton>()->showIcon)
      << "the battle twin keeps its own";
  // The RunForever button outside battle is the one that gives up its icon, so the same shortcut
  // is not shown twice.
  EXPECT_FALSE(outside.GetChild(1)->gameObject().GetComponent<DigitalInputSelectOnButton>()->showIcon);

  buttons->SetButtonText();
  EXPECT_EQ(battle.GetChild(2)->gameObject().GetComponent<ReplacementText>()->key, "b12");
  EXPECT_EQ(outside.GetChild(1)->gameObject().GetComponent<ReplacementText>()->key, "b12");

  // A hero without battle buttons hides the battle group's decoration.
  buttons->StartCoroutine(buttons->CreateButtons({ActionButtonManager::Type::Test}));
  // The coroutine needs frames to run. The battle group's scenery is then hidden while the other
  // group's stays, which shows that each group is judged by itself.
  engine.RunFrames(3);
  EXPECT_FALSE(battle.GetChild(0)->gameObject().activeSelf());
  EXPECT_TRUE(outside.GetChild(0)->gameObject().activeSelf());
}

TEST_F(PlayerActionsTest, ASummonPaysOnceAndAPetOnTheLineIsNotSummonedAgain) {
  Item2* item = UsableItem(1);
  auto* pet = item->gameObject().AddComponent<PetItem2>();
  pet->health = 5;
  pet->myItem = item;
  // The summon has its own cost of 2, apart from the 1 that using the item would cost. Ending with
  // 3 - 2 = 1 point shows that the item's cost was not charged on top.
  pet->summoningCosts.push_back(Cost(Item2::Cost::Type::energy, 2));
  item->petItem = pet;
  hero->AP = 3;
  // The second click finds the pet already out and must leave both the pet and the points as they
  // are, with the turn back at the player.
  for (int click = 0; click < 2; ++click) {
    flow().ConsiderSummon(pet);
    Settle();
  }
  EXPECT_TRUE(pet->combatPet);
  EXPECT_EQ(hero->AP, 1);
  EXPECT_EQ(flow().battlePhase, Phase::playerTurn);
}

}  // namespace

TEST_F(PlayerActionsTest, AnItemThatVanishesDuringItsAnimationEndsItsUseAndTheTurnGoesOn) {
  AnimationsOn();
  Item2* item = UsableItem(1);
  hero->AP = 3;
  flow().ConsiderUse(item, false);
  // The use must be under way but short of its effect moment when the item goes. The assertion on
  // the phase makes sure of that, as otherwise the test would prove nothing.
  engine.RunFrames(2);
  ASSERT_EQ(flow().battlePhase, Phase::playerAction);
  engine::Destroy(&item->gameObject());
  engine.RunSeconds(4);  // no animation event comes: the effect moment times out
  EXPECT_EQ(flow().battlePhase, Phase::playerTurn);
  // This flag has to fall as well as the phase going back. Left standing, it would keep claiming
  // that an item is in use after the item is gone.
  EXPECT_FALSE(flow().isUsingAnItem);
}

TEST_F(PlayerActionsTest, AComboSelectionIsDroppedAtTheEndOfASequenceOnceItsManaRunsShort) {
  Item2* combo = UsableItem(0, Item2::PlayType::Combo);
  // Energy costs nothing here, so mana alone decides whether the combo can be kept.
  combo->costs.push_back(Cost(Item2::Cost::Type::mana, 2));
  Item2* mana = ItemWith(ItemStatus::conductive);
  mana->itemType = {Item2::ItemType::Mana};
  auto* stack = mana->gameObject().AddComponent<StackableItem>();
  stack->amount = 2;
  // Selects the combo directly instead of by a click. The stack of 2 covers its mana cost, so the
  // selection outlasts the sequence that follows.
  flow().SelectItem(combo, std::nullopt);
  Settle();
  EXPECT_EQ(flow().selectedItem.get(), combo) << "2 mana pays for it";

  // Lowering the amount does not drop the selection by itself. A sequence of effects has to run to
  // its end, where the selected item's cost is looked at again: 1 mana no longer covers 2.
  stack->amount = 1;
  flow().ConsiderAllEffectsPublic(Trigger::onTurnStart, nullptr, {}, true, false);
  Settle();
  EXPECT_EQ(flow().selectedItem.get(), nullptr);
}
