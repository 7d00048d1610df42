// The hero's action points, experience and level, and the hero definitions it reads.
#include "combat_fixture.h"
#include "core/singleton.h"
#include "run/run_type_manager.h"

namespace {

using PlayerTest = CombatTest;

// Drives the hero component directly, without running a battle: a test builds a combatant, takes
// its Player and calls the method under test. Turn-based checks write the turn number into the
// shared GameFlowManager first, because the points given can depend on it. Run properties, bag
// items and the Singleton's state alter the outcome, so each is put in place before the call that
// reads it. Only the exhaust test goes through the status's own turn start, which needs engine
// time.
Player* Hero(Status* status) { return status->parent->GetComponent<Player>(); }

/// Starts `turns` turns and gives the action points each began with; the hero ends every turn
/// with its points set to 0, as the battle flow does.
std::vector<int> PointsOverTurns(Player& hero, int turns) {
  std::vector<int> points;
  for (int turn = 1; turn <= turns; ++turn) {
    GameFlowManager::main->turnNumber = turn;
    hero.SetAPForNewTurn();
    // Read before the reset below, so the list holds what each turn began with and not what was
    // left.
    points.push_back(hero.AP);
    hero.AP = 0;
  }
  return points;
}

// The property's value is the first turn's points, and each later turn adds one up to 5: with 2
// the turns give 2, 3, 4, 5, and the fifth stays at 5 where plain counting would give 6.
TEST_F(PlayerTest, TheRunPropertyScalingEnergyGrowsToFive) {
  auto* manager = engine::GameObject::Create("RunTypeManager")->AddComponent<RunTypeManager>();
  auto property = std::make_shared<RunType::RunProperty>();
  property->type = RunType::RunProperty::Type::scalingEnergy;
  property->value = 2;
  manager->runProperties.push_back(property);
  Player& hero = *Hero(Combatant(20, true));
  EXPECT_EQ(PointsOverTurns(hero, 5), (std::vector<int>{2, 3, 4, 5, 5}));
}

TEST_F(PlayerTest, AScalingEnergyItemGivesTheTurnNumberUpTo99) {
  ItemWith(ItemStatus::scalingEnergy);
  Player& hero = *Hero(Combatant(20, true));
  for (auto [turn, expected] : {std::pair{1, 1}, {7, 7}, {120, 99}}) {
    GameFlowManager::main->turnNumber = turn;
    hero.AP = 0;
    hero.SetAPForNewTurn();
    EXPECT_EQ(hero.AP, expected) << "turn " << turn;
  }
}

// Without the item the 2 unspent points are lost and the turn starts with 3. With it the sum is 3
// per turn + 2 left over + 1 promised = 6.
TEST_F(PlayerTest, PointsLeftCarryOverOnlyWithAnItemThatKeepsThem) {
  Player& hero = *Hero(Combatant(20, true));
  hero.APperTurn = 3;
  hero.AP = 0;
  hero.APEndedTurnWith = 2;
  hero.SetAPForNewTurn();
  EXPECT_EQ(hero.AP, 3);

  ItemWith(ItemStatus::energyCarriesBetweenTurns);
  hero.AP = 0;
  hero.APEndedTurnWith = 2;
  hero.APToAddNextTurn = 1;
  hero.SetAPForNewTurn();
  EXPECT_EQ(hero.AP, 6);
  // The promised point is used up once given, or it would be paid again on the next turn.
  EXPECT_EQ(hero.APToAddNextTurn, 0);
}

TEST_F(PlayerTest, SpendingBelowZeroIsKept) {
  Player& hero = *Hero(Combatant(20, true));
  hero.AP = 0;
  hero.ChangeAP(-1);
  EXPECT_EQ(hero.AP, -1);
  EXPECT_EQ(stats->GetStat("Energy used"), -1);
}

// Level -1 makes the first entry the next goal: 7 points pay its 5, leaving 2 at level 0, and the
// text then shows the second entry's 10.
TEST_F(PlayerTest, ALevelUpCarriesTheSurplusAndRedrawsTheLine) {
  Player& hero = *Hero(Combatant(20, true));
  auto table = std::make_shared<Character>();
  for (int required : {5, 10, 15, 20}) table->levelUps.push_back({required, {{}}});
  hero.chosenCharacter = table;
  hero.level = -1;
  hero.AddExperience(7, {});
  hero.LevelUp();
  EXPECT_EQ(hero.level, 0);
  EXPECT_EQ(hero.experience, 2);
  EXPECT_EQ(hero.experienceText->text(), "h2:2/10");

  hero.LevelUp();
  EXPECT_EQ(hero.level, 0) << "2 of 10 is not enough";
  // Level 3 is the index of the last of the four entries, so no amount of experience raises it and
  // the text drops the progress part.
  hero.level = 3;
  hero.AddExperience(100, {});
  hero.LevelUp();
  EXPECT_EQ(hero.level, 3);
  EXPECT_EQ(hero.experienceText->text(), "h3");
}

TEST_F(PlayerTest, EveryHeroIsDefinedInContent) {
  const std::vector<Character> heroes = Character::LoadAll();
  ASSERT_EQ(heroes.size(), 5u);
  for (const Character& hero : heroes) {
    SCOPED_TRACE(static_cast<int>(hero.characterName));
    EXPECT_NE(hero.characterName, Character::CharacterName::Any);
    EXPECT_GT(hero.startingHealth, 0);
    EXPECT_GT(hero.defaultEnergyPerTurn, 0);
    EXPECT_FALSE(hero.levelUps.empty());
    EXPECT_FALSE(hero.buttonTypes.empty());
  }
}

TEST_F(PlayerTest, ChoosingAHeroAppliesItsEnergyAndANewRunItsHealth) {
  Status* status = Combatant(20, true);
  Player& hero = *Hero(status);
  ASSERT_EQ(hero.characterProperties.size(), 5u) << "the hero reads the definitions when it wakes";
  auto* state = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  state->character = Character::CharacterName::Zodo;
  // The entries are shared definitions, so changing one here, before the choice, proves that the 4
  // points per turn come from the chosen definition.
  for (const auto& definition : hero.characterProperties) {
    if (definition->characterName == Character::CharacterName::Zodo) definition->defaultEnergyPerTurn = 4;
  }
  hero.ChoseCharacter();
  ASSERT_NE(hero.chosenCharacter, nullptr);
  EXPECT_EQ(hero.chosenCharacter->characterName, Character::CharacterName::Zodo);
  EXPECT_EQ(hero.APperTurn, 4);
  hero.NewRun();
  EXPECT_EQ(status->maxHealth, hero.chosenCharacter->startingHealth);
  EXPECT_EQ(status->health, status->maxHealth);
}

}  // namespace

namespace {

using PlayerTest = CombatTest;

TEST_F(PlayerTest, ExhaustCostsTheHeroAPointAtTheTurnStart) {
  Status* status = Combatant(20, true);
  Player& hero = *status->parent->GetComponent<Player>();
  hero.AP = 2;
  status->AddStatusEffect(Kind::exhaust, 1, Math::summative);
  status->StartCoroutine(status->NextTurn());
  engine.RunSeconds(1);
  EXPECT_EQ(hero.AP, 1);
  EXPECT_EQ(status->GetStatusEffectValue(Kind::exhaust), 1) << "exhaust stays the whole battle";
}

TEST_F(PlayerTest, DebugModeStartsEveryTurnWith99Points) {
  auto* state = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  state->isDebug = true;
  Player& hero = *Combatant(20, true)->parent->GetComponent<Player>();
  hero.SetAPForNewTurn();
  EXPECT_EQ(hero.AP, 99);
}

}  // namespace
