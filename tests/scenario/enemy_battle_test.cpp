// Enemies in the scene "Game", played through the mouse: two rats of one template keep their own
// cooldowns and rolled powers, what the enemies intend and hold is drawn as distinct pictures,
// and a battle is won against an enemy that answers blows and one whose death calls up more.
#include <map>

#include "battle_scene.h"
#include "combat/enemy_action_preview.h"
#include "combat/status_effect.h"
#include "platform/render/render_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "practice_items.h"

namespace scenario {
namespace {

using Step = Enemy::Attack::Type;

class EnemyBattle : public BattleScene {
 protected:
  /// The icons drawn for the enemy's intention.
  static std::vector<EnemyActionPreview*> Icons(const Enemy& enemy) {
    std::vector<EnemyActionPreview*> icons;
    for (EnemyActionPreview* icon : EnemyActionPreview::enemyActionPreviews) {
      if (icon->enemy.get() == &enemy) icons.push_back(icon);
    }
    return icons;
  }
  static bool Intends(const Enemy& enemy, Step kind) {
    return enemy.myNextAttack && enemy.myNextAttack->attacks.size() == 1 && enemy.myNextAttack->attacks[0]->type == kind;
  }
  static long Living(const std::string& name) {
    return std::count_if(Enemy::allEnemies.begin(), Enemy::allEnemies.end(), [&](Enemy* e) {
      return !e->dead && Enemy::GetRealName(e->gameObject().name) == name;
    });
  }
};

TEST_F(EnemyBattle, TwoRatsOfOneTemplateKeepTheirOwnCooldownsAndPowersOverThreeTurns) {
  Open({Character::CharacterName::Dadod, {"Rat", "Rat"}});
  StartBattle();
  std::map<const Enemy*, int> poisons;
  for (int turn = 1; turn <= 3; ++turn) {
    ASSERT_TRUE(RunUntilPlayerTurn(turn));
    const Enemy& left = *enemies()[0];
    const Enemy& right = *enemies()[1];
    for (size_t i = 0; i < left.possibleAttacks.size(); ++i) {
      EXPECT_NE(left.possibleAttacks[i], right.possibleAttacks[i]) << "candidate " << i << " is shared";
    }
    for (const Enemy* rat : {&left, &right}) {
      SCOPED_TRACE("turn " + std::to_string(turn) + ", rat " + (rat == &left ? "left" : "right"));
      ASSERT_TRUE(rat->myNextAttack);
      if (Intends(*rat, Step::poison)) ++poisons[rat];
      // Each icon shows the power its own step rolled; a sibling's roll does not write over it.
      for (EnemyActionPreview* icon : Icons(*rat)) {
        const auto* number = icon->GetComponentInChildren<engine::TextLabel>(true);
        ASSERT_TRUE(number && icon->myAttackReference);
        if (icon->myAttackReference->type == Step::attack || icon->myAttackReference->type == Step::poison) {
          EXPECT_EQ(number->text(), std::to_string(icon->myAttackReference->currentPower));
        }
      }
    }
    if (turn < 3) {
      ASSERT_TRUE(EndTurnUntilTurn(turn + 1));
    }
  }
  // Each rat reaches its own poison once in three choices: a poison on cooldown for one rat does
  // not hold the other back.
  EXPECT_EQ(poisons[enemies()[0].get()], 1);
  EXPECT_EQ(poisons[enemies()[1].get()], 1);
}

TEST_F(EnemyBattle, AScreenshotShowsAnAttackAndABlockAsTwoPicturesAndTheStatusesTheEnemiesHold) {
  Open({Character::CharacterName::Dadod, {"Rat", "Shield Bearer"}});
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  // The rat and the bearer each go through their cycles; within a few turns one attacks while the
  // other blocks.
  const auto attackAndBlock = [&] {
    const Enemy& rat = *enemies()[0];
    const Enemy& bearer = *enemies()[1];
    return (Intends(rat, Step::attack) && Intends(bearer, Step::block)) ||
           (Intends(rat, Step::block) && Intends(bearer, Step::attack));
  };
  for (int turn = 2; turn <= 4 && !attackAndBlock(); ++turn) ASSERT_TRUE(EndTurnUntilTurn(turn));
  ASSERT_TRUE(attackAndBlock());
  engine.RunFrames(2);

  std::map<Step, engine::SpritePtr> pictures;
  for (const auto& enemy : enemies()) {
    const std::vector<EnemyActionPreview*> icons = Icons(*enemy);
    ASSERT_EQ(icons.size(), 1u) << enemy->gameObject().name;
    const auto* image = icons[0]->GetComponentInChildren<engine::Image>(true);
    ASSERT_TRUE(image && image->sprite);
    pictures[icons[0]->myAttackReference->type] = image->sprite;
  }
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_NE(pictures[Step::attack], pictures[Step::block]) << "an attack and a block look alike";
  const Enemy& bearer = *enemies()[1];
  const StatusEffect* defender = bearer.stats->GetStatusEffectOfType(StatusEffect::Type::Defender);
  ASSERT_TRUE(defender && defender->mainSpriteRenderer && defender->mainSpriteRenderer->sprite) << "a status picture";
  EXPECT_NE(defender->mainSpriteRenderer->sprite, pictures[Step::block]);

  engine::TexturePtr shot = engine::RenderSystem::current().CaptureFrame();
  ASSERT_TRUE(shot);
  const std::filesystem::path kept = KeepPicture(*shot, "intentions.png");
  EXPECT_GT(std::filesystem::file_size(kept), 0u);
}

TEST_F(EnemyBattle, ABattleIsWonAgainstAShieldThatAnswersBlowsAndASwarmWhoseDeathCallsUpRats) {
  PracticeItem("Practice Hammer", Item2::Effect::Type::Damage, 14, Item2::Effect::Target::enemy, {150, 150, 160, 255});
  Open({Character::CharacterName::Dadod, {"Shield Bearer", "Rat Swarm"}}, {"Practice Hammer"});
  ItemMovement* hammer = Item("Practice Hammer");
  ASSERT_TRUE(hammer);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const engine::Ref<Enemy> bearer = enemies()[0];

  bool bearerArmoured = false;
  long ratsCalledUp = 0;
  for (int turn = 1; turn <= 8 && !Won(); ++turn) {
    for (int use = 0; use < 3 && Enemy::EnemiesAlive() && !Won(); ++use) {
      Tap(At(*hammer));
      engine::GameObject* useButton = MenuButton(ContextMenuButton::Type::useItem);
      if (!useButton) break;  // no points left
      const bool hittingBearer = bearer && run->targetedEnemy.get() == bearer.get();
      ClickButton(*useButton);
      // The bearer answers each blow with armor of its own (its reactive effect and Sturdy).
      if (hittingBearer && bearer && !bearer->dead && bearer->stats->armor > 0) bearerArmoured = true;
      ratsCalledUp = std::max(ratsCalledUp, Living("Rat"));
    }
    if (!Won()) {
      ASSERT_TRUE(EndTurnUntilTurn(turn + 1));
    }
  }
  EXPECT_TRUE(Won());
  EXPECT_TRUE(bearerArmoured) << "the shield bearer's answer to a blow";
  EXPECT_EQ(ratsCalledUp, 2) << "the swarm's death calls up two rats";
}

TEST_F(EnemyBattle, AnItemAimedAtAllEnemiesReachesEveryOneInTheLine) {
  Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}}, {"Candle Stub"});
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  ASSERT_EQ(enemies().size(), 2u);
  for (const Enemy* enemy : enemies()) {
    EXPECT_GT(enemy->stats->GetStatusEffectValue(StatusEffect::Type::fire), 0) << enemy->gameObject().name << " burns";
  }
}

}  // namespace
}  // namespace scenario
