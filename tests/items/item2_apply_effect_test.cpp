// Applying an effect: the statuses a target reaches, rounding by effect type, and the sequence.
#include "effects_fixture.h"
#include "heroes/mana_stone.h"

namespace {

class ApplyEffectTest : public EffectsTest {
 protected:
  /// Applies a copy of the effect from `item` (the hero's) to the statuses its target reaches.
  std::vector<Status*> Apply(const Item2::Effect& effect, Item2* item = nullptr) {
    // Works on a clone so that the caller's effect keeps its values. Targets are resolved first
    // and the effect applied second, both directly and without the coroutine, so results can be
    // read as soon as this returns.
    auto copy = effect.Clone();
    std::vector<Enemy*> hit;
    auto stats = Item2::GetMyStats(*copy, player->stats.get(), nullptr, flow, gameManager, player, hit, item);
    Item2::ApplyMyEffect(*copy, stats, player->stats.get(), item, player);
    return stats;
  }

  // Unlike an enemy, a pet carries its status on its own object. Its `x` matters for targets that
  // depend on position, such as the adjacent or frontmost friendly.
  CombatPet* MakePet(float x, int health) {
    auto* object = engine::GameObject::Create("Pet", &battle->transform());
    auto* pet = object->AddComponent<CombatPet>();
    auto* status = object->AddComponent<Status>();
    status->parent = object;
    pet->stats = status;
    engine.RunFrames(1);
    // An odd maximum makes half of it 4.5, a tie that shows which way a share is rounded.
    status->maxHealth = 9;
    status->health = health;
    object->transform().SetPosition({x, 0, 0});
    return pet;
  }
};

// The total is 7, of which 2 come from status effects. ApplyEffect takes off only the remaining 5,
// so health goes from 20 to 15.
TEST_F(ApplyEffectTest, StatusShareOfADamageTotalIsLeftToTheAttack) {
  Enemy* enemy = MakeEnemy(20);
  gameManager->targetedEnemy = enemy;
  Item2* sword = MakeItem({});
  auto total = std::make_shared<Item2::EffectTotal>();
  total->trigger = MakeTrigger(Kind::onUse);
  total->effect = MakeEffect(Type::Damage, 7, Target::enemy);
  total->effect->valueFromStatusEffects = 2;
  std::vector<Enemy*> hit;
  // Raised beforehand so that the last check proves the sequence lowers it when it ends.
  flow->isWaitingForItemRoutine = true;
  Run(sword->ApplyEffect(total, hit, {}));
  EXPECT_EQ(enemy->stats->health, 15);
  EXPECT_EQ(total->effect->value, 7) << "the total keeps its value";
  EXPECT_EQ(hit, std::vector<Enemy*>{enemy});
  EXPECT_FALSE(flow->isWaitingForItemRoutine);
}

// The values sit on ties, where the rules differ. Gold of 2.5 gives 2 and 3.5 gives 4, which
// neither plain rounding up nor down would produce together. Damage and healing of 2.5 both count
// as 3, and 0.5 AP for the next turn becomes 1, where half-to-even would give 0.
TEST_F(ApplyEffectTest, RoundsUpForCombatAndHalfToEvenForGold) {
  Enemy* enemy = MakeEnemy(20);
  gameManager->targetedEnemy = enemy;
  struct Case {
    Type type;
    float value;
    Target target;
    int* read;
    int change;
  } cases[] = {
      {Type::GetGold, 2.5f, Target::player, &gameManager->goldAmount, 2},
      {Type::GetGold, 3.5f, Target::player, &gameManager->goldAmount, 4},
      {Type::Damage, 2.5f, Target::enemy, &enemy->stats->health, -3},
      {Type::HP, 2.5f, Target::player, &player->stats->health, 3},
      {Type::MaxHP, 1.5f, Target::player, &player->stats->maxHealth, 2},
      {Type::AP, 1.5f, Target::player, &player->AP, 2},
      {Type::NextTurnAP, 0.5f, Target::player, &player->APToAddNextTurn, 1},
  };
  for (const Case& c : cases) {
    // Reset on each pass, since earlier cases change both values. Health of 10 out of 50 leaves
    // room for the healing, and `before` has to be read after the reset.
    player->stats->maxHealth = 50;
    player->stats->health = 10;
    const int before = *c.read;
    Apply(*MakeEffect(c.type, c.value, c.target));
    EXPECT_EQ(*c.read - before, c.change) << int(c.type) << " " << c.value;
  }
}

// The first call adds 2 for 2.5, taking the stone from 1 to 3, where rounding up would give 4. The
// second would reach 12 and stops at the maximum of 5.
TEST_F(ApplyEffectTest, ManaToSelfOnlyFillsTheItemsOwnStoneRoundedHalfToEven) {
  Item2* shard = MakeItem({});
  auto* stone = shard->gameObject().AddComponent<ManaStone>();
  stone->maxPower = 5;
  stone->currentPower = 1;
  Apply(*MakeEffect(Type::ManaToSelfOnly, 2.5f, Target::player), shard);
  EXPECT_EQ(stone->currentPower, 3);
  Apply(*MakeEffect(Type::ManaToSelfOnly, 9, Target::player), shard);
  EXPECT_EQ(stone->currentPower, 5) << "a stone holds no more than its maximum";
}

// The gold goes to the hero, but the effect is applied once per status reached, so three enemies
// at 1 gold each give 3.
TEST_F(ApplyEffectTest, GoldForEveryEnemyReached) {
  for (int i = 0; i < 3; ++i) MakeEnemy(5);
  Apply(*MakeEffect(Type::GetGold, 1, Target::allEnemies));
  EXPECT_EQ(gameManager->goldAmount, 3);
}

TEST_F(ApplyEffectTest, RevivesOnlyFallenPets) {
  CombatPet* fallen = MakePet(1, 0);
  CombatPet* standing = MakePet(1.5f, 5);
  // Has to come before the second call: once the pet is revived, it could no longer show that this
  // target passes over fallen pets.
  Apply(*MakeEffect(Type::RevivePets, 0.5f, Target::allFriendlies, Math::multiplicative));
  EXPECT_EQ(fallen->stats->health, 0) << "allFriendlies leaves out pets at 0 health";
  Apply(*MakeEffect(Type::RevivePets, 0.5f, Target::adjacentFriendlies, Math::multiplicative));
  EXPECT_EQ(fallen->stats->health, 4) << "4.5 rounds to even";
  // Half of the maximum is 4, so a standing pet treated as fallen would drop from 5 to 4.
  EXPECT_EQ(standing->stats->health, 5);
}

// The lists are compared as vectors, so order counts as well as content: enemies come first, then
// the hero, then pets. The dead enemy appears in no list. The fallen pet is missing from
// `everyone` but is still reached by the adjacent and in-front targets.
TEST_F(ApplyEffectTest, TargetsReachTheirStatusesInOrder) {
  // Pins the hero at 0 so that the pets' x values are distances from him. The pet at 1 counts as
  // adjacent and the one at 3 does not, though it is the frontmost living friendly.
  player->transform().SetPosition({0, 0, 0});
  Enemy* dead = MakeEnemy(5);
  dead->dead = true;
  Enemy* alive = MakeEnemy(5);
  CombatPet* fallenPet = MakePet(1, 0);
  CombatPet* pet = MakePet(3, 4);
  Status* hero = player->stats.get();
  struct Case {
    Target target;
    std::vector<Status*> reached;
  } cases[] = {
      {Target::enemy, {}},  // nobody targeted
      {Target::allEnemies, {alive->stats.get()}},
      {Target::everyone, {alive->stats.get(), hero, pet->stats.get()}},
      {Target::everyoneButZuvizuvu, {alive->stats.get(), pet->stats.get()}},
      {Target::adjacentFriendlies, {fallenPet->stats.get()}},
      {Target::friendliesInFront, {fallenPet->stats.get(), pet->stats.get()}},
      {Target::frontmostFriendly, {pet->stats.get()}},
      {Target::truePlayer, {hero}},
  };
  for (const Case& c : cases) {
    std::vector<Enemy*> hit;
    EXPECT_EQ(Item2::GetMyStats(*MakeEffect(Type::Damage, 1, c.target), hero, nullptr, flow, gameManager, player, hit, nullptr),
              c.reached)
        << int(c.target);
    // With nobody targeted, the list of enemies hit has to stay empty too, not just the returned
    // statuses.
    if (c.target == Target::enemy) {
      EXPECT_TRUE(hit.empty());
    }
  }
}

// No pet exists here, so the search for the frontmost friendly ends with the hero instead of an
// empty list.
TEST_F(ApplyEffectTest, FrontmostFriendlyWithTheHeroAloneIsTheHero) {
  std::vector<Enemy*> hit;
  EXPECT_EQ(Item2::GetMyStats(*MakeEffect(Type::HP, 1, Target::frontmostFriendly), player->stats.get(), nullptr, flow,
                              gameManager, player, hit, nullptr),
            std::vector<Status*>{player->stats.get()});
}

}  // namespace
