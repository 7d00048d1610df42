// Enemy: responses to resolved triggers, the alternate form, swaps into other forms, death,
// flight, and ending a battle abruptly.
#include <algorithm>

#include "combat/combat_calls.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/share_prompt.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "core/digital_cursor.h"
#include "heroes/ui_carving_spacer.h"
#include "platform/animation/animator.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;
using S = StatusEffect::Type;
using Math = Item2::Effect::MathematicalType;
using Kind = Enemy::Attack::Type;

bool Contains(const std::vector<Item2::ItemType>& types, Item2::ItemType type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// An empty slot is ignored, a slot with a UICarvingSpacer is taken out through its Remove, and one
// without is destroyed directly. Die and RunAway both give up their place in the line this way.
void RemoveSlot(const engine::Ref<engine::Transform>& slot) {
  if (!slot) return;
  if (auto* spacer = slot->gameObject().GetComponent<UICarvingSpacer>()) spacer->Remove();
  else engine::Destroy(&slot->gameObject());
}

}  // namespace

// ---- responses ----

engine::Coroutine Enemy::ConsiderActionResponse(Item2::Trigger::ActionTrigger trigger, std::vector<Status*> statsEffected,
                                                std::vector<Item2::ItemType> itemTypes) {
  // The reactions below run in a fixed order: anger, copying the player, the two switches to the
  // alternate form, then the authored combattEffects. Status values are tested with >= 0, so a
  // negative value means the enemy does not have the status, while 0 still counts as having it.
  if (dead || !stats) co_return;
  // These two triggers concern only those who were hit, so an enemy whose stats are not in
  // statsEffected stops here. For other triggers the list is not consulted.
  if ((trigger == Trigger::whenAttacked || trigger == Trigger::onTakeDamage) &&
      std::find(statsEffected.begin(), statsEffected.end(), stats.get()) == statsEffected.end())
    co_return;

  // Angry is turned into rage at each damage trigger that lists this enemy: with Angry 3, two such
  // triggers add 6 rage in total. Angry itself is not used up.
  if (const int angry = stats->GetStatusEffectValue(S::Angry); trigger == Trigger::onTakeDamage && angry >= 0)
    stats->AddStatusEffect(S::rage, static_cast<float>(angry), Math::summative);

  // The new intention's power range lies 2 to either side of the status value, so a value of 5
  // gives 3 to 7.
  if (const int x = stats->GetStatusEffectValue(S::copiesPlayerX); x >= 0) {
    const engine::Vector2 range{static_cast<float>(x - 2), static_cast<float>(x + 2)};
    const bool weaponUse = trigger == Trigger::onUse && Contains(itemTypes, Item2::ItemType::Weapon);
    // The intention changes only if it is not already of that kind. An item typed as both Weapon
    // and Shield leads to attack first; if the enemy already intends to attack, this test fails
    // and the shield branch below can still make it block.
    if (!HasCurrentIntentType(Kind::attack) && (weaponUse || trigger == Trigger::onScratch)) {
      ChangeIntentionPerm(Kind::attack, Attack::AttackAnimation::attack, range);
    } else if (trigger == Trigger::onUse && Contains(itemTypes, Item2::ItemType::Shield) &&
               !HasCurrentIntentType(Kind::block)) {
      ChangeIntentionPerm(Kind::block, Attack::AttackAnimation::buff, range);
    }
  }

  // Shift is a percentage of maximum health, and reaching it exactly is enough: Shift 50 with 20
  // of 40 health left gives 0.5 <= 0.5 and switches. The maxHealth test keeps the division from
  // running on zero.
  if (const int shift = stats->GetStatusEffectValue(S::Shift);
      shift >= 0 && stats->maxHealth > 0 &&
      static_cast<float>(stats->health) / static_cast<float>(stats->maxHealth) <= shift / 100.0f) {
    SwitchToAlternate();
    // The large negative amount has to bring Shift below zero. Otherwise the test above would pass
    // again on later triggers while health stays low, and the switch would repeat.
    stats->AddStatusEffect(S::Shift, -999, Math::summative);
  }

  if (stats->GetStatusEffectValue(S::Lonely) >= 0 && EnemiesAliveCount() == 1) {
    SwitchToAlternate();
    stats->AddStatusEffect(S::Lonely, -999, Math::summative);
  }

  // ApplyEffect suspends, and combattEffects could change during that time, so the loop walks a
  // copy whose iterators stay valid.
  for (const auto& entry : std::vector(combattEffects)) {
    if (!entry->trigger || entry->trigger->trigger != trigger) continue;
    // An effect with no item types, or with Any among them, answers to the trigger whatever item
    // caused it. Otherwise its types are matched against those of the item.
    const auto& types = entry->trigger->types;
    if (types.empty() || Contains(types, Item2::ItemType::Any) || Item2::ShareItemTypes(types, itemTypes))
      co_await ApplyEffect(entry);
    // An effect may have killed this enemy, in which case its remaining effects are dropped.
    if (dead) co_return;
  }
}

// The attack set changes even when there is no alternate animator; only the change of looks
// depends on it. myNextAttack is left alone, so an intention already chosen is not replaced here.
void Enemy::SwitchToAlternate() {
  actionNum = 0;
  if (!alternateAnimator.empty() && spriteAnimator) {
    PlayAnimation("enemyPos_buff");
    ChangeAnimator(alternateAnimator);
  }
  isPerformingAlternateAttacks = true;
}

// ---- forms ----

bool Enemy::ConsiderSwap(EnemySwap::Condition condition) {
  // A swap changes this enemy in place: the object and its stats stay, while looks, attacks,
  // collider, health and effect lists come from the template in newEnemy. The first entry with the
  // condition wins. False means the enemy has not changed form.
  const auto swap = std::find_if(enemySwaps.begin(), enemySwaps.end(),
                                 [&](const EnemySwap& s) { return s.condition == condition; });
  if (swap == enemySwaps.end()) return false;
  if (!swap->newEnemy && rat2) swap->newEnemy = rat2;
  // Without a form to turn into there is no swap: the enemy dies as any other.
  if (!swap->newEnemy || !stats) return false;
  // Taken as a copy because enemySwaps is replaced further down, which would leave the iterator
  // pointing into discarded storage.
  const EnemySwap entry = *swap;
  Enemy& form = *entry.newEnemy;

  ChangeAnimator(form.spriteAnimatorController);
  // The new form's picture; its candidates are copied, so the form's template keeps its own.
  if (const auto* picture = form.GetComponentInChildren<engine::SpriteRenderer>(true); picture && spriteRenderer)
    spriteRenderer->sprite = picture->sprite;
  possibleAttacks = CopyCandidates(form.possibleAttacks);
  // The new form chooses from its own candidates: an alternate the old form had switched to
  // would otherwise hide them for the rest of the battle.
  alternatePossibleAttacks = CopyCandidates(form.alternatePossibleAttacks);
  alternateAnimator = form.alternateAnimator;
  alternateName = form.alternateName;
  isPerformingAlternateAttacks = false;
  actionNum = 0;

  const engine::BoxCollider2D* formCollider = form.GetComponent<engine::BoxCollider2D>();
  if (boxCollider2D && formCollider) {
    boxCollider2D->SetSize(formCollider->size());
    boxCollider2D->SetOffset(formCollider->offset());
  }
  if (formCollider) {
    const engine::Vector3 at = transform().localPosition();
    // Half the collider's height minus 4.8 keeps the lower edge at -4.8 for any height, given an
    // unscaled collider without offset: a height of 3 puts the centre at -3.3.
    transform().SetLocalPosition({at.x, formCollider->size().y / 2 - 4.8f, at.z});
  }
  if (gameManager && gameManager->targetedEnemy.get() == this) gameManager->SelectEnemy(this);

  // Both old values must be read before the lines below overwrite them, since the share carried
  // over is worked out from them.
  const int before = stats->health, beforeMax = stats->maxHealth;
  stats->health = 1;
  using Style = EnemySwap::StatusMigrationStyle;
  stats->SetMaxHP(form.health);
  if (entry.statusMigrationStyle == Style::keepHealthPercentageKeepStatusConditions) {
    // Whole-number share, as authored content expects: a form swapped in below 1 health keeps 0.
    const int share = beforeMax == 0 ? 0 : before / beforeMax;
    stats->SetHealth(engine::Numbers::RoundToInt(static_cast<float>(share * form.health)));
  } else {
    stats->SetHealth(form.health);
  }
  // Powers go before the form's starting effects are added below, so this cannot strip the new
  // ones.
  if (entry.statusMigrationStyle == Style::resetHealthKeepStatusConditionsButNotPowers) stats->RemoveAllPowers();

  if (entry.doParticles && transformParticles) transformParticles->SetActive(true);
  for (const auto& candidate : possibleAttacks) candidate->currentCoolDown = 0;
  // The old form leaves as though it had died: its wealth is paid out, enemies depending on it
  // switch to their alternate, and its Stack enemies appear.
  StartCoroutine(OnDeathEffects());
  StartCoroutine(SetIntention());
  for (const auto& prefab : form.statusEffectsToStartWithPrefabs) {
    if (prefab) stats->AddStatusEffectFromPrefab(*prefab, false, 0);
  }
  statusEffectsToGainEachTurnPrefabs = form.statusEffectsToGainEachTurnPrefabs;
  onDeathEffects = form.onDeathEffects;
  // From here on the form's own swaps apply, so it may turn into yet another form. If it has none,
  // the next ConsiderSwap returns false.
  enemySwaps = form.enemySwaps;
  SetEnemyPosition(*this);
  if (transform().position().y != 3.3f && gameObject().name == "Rat King Variant(Clone)") {
    const engine::Vector3 local = transform().localPosition();
    transform().SetLocalPosition({local.x, -3.3f, local.z});
  }
  return true;
}

// ---- death ----

void Enemy::PayOutWealth() {
  // Needs stats to be still present, which is why both OnDeathEffects and a charmed RunAway call
  // it before the stats object is destroyed.
  if (!stats) return;
  // Steal adds the gold it takes to this status, so a thief that took 10 gives 10 back when it
  // dies.
  if (const int wealthy = stats->GetStatusEffectValue(S::Wealthy); wealthy >= 0 && GameManager::main)
    GameManager::main->ChangeGold(wealthy);
  // Windfall is spread over three kinds of luck in falling amounts: a value of 2 adds 4 to
  // uncommon, 2 to rare and 1 to legendary.
  if (const int windfall = stats->GetStatusEffectValue(S::Windfall); windfall >= 0 && Player::main) {
    Player::main->uncommonLuckFromItems += 2.0f * windfall;
    Player::main->rareLuckFromItems += static_cast<float>(windfall);
    Player::main->legendaryLuckFromItems += windfall / 2.0f;
  }
}

// Shared by Die, which waits for it, and ConsiderSwap, which starts it and carries on.
engine::Coroutine Enemy::OnDeathEffects() {
  if (!stats) co_return;
  PayOutWealth();
  for (Enemy* other : std::vector<Enemy*>(allEnemies)) {
    if (other == this || !other->stats || other->dead) continue;
    // Dependent names the enemies its owner relies on. If this one is among them, the owner
    // switches to its alternate form, and the status is then cancelled so that a later death does
    // not set it off again.
    const StatusEffect* dependent = other->stats->GetStatusEffectOfType(S::Dependent);
    if (!dependent || !IsMatchingAny(dependent->enemyScriptsRelated, gameObject())) continue;
    other->SwitchToAlternate();
    other->stats->AddStatusEffect(S::Dependent, -999, Math::summative);
  }
  const StatusEffect* stack = stats->GetStatusEffectOfType(S::Stack);
  if (!stack) co_return;
  std::vector<engine::Ref<Enemy>> spawned;
  engine::Transform* parent = Player::main ? Player::main->transform().parent() : transform().parent();
  for (const auto& prefab : std::vector(stack->enemyScriptsRelated)) {
    if (!prefab) continue;
    engine::GameObject* created = engine::Instantiate(*prefab, engine::Vector3{}, 0, parent);
    if (Enemy* enemy = created->GetComponent<Enemy>()) {
      SetEnemyPosition(*enemy);
      spawned.push_back(enemy);
    }
  }
  // Enemies spawned during the enemies' phase choose at the next player turn start.
  if (GameFlowManager::main && GameFlowManager::main->battlePhase == GameFlowManager::BattlePhase::enemyTurn) co_return;
  // A fixed update passes before each choice, and a spawned enemy may be destroyed in that time,
  // so the Ref is tested again after the wait.
  for (const auto& enemy : spawned) {
    co_await engine::WaitForFixedUpdate();
    if (enemy) enemy->StartCoroutine(enemy->SetIntention());
  }
}

engine::Coroutine Enemy::Die() {
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  if (boxCollider2D) boxCollider2D->SetEnabled(false);
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->FindNewItem(gameObject(), true);
  // Has to finish before stats is destroyed below, because the payout and the Stack list are read
  // from it.
  co_await OnDeathEffects();
  combat::ConsiderSharePrompt();

  if (GameManager::main) {
    for (const auto& item : rewardItems) GameManager::main->rewardItems.push_back(item);
  }
  if (xp > 0 && Player::main) Player::main->AddExperience(xp, transform().position());
  PlayAnimation("enemyPos_die");
  combat::PlaySoundPitched("enemy_die", 0.9f, 1.1f);
  if (enemyIntentParent) engine::Destroy(&enemyIntentParent->gameObject());
  if (stats) engine::Destroy(&stats->gameObject());
  RemoveSlot(mySpacerLocation);
  co_await engine::WaitForEndOfFrame();

  // Once no living enemy other than cowards is left, the remaining ones flee. The death of a pet
  // does not cause this.
  if (!(GameFlowManager::main && GameFlowManager::main->IsLivingNonCoward()) && !isPet) {
    for (Enemy* enemy : std::vector<Enemy*>(allEnemies)) {
      if (!enemy->dead) enemy->ChangeIntention(Kind::runAway);
    }
  }
  co_await engine::WaitForEndOfFrame();
  const float length = GetClipLength(positionAnimator.get(), "enemyPos_die");
  if (length > 0) co_await engine::WaitForSeconds(length);

  // The callbacks receive this enemy, so they run before its object is destroyed. Walking a copy
  // lets a callback change onDeath without upsetting the loop.
  for (const auto& callback : std::vector(onDeath)) callback(*this);
  if (DigitalCursor::main) DigitalCursor::main->UpdateContextControls();  // one enemy fewer to choose from
  engine::Destroy(&gameObject());
}

// ---- flight ----

engine::Coroutine Enemy::RunAway() {
  transform().SetLocalScale(engine::Vector3::one());
  // A charmed enemy that leaves pays as if beaten: experience, the gold it holds and its wealth.
  // Any other takes these with it.
  if (IsCharmed()) {
    if (xp > 0 && Player::main) Player::main->AddExperience(xp, transform().position());
    if (goldHeld > 0 && GameManager::main) GameManager::main->ChangeGold(goldHeld);
    PayOutWealth();
  }
  // Must come before dead is set and stats destroyed: the stats are passed along as the affected
  // target, and ConsiderActionResponse ignores an enemy that is dead or has none.
  if (GameFlowManager::main && stats)
    GameFlowManager::main->ConsiderAllEffectsPublic(Trigger::whenEnemyRuns, nullptr, {stats.get()}, true, false);
  // Unlike Die, flight hands out no reward items and runs neither OnDeathEffects nor the onDeath
  // callbacks.
  dead = true;
  PlayAnimation("enemyPos_runAway");
  combat::PlaySound("enemy_die");
  if (enemyIntentParent) engine::Destroy(&enemyIntentParent->gameObject());
  if (stats) engine::Destroy(&stats->gameObject());
  RemoveSlot(mySpacerLocation);
  co_await engine::WaitForEndOfFrame();
  const float length = GetClipLength(positionAnimator.get(), "enemyPos_runAway");
  // The wait is longer than the clip's nominal length: 0.6 seconds becomes 2. With no length
  // found, the object goes after a single frame.
  if (length > 0) co_await engine::WaitForSeconds(length / 0.3f);
  engine::Destroy(&gameObject());
}

void Enemy::EndCombatAbruptly() {
  // Enemies are destroyed directly, without passing through Die or RunAway, so nothing is paid out
  // and no onDeath callback runs. The copy keeps the loop valid if allEnemies shrinks meanwhile.
  for (Enemy* enemy : std::vector<Enemy*>(allEnemies)) engine::Destroy(&enemy->gameObject());
  if (GameFlowManager::main) GameFlowManager::main->EndCombatAbruptly();
  if (Player::main && Player::main->animator) Player::main->animator->Play("Player_Idle");
}
