// Enemy: the turn (targets, the step kinds, summons, hazards, stealing) and the enemy's own
// reactive effects.
#include <algorithm>

#include "combat/combat_calls.h"
#include "combat/enemy.h"
#include "combat/enemy_action_preview.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "combat/player.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "core/singleton.h"
#include "platform/animation/animator.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

namespace {

using Kind = Enemy::Attack::Type;
using Target = Item2::Effect::Target;
using S = StatusEffect::Type;
using Math = Item2::Effect::MathematicalType;

// Both tests are needed because Die and RunAway destroy the stats object some time before the
// enemy's own object goes.
bool Live(const Enemy* enemy) { return enemy && !enemy->dead && enemy->stats; }

Status* HeroStatus() { return Player::main ? Player::main->stats.get() : nullptr; }

/// The side the hero stands on: its right-most pet, or the hero.
Status* PetOrHero() {
  Status* pet = PetMaster::GetRightMostCombatPetStats();
  return pet ? pet : HeroStatus();
}

/// The status effect a step kind adds to its target, for the kinds that only add one.
bool StatusOfStep(Kind kind, S& type) {
  // The type is written only when the result is true. PerformStep relies on the false result to
  // leave kinds without a status alone.
  switch (kind) {
    case Kind::poison: type = S::poison; return true;
    case Kind::spikes: type = S::spikes; return true;
    case Kind::regen: type = S::regen; return true;
    case Kind::burn: type = S::fire; return true;
    case Kind::dodge: type = S::dodge; return true;
    case Kind::slow: type = S::slow; return true;
    case Kind::weak: type = S::weak; return true;
    case Kind::rage: type = S::rage; return true;
    case Kind::haste: type = S::haste; return true;
    case Kind::freeze: type = S::freeze; return true;
    case Kind::curseStatus: type = S::curse; return true;
    default: return false;
  }
}

// Tells whether Turn pauses for one attack clip before each target. With a clip of 0.5 seconds and
// three targets, an attack step spends 1.5 seconds on these pauses, a pass step none.
bool WaitsPerTarget(Kind kind) {
  return kind != Kind::pass && kind != Kind::hazard && kind != Kind::poisonSickness && kind != Kind::runAway &&
         kind != Kind::addStatusEffect && kind != Kind::changeAnimator && kind != Kind::summon;
}

// Without a Singleton there is no setting to read, and animations count as on.
bool AnimationsOn() { return !Singleton::Instance || Singleton::Instance->playerAnimations; }

}  // namespace

// ---- targets ----

std::vector<Status*> Enemy::ResolveTargets(const Attack& step, const std::vector<Enemy*>& notCharmed,
                                           const std::vector<Enemy*>& charmed) const {
  // Decides whom a step reaches, seen from the side this enemy is on: charm turns the meaning of
  // the authored target around. An empty result makes the step pass without effect.
  const bool isCharmed = IsCharmed();
  // These two kinds ignore the authored target and go to the hero. They return before the defender
  // check below, so a charmed defender cannot take them over, and a charmed enemy aims them at
  // nobody.
  if (step.type == Kind::hazard || step.type == Kind::curseStatus) {
    if (isCharmed) return {};
    Status* hero = HeroStatus();
    return hero ? std::vector<Status*>{hero} : std::vector<Status*>{};
  }
  std::vector<Status*> targets;
  switch (step.target) {
    case Target::player:
      if (isCharmed && !isPet && !notCharmed.empty()) {
        // The upper bound must be exclusive for the index to fit: with three candidates it may
        // yield 0, 1 or 2. notCharmed can also hold enemies that are no longer living, hence the
        // test of stats that follows.
        Enemy* victim = notCharmed[engine::Random::Range(0, static_cast<int>(notCharmed.size()))];
        if (victim->stats) targets.push_back(victim->stats);
      } else if (Status* side = PetOrHero()) {
        targets.push_back(side);
      }
      break;
    case Target::enemy:
      // For a pet this target is the enemy the player has selected, and nobody if none is. For any
      // other enemy it means itself.
      if (isPet) {
        if (Status* selected = gameManager && gameManager->targetedEnemy ? gameManager->targetedEnemy->stats.get() : nullptr)
          targets.push_back(selected);
      } else if (stats) {
        targets.push_back(stats);
      }
      break;
    case Target::allEnemies:
      // A charmed enemy's own side is the hero together with the other charmed enemies, so an
      // effect for the whole line goes to them instead.
      if (isCharmed && !isPet) {
        if (Status* hero = HeroStatus()) targets.push_back(hero);
        for (Enemy* enemy : charmed) targets.push_back(enemy->stats);
      } else {
        for (Enemy* enemy : allEnemies) {
          if (enemy->stats) targets.push_back(enemy->stats);
        }
      }
      break;
    case Target::unspecified:
      if (Status* hero = HeroStatus()) targets.push_back(hero);
      break;
    default: break;
  }
  // A charmed defender to the right of the hero takes hits meant for the hero.
  Status* hero = HeroStatus();
  // Applies only when the hero is the single target. A pet chosen by PetOrHero is not the hero and
  // keeps its hit, and a step reaching a whole group is not redirected.
  if (hero && targets.size() == 1 && targets.front() == hero) {
    const float heroX = player && player->playerSpritePositionTransform ? player->playerSpritePositionTransform->position().x
                                                                         : hero->transform().position().x;
    Enemy* defender = nullptr;
    // The loop does not stop at the first match, so among several suitable defenders the last one
    // in the list takes the hit, not the nearest.
    for (Enemy* enemy : charmed) {
      if (Live(enemy) && enemy->transform().position().x > heroX &&
          enemy->CheckForProperty(EnemyProperty::Type::blocking))
        defender = enemy;
    }
    if (defender) targets = {defender->stats};
  }
  return targets;
}

// ---- the turn ----

engine::Coroutine Enemy::Turn() {
  // The plan is taken over and cleared before any check, so that an early return leaves no used
  // intention behind. The local pointer also keeps the steps alive across the waits below,
  // whatever happens to myNextAttack.
  std::shared_ptr<PossibleAttack> intention = myNextAttack;
  myNextAttack = nullptr;
  FindManagers();
  const auto phase = gameFlowManager ? gameFlowManager->battlePhase : GameFlowManager::BattlePhase::outOfBattle;
  // Pets sit out the enemies' phase and other enemies sit out the pets' phase, so a call in the
  // wrong phase ends here, before NextTurn can touch the statuses.
  if (!stats || !gameManager || gameManager->dead || dead || (isPet && phase == GameFlowManager::BattlePhase::enemyTurn) ||
      (!isPet && phase == GameFlowManager::BattlePhase::petTurn))
    co_return;
  co_await stats->NextTurn();
  // The start of the turn can cost the enemy its life or its stats, so both are checked again
  // after the wait. TurnEnd is not reached in that case.
  if (!stats || stats->health < 1) co_return;

  // Charmed enemies must be living to be listed as such. Everything else, the dead included, lands
  // in notCharmed, so its users cannot count on stats being there.
  std::vector<Enemy*> notCharmed, charmed;
  for (Enemy* enemy : allEnemies) {
    if (Live(enemy) && enemy->stats->IsCharmed()) charmed.push_back(enemy);
    else notCharmed.push_back(enemy);
  }
  AllEnemiesConsiderActionOverride();
  // An override takes precedence over the plan picked up at the start, and can supply a turn where
  // there was no plan.
  if (myOverrideIntention) intention = myOverrideIntention;
  if (!intention || intention->attacks.empty()) co_return;

  for (const auto& stepRef : intention->attacks) {
    Attack& step = *stepRef;
    while (gameFlowManager && gameFlowManager->isCheckingEffects) co_await engine::NextFrame();
    // The enemy may die while other effects are being worked through, for example in answer to its
    // previous step. Its remaining steps are then dropped.
    if (dead) co_return;
    if (AnimationsOn() && !step.hideIntention) {
      if (step.attackAnimation == Attack::AttackAnimation::buff) PlayAnimation("enemyPos_buff");
      else if (step.attackAnimation == Attack::AttackAnimation::attack) PlayAnimation("enemyPos_attack");
    }
    if (step.type == Kind::runAway) {
      // RunAway destroys the stats and the object itself, so the turn must end here without
      // touching either again.
      co_await RunAway();
      co_return;
    }
    if (step.type == Kind::summon) {
      co_await Summon(step);
    } else if (step.type == Kind::hazard) {
      if (gameManager && gameManager->dead) co_return;
      co_await PlaceHazards(step);
    } else {
      // Targets are worked out anew for each step, but from the charm lists made at the start of
      // the turn. A charm gained or lost between steps therefore does not move an enemy from one
      // list to the other.
      for (Status* target : ResolveTargets(step, notCharmed, charmed)) {
        // The target may be destroyed during the animation pause. A Ref notices this where a plain
        // pointer would not, so it is tested both before and after the wait.
        engine::Ref<Status> alive = target;
        if (!alive) continue;
        if (WaitsPerTarget(step.type) && AnimationsOn()) {
          const float length = GetClipLength(positionAnimator.get(), "enemyPos_attack");
          if (length > 0) co_await engine::WaitForSeconds(length);
        }
        if (alive) co_await PerformStep(step, *alive);
      }
    }
    // The icon is found by the identity of the step, not by its kind, so two attack steps in one
    // plan fade their own icons. The quarter second that follows also spaces out steps that have
    // no icon.
    EnemyActionPreview* fading = nullptr;
    for (EnemyActionPreview* icon : EnemyActionPreview::enemyActionPreviews) {
      if (icon->myAttackReference != stepRef) continue;
      if (auto* animator = icon->GetComponent<engine::Animator>()) animator->Play("Out");
      fading = icon;
    }
    engine::Ref<EnemyActionPreview> fadingRef = fading;
    co_await engine::WaitForSeconds(0.25f);
    if (fadingRef) engine::Destroy(&fadingRef->gameObject());
  }
  if (stats) co_await stats->TurnEnd();
  // Drops any plan that was set while the steps ran, so the next one has to be chosen afresh.
  myNextAttack = nullptr;
}

engine::Coroutine Enemy::PerformStep(Attack& step, Status& target) {
  const int power = step.currentPower;
  S statusType{};
  switch (step.type) {
    // Attack and Vampire take damage as a negative amount while ChangeHealth takes healing as a
    // positive one: a power of 7 becomes -7 here and stays 7 for heal.
    case Kind::attack: target.Attack(stats, -power, nullptr, false, false, false); break;
    case Kind::block: target.ChangeArmor(static_cast<float>(power), Math::summative); break;
    case Kind::pass: combat::PlaySound("blipUp"); break;
    case Kind::heal: target.ChangeHealth(power, nullptr, false); break;
    case Kind::vampire: target.Vampire(stats, -power, nullptr); break;
    case Kind::selfDestruct:
      // The target is struck first, while this enemy's stats are still there to be named as
      // attacker. They are tested again before the blow against itself, since the first one may
      // have changed that.
      target.Attack(stats, -power, nullptr, false, false, false);
      if (stats) stats->Attack(stats, -999, nullptr, false, false, false);
      break;
    case Kind::steal: Steal(step, target); break;
    case Kind::addStatusEffect:
      // The power is worked out again at this moment, so the line below must read
      // step.currentPower and not the copy made at the top.
      SetCurrentPower(step);
      if (!step.prefabs.empty() && step.prefabs.front())
        target.AddStatusEffectFromPrefab(*step.prefabs.front(), step.isNumeric, step.currentPower);
      break;
    case Kind::changeAnimator:
      ChangeAnimator(step.animator);
      PlayAnimation("enemyPos_buff");
      break;
    default:
      // Kinds that neither have a case above nor map to a status do nothing to the target.
      if (StatusOfStep(step.type, statusType)) target.AddStatusEffect(statusType, static_cast<float>(power), Math::summative);
      break;
  }
  co_return;
}

// ---- summons, hazards, stealing ----

engine::Coroutine Enemy::Summon(Attack& step) {
  if (displayName == Item2::GetDisplayName("Vaduzur")) {
    // The choice of sound draws on the Cosmetic generator, not on the Random::Range calls that
    // pick targets.
    combat::PlaySound("instr_flute_" + std::to_string(engine::Random::Cosmetic().Range(1, 5)));
    if (spriteAnimator) spriteAnimator->Play("UseItem");
  } else {
    combat::PlaySound("generic");
  }
  if (AnimationsOn()) {
    const float length = GetClipLength(positionAnimator.get(), "enemyPos_attack");
    if (length > 0) co_await engine::WaitForSeconds(length);
  }
  for (const auto& prefab : step.prefabs) {
    // The waits come before the count of enemies, so that it is current for each prefab. With five
    // in the line and two prefabs, the first is created and the second is skipped.
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForFixedUpdate();
    // The line holds at most six enemies, the dying ones still counted.
    if (!prefab || allEnemies.size() > 5) continue;
    engine::GameObject* created = engine::Instantiate(*prefab, engine::Vector3{}, 0, transform().parent());
    if (Enemy* summoned = created->GetComponent<Enemy>()) {
      // Die and RunAway grant experience only above 0, so a summoned enemy yields none and cannot
      // be farmed for it.
      summoned->xp = 0;
      summoned->isSummon = true;
      SetEnemyPosition(*summoned);
    }
  }
  if (gameManager) gameManager->ReselectEnemyForDefenders();
}

// A diagonal of curses 1.5 apart whose middle lies 0.75 left of and below the enemy.
engine::Coroutine Enemy::PlaceHazards(Attack& step) {
  const int count = step.currentPower;
  const engine::Vector3 at = transform().position();
  std::vector<engine::GameObject*> curses;
  for (int i = 0; i < count && gameManager; ++i) {
    engine::GameObject* curse = gameManager->CreateCursePublic(step.prefabs);
    if (!curse) continue;
    // The same offset is used for x and y, which makes the diagonal. Three curses get -2.25, -0.75
    // and 0.75; a single one gets -0.75.
    const float offset = -0.75f * count + 1.5f * i;
    curse->transform().SetPosition({at.x + offset, at.y + offset, 0});
    curses.push_back(curse);
  }
  combat::PlaySound("hazard");
  if (!gameManager) co_return;
  // From here on the wait uses this local Ref and no member, so it does not depend on the enemy
  // still existing. Turn awaits the whole coroutine and so stands still until the reorganization
  // phase is over.
  engine::Ref<GameManager> director = gameManager;
  co_await director->CreateCurseReorg(curses, false);
  while (director && director->inventoryPhase == GameManager::InventoryPhase::specialReorganization)
    co_await engine::NextFrame();
}

void Enemy::Steal(Attack& step, Status& target) {
  if (IsCharmed() || !gameManager) return;
  target.Attack(stats, 0, nullptr, false, false, false);
  // The theft is capped by the gold at hand: a power of 15 against 10 gold takes 10, and the total
  // does not drop below zero.
  const int amount = std::min(step.currentPower, gameManager->goldAmount);
  gameManager->ChangeGold(-amount);
  // Records the amount actually taken, not the step's power, so PayOutWealth later returns no more
  // than was lost.
  if (stats) stats->AddStatusEffect(S::Wealthy, static_cast<float>(amount), Math::summative);
  combat::PlaySound("negative");
  if (Player::main) Player::main->Hurt();
}

// ---- the enemy's own reactive effects ----

engine::Coroutine Enemy::ApplyEffect(std::shared_ptr<Item2::CombattEffect> combattEffect) {
  // Works out its own targets instead of using ResolveTargets, so neither the hero's pets nor a
  // charmed defender stand in for the hero here.
  if (dead || !combattEffect || !combattEffect->effect) co_return;
  const Item2::Effect& effect = *combattEffect->effect;
  std::vector<Status*> targets;
  Status* hero = HeroStatus();
  switch (effect.target) {
    case Target::allEnemies:
      for (Enemy* enemy : allEnemies) {
        if (Live(enemy)) targets.push_back(enemy->stats);
      }
      break;
    case Target::enemy:
      if (stats) targets.push_back(stats);
      break;
    case Target::player:
      if (hero) targets.push_back(hero);
      break;
    default: break;
  }
  std::vector<Enemy*> opponents, setAside;
  for (Enemy* enemy : allEnemies) {
    if (Live(enemy) && !enemy->stats->IsCharmed()) opponents.push_back(enemy);
    else setAside.push_back(enemy);
  }
  // Charm swaps the sides, as in ResolveTargets: an effect on the whole line goes to the hero and
  // those set aside, and one meant for the hero goes to a random living uncharmed enemy. An effect
  // on the enemy itself is unchanged.
  if (IsCharmed()) {
    if (effect.target == Target::allEnemies) {
      targets.clear();
      if (hero) targets.push_back(hero);
      for (Enemy* enemy : setAside) {
        if (enemy->stats) targets.push_back(enemy->stats);
      }
    } else if (effect.target == Target::player && !opponents.empty()) {
      targets = {opponents[engine::Random::Range(0, static_cast<int>(opponents.size()))]->stats.get()};
    }
  }

  using E = Item2::Effect::Type;
  const int value = engine::Numbers::RoundToInt(effect.value);
  for (Status* raw : targets) {
    // An earlier pass of this loop may have brought down a later target, so each is checked just
    // before use.
    engine::Ref<Status> target = raw;
    if (!target) continue;
    switch (effect.type) {
      // The hero stands as the attacker here: content relies on the hero's rage and weak applying.
      case E::Damage: target->Attack(hero, -value, nullptr, false, false, false); break;
      case E::Block: target->ChangeArmor(static_cast<float>(value), Math::summative); break;
      case E::HP: target->ChangeHealth(value, nullptr, false); break;
      // Action points belong to the Player and not to the target's Status, so the target list only
      // decides how many times they are changed.
      case E::AP:
        if (Player::main) Player::main->ChangeAP(value);
        break;
      // Poison and Spikes follow the authored mathematicalType, whereas the other statuses here
      // are summed whatever the effect says. A new status type needs its own case, as unlisted
      // ones are skipped.
      case E::Poison: target->AddStatusEffect(S::poison, static_cast<float>(value), effect.mathematicalType); break;
      case E::Regen: target->AddStatusEffect(S::regen, static_cast<float>(value), Math::summative); break;
      case E::Spikes: target->AddStatusEffect(S::spikes, static_cast<float>(value), effect.mathematicalType); break;
      case E::Haste: target->AddStatusEffect(S::haste, static_cast<float>(value), Math::summative); break;
      case E::Slow: target->AddStatusEffect(S::slow, static_cast<float>(value), Math::summative); break;
      case E::Rage: target->AddStatusEffect(S::rage, static_cast<float>(value), Math::summative); break;
      case E::Weak: target->AddStatusEffect(S::weak, static_cast<float>(value), Math::summative); break;
      case E::ToughHide: target->AddStatusEffect(S::toughHide, static_cast<float>(value), Math::summative); break;
      case E::Dodge: target->AddStatusEffect(S::dodge, static_cast<float>(value), Math::summative); break;
      case E::Burn: target->AddStatusEffect(S::fire, static_cast<float>(value), Math::summative); break;
      case E::Freeze: target->AddStatusEffect(S::freeze, static_cast<float>(value), Math::summative); break;
      default: break;
    }
  }
  // Played even if no target was found. ConsiderActionResponse awaits this coroutine, so several
  // matching effects follow one another a tenth of a second apart.
  PlayAnimation("enemyPos_buff");
  co_await engine::WaitForSeconds(0.1f);
}
