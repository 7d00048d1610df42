// Enemy: choosing the intention, rolling its powers, drawing its icons, and the changes of the
// intention between choices.
#include <algorithm>

#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/enemy_action_preview.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

namespace {

using Kind = Enemy::Attack::Type;
using Target = Item2::Effect::Target;
using Property = RunType::RunProperty::Type;
using Math = Item2::Effect::MathematicalType;

bool HasStep(const Enemy::PossibleAttack& candidate, Kind kind) {
  return std::any_of(candidate.attacks.begin(), candidate.attacks.end(),
                     [&](const auto& step) { return step->type == kind; });
}

bool IsSelfHeal(const Enemy::PossibleAttack& candidate) {
  return std::any_of(candidate.attacks.begin(), candidate.attacks.end(),
                     [](const auto& step) { return step->type == Kind::heal && step->target == Target::enemy; });
}

/// The value of a status kind, 0 when the combatant lacks it.
int ValueOrZero(const Status* status, StatusEffect::Type kind) {
  // GetStatusEffectValue answers -999 for a kind the combatant lacks, and the max turns that into
  // 0 so it can go straight into a sum.
  return status ? std::max(0, status->GetStatusEffectValue(kind)) : 0;
}

// A row is found by the kind's integer value, so the rows of the table must follow the order of
// Attack::Type.
struct IconDefault {
  int sprite;  // position in intentionSprites; -1: none
  Target target;
  bool showsPower;
};

/// Default icon, target and number of each kind, by kind.
constexpr IconDefault kIconDefaults[Enemy::Attack::kTypeCount] = {
    {0, Target::player, true},         // attack
    {1, Target::enemy, true},          // block
    {5, Target::player, true},         // poison
    {8, Target::enemy, true},          // spikes
    {6, Target::enemy, true},          // regen
    {9, Target::enemy, false},         // summon
    {4, Target::unspecified, false},   // pass
    {2, Target::enemy, true},          // heal
    {10, Target::player, true},        // vampire
    {12, Target::player, true},        // hazard
    {13, Target::player, true},        // burn
    {14, Target::enemy, true},         // dodge
    {15, Target::player, true},        // slow
    {16, Target::player, true},        // weak
    {17, Target::enemy, true},         // rage
    {18, Target::enemy, true},         // haste
    {21, Target::player, true},        // selfDestruct
    {19, Target::enemy, false},        // poisonSickness
    {20, Target::enemy, false},        // runAway
    {23, Target::player, true},        // steal
    {24, Target::player, true},        // freeze
    {25, Target::player, false},       // curseStatus
    {-1, Target::enemy, false},        // addStatusEffect
    {-1, Target::unspecified, true},   // changeAnimator
};

// Nothing but the kind is set. DrawStep supplies the sprite, the target and the number when the
// intention is drawn.
std::shared_ptr<Enemy::PossibleAttack> OneStepIntention(Kind kind) {
  auto candidate = std::make_shared<Enemy::PossibleAttack>();
  auto step = std::make_shared<Enemy::Attack>();
  step->type = kind;
  candidate->attacks.push_back(step);
  return candidate;
}

}  // namespace

// ---- choosing ----

engine::Coroutine Enemy::SetIntention() {
  FindManagers();
  if (dead || !stats || !gameManager || !gameFlowManager) co_return;
  // An override is dropped first, so the choice starts afresh; ConsiderActionOverride near the end
  // puts it back if its cause still holds.
  RevertIntentionBack();

  // Brings back the usual attacks once a temporary list from ChangeIntentionPerm is used up. That
  // call shows the first entry and sets actionNum to 1, so with a list of two, the next choice
  // takes entry 1 and the one after it, at actionNum 2, lands here.
  if (!storedAttacks.empty() && actionNum >= static_cast<int>(possibleAttacks.size())) {
    if (spriteAnimator && !defaultAnimator.empty()) {
      ChangeAnimator(defaultAnimator);
      PlayAnimation("enemyPos_buff");
    }
    possibleAttacks = std::move(storedAttacks);
    // A moved-from vector has no guaranteed content, and the test above relies on this one being
    // empty.
    storedAttacks.clear();
    actionNum = 0;
  }

  // The list is a copy but its records are shared: erasing leaves possibleAttacks whole, while the
  // cooldowns counted below belong to the enemy. Candidates erased here do not count down this
  // turn.
  Candidates candidates = isPerformingAlternateAttacks ? alternatePossibleAttacks : possibleAttacks;
  std::erase_if(candidates, [](const auto& candidate) {
    if (candidate->skipIfEnemyExists.empty()) return false;
    return std::any_of(allEnemies.begin(), allEnemies.end(),
                       [&](Enemy* e) { return IsMatchingAny(candidate->skipIfEnemyExists, e->gameObject()); });
  });

  myNextAttack = nullptr;
  Candidates eligible;
  // Integer division: with a maxHealth of 50 the ceiling is 50 - 12 = 38, so a self heal is left
  // out from 39 health upwards.
  const int healCeiling = stats->maxHealth - stats->maxHealth / 4;
  for (const auto& candidate : candidates) {
    if (candidate->currentCoolDown > 0) {
      --candidate->currentCoolDown;
      continue;
    }
    if (!(IsSelfHeal(*candidate) && stats->health > healCeiling)) eligible.push_back(candidate);
    // Such a candidate is taken at once, outside the rotation, even if the line above kept it from
    // `eligible`. The break also means that the candidates after it do not count down this turn.
    if ((candidate->coolDown == 999 && candidate->currentCoolDown == 0) || candidate->alwaysConsiderFirst) {
      myNextAttack = candidate;
      break;
    }
  }

  const Status* heroStatus = Player::main ? Player::main->stats.get() : nullptr;
  // A hero who is already cursed gets no further curseStatus from the eligible attacks. A
  // candidate picked by the break above is not affected.
  if (!eligible.empty() && heroStatus && heroStatus->GetStatusEffectValue(StatusEffect::Type::curse) > 0)
    std::erase_if(eligible, [](const auto& candidate) { return HasStep(*candidate, Kind::curseStatus); });

  if (!myNextAttack) {
    // If nothing is eligible, the choice falls back to the whole filtered list, including attacks
    // that are cooling down and heals that are not needed.
    const Candidates& list = eligible.empty() ? candidates : eligible;
    // Nothing to choose from: the enemy sits this turn out rather than reading past the list.
    if (list.empty()) co_return;
    // actionNum counts through a list whose length can change from turn to turn, so it is checked
    // against the present size and starts again at 0.
    if (actionNum < 0 || actionNum >= static_cast<int>(list.size())) actionNum = 0;
    myNextAttack = list[actionNum];
    ++actionNum;
  }
  // With a coolDown of 2 the candidate is counted down on the next two choices and is eligible on
  // the third.
  if (myNextAttack->coolDown != -999) myNextAttack->currentCoolDown = myNextAttack->coolDown;

  // Must follow the choice, because an override replaces myNextAttack and would otherwise be
  // overwritten.
  ConsiderActionOverride();
  CreateIntentionObject();
}

void Enemy::SetAllEnemyIntentionsBackup() {
  // Loops over a copy, so that enemies may join or leave allEnemies meanwhile. Enemies that
  // already have an intention keep it.
  for (Enemy* enemy : std::vector<Enemy*>(allEnemies)) {
    if (!enemy->myNextAttack) enemy->StartCoroutine(enemy->SetIntention());
  }
}

// ---- power ----

void Enemy::SetCurrentPower(Attack& attack) {
  attack.powerIsSet = true;
  attack.currentPower = engine::Numbers::RoundToInt(engine::Random::Range(attack.powerRange.x, attack.powerRange.y));
  if (attack.type == Kind::attack) {
    // The property's value is a percentage added to the power: 50 turns 10 into 15. It applies
    // even to steps with ignoreScaling, which is tested later.
    if (const auto* property = RunTypeManager::CheckForRunProperty(Property::enemyAttacksMultipler))
      attack.currentPower = engine::Numbers::RoundToInt((property->value + 100) / 100.0f * attack.currentPower);
  }
  const GameManager* director = GameManager::main;
  if (!director || attack.ignoreScaling || attack.type == Kind::hazard || attack.type == Kind::dodge ||
      attack.type == Kind::curseStatus)
    return;
  const int turn = GameFlowManager::main ? GameFlowManager::main->turnNumber : 0;
  // Long fights grow harder: nothing is added up to turn 7, then 2 on turn 8 and 6 on turn 10.
  attack.currentPower += std::max(0, 2 * turn - 14);
  // Floors beyond three levels add more. With 3 floors per level, floor 10 is 1 deep and adds 4,
  // floor 11 adds 6.
  const int deepFloors = director->floor - 3 * director->floorsPerLevel;
  if (deepFloors > 0) attack.currentPower += 2 * deepFloors + 2;
}

// ---- icons ----

void Enemy::CreateIntentionObject() {
  if (!enemyIntentParent) return;
  engine::Debug::Log("Create intention");
  // Old icons go first, even when nothing is drawn afterwards. The loop runs over a copy, since
  // icons may leave the shared list as they are destroyed.
  for (EnemyActionPreview* icon : std::vector<EnemyActionPreview*>(EnemyActionPreview::enemyActionPreviews)) {
    if (icon->enemy.get() == this) engine::Destroy(&icon->gameObject());
  }
  const auto& shown = myOverrideIntention ? myOverrideIntention : myNextAttack;
  if (!shown) return;
  int iconsDrawn = 0;
  for (const auto& step : shown->attacks) DrawStep(step, iconsDrawn);
  UpdateIntentionRageAndWeak();
}

void Enemy::DrawStep(const std::shared_ptr<Attack>& stepRef, int& iconsDrawn) {
  Attack& step = *stepRef;
  if (step.hideIntention) return;

  step.description = step.startingDescription;
  if (step.reactionary) {
    if (auto* movement = engine::FindObjectOfType<ItemMovement>()) movement->CreateHighlight({1, 0, 0, 1}, nullptr);
  }
  // The icon itself; the power and defaults below hold for the step whether or not one is drawn.
  engine::GameObject* icon = enemyIntentPrefab ? engine::Instantiate(*enemyIntentPrefab, enemyIntentParent.get()) : nullptr;
  if (EnemyActionPreview* preview = icon ? icon->GetComponent<EnemyActionPreview>() : nullptr) {
    preview->myAttackReference = stepRef;
    preview->enemy = this;
  }
  engine::TextLabel* text = icon ? icon->GetComponentInChildren<engine::TextLabel>(true) : nullptr;
  engine::Image* image = icon ? icon->GetComponentInChildren<engine::Image>(true) : nullptr;

  // Each drawing rolls again, so a redraw can change the number. The roll precedes the conversions
  // because the poison one builds on it: a power of 6 becomes an attack of 9.
  SetCurrentPower(step);
  if (step.type == Kind::poison && RunTypeManager::CheckForRunProperty(Property::enemiesWontPoison)) {
    step.type = Kind::attack;
    step.target = Target::player;
    step.attackAnimation = Attack::AttackAnimation::attack;
    step.currentPower = engine::Numbers::RoundToInt(1.5f * step.currentPower);
  } else if ((step.type == Kind::hazard || step.type == Kind::curseStatus) &&
             RunTypeManager::CheckForRunProperty(Property::enemiesWontCurse)) {
    // The rolled power is not used here; the new one depends on the floor. On floor 4 it lies
    // between 13 and 18.
    const float floor = gameManager ? static_cast<float>(gameManager->floor) : 0.0f;
    step.type = Kind::attack;
    step.target = Target::player;
    step.attackAnimation = Attack::AttackAnimation::attack;
    step.currentPower = engine::Numbers::RoundToInt(engine::Random::Range(1.5f * floor + 7, 1.5f * floor + 12));
  }

  const IconDefault& defaults = kIconDefaults[static_cast<int>(step.type)];
  const auto defaultSprite = [&](int position) -> engine::SpritePtr {
    return position >= 0 && position < static_cast<int>(intentionSprites.size()) ? intentionSprites[position] : nullptr;
  };
  if (step.type == Kind::hazard) {
    const auto* renderer = !step.prefabs.empty() && step.prefabs.front()
                               ? step.prefabs.front()->GetComponentInChildren<engine::SpriteRenderer>(true)
                               : nullptr;
    step.sprite = renderer ? renderer->sprite : defaultSprite(12);
  } else if (step.type == Kind::addStatusEffect) {
    const auto* effect = !step.prefabs.empty() && step.prefabs.front() ? step.prefabs.front()->GetComponent<StatusEffect>()
                                                                       : nullptr;
    if (effect && effect->mainSpriteRenderer) step.sprite = effect->mainSpriteRenderer->sprite;
  } else if (!step.sprite) {
    // ConsiderActionOverride gives a sleeping enemy a pass without a sprite, so it arrives here
    // and gets picture 22 in place of the usual 4.
    const bool asleep = step.type == Kind::pass && OwnStatusValue(static_cast<int>(StatusEffect::Type::sleep)) >= 1;
    step.sprite = defaultSprite(asleep ? 22 : defaults.sprite);
  }
  if (step.target == Target::unspecified) step.target = defaults.target;

  std::string number = std::to_string(step.currentPower);
  if (!defaults.showsPower || (step.type == Kind::hazard && step.currentPower == 1)) number.clear();
  if (step.type == Kind::addStatusEffect && step.isNumeric) number = std::to_string(step.currentPower);
  if (text) text->SetText(number);
  if (image) {
    image->SetEnabled(true);
    image->sprite = step.sprite;
  }
  ++iconsDrawn;
  if (step.target == Target::allEnemies && image) {
    // The second picture is copied after the sprite is set, so both match; as first sibling it is
    // drawn behind the original.
    engine::GameObject* shadow = engine::Instantiate(image->gameObject(), image->transform().position() +
                                                                              engine::Vector3{0.1f, 0.1f, 0}, 0,
                                                     image->transform().parent());
    shadow->transform().SetAsFirstSibling();
  }
}

// Changes the labels and never currentPower, so it can be run repeatedly without adding up. An
// attack of 8 with 3 rage and 5 weak shows 6.
void Enemy::UpdateIntentionRageAndWeak() {
  if (!myNextAttack) return;
  using S = StatusEffect::Type;
  const int rage = ValueOrZero(stats, S::rage), weak = ValueOrZero(stats, S::weak);
  const int haste = ValueOrZero(stats, S::haste), slow = ValueOrZero(stats, S::slow);
  for (const auto& step : myNextAttack->attacks) {
    int shown;
    if (step->type == Kind::attack || step->type == Kind::selfDestruct) shown = std::max(0, step->currentPower + rage - weak);
    else if (step->type == Kind::block) shown = std::max(0, step->currentPower + haste - slow);
    else continue;
    for (EnemyActionPreview* icon : EnemyActionPreview::enemyActionPreviews) {
      if (icon->myAttackReference != step) continue;
      if (auto* text = icon->GetComponentInChildren<engine::TextLabel>(true)) text->SetText(std::to_string(shown));
    }
  }
}

// During an override from ChangeIntention this answers for the override, as that one is in
// myNextAttack too.
bool Enemy::HasCurrentIntentType(Attack::Type type) const { return myNextAttack && HasStep(*myNextAttack, type); }

// ---- temporary intentions ----

void Enemy::ConsiderActionOverride() {
  if (!stats || dead) return;
  // The order decides when several apply: poison that reaches the health wins over sleep, and
  // sleep over running away. Poison of 7 against 7 health is enough.
  if (stats->GetStatusEffectValue(StatusEffect::Type::poison) >= stats->health) {
    ChangeIntention(Kind::poisonSickness);
  } else if (stats->GetStatusEffectValue(StatusEffect::Type::sleep) != -999) {
    ChangeIntention(Kind::pass);
  } else if (!gameFlowManager || gameFlowManager->IsLivingNonCoward() || isPet) {
    RevertIntentionBack();
  } else {
    ChangeIntention(Kind::runAway);
  }
}

void Enemy::AllEnemiesConsiderActionOverride() {
  for (Enemy* enemy : std::vector<Enemy*>(allEnemies)) enemy->ConsiderActionOverride();
}

void Enemy::ChangeIntention(Attack::Type type) {
  if (!gameManager || !gameFlowManager) {
    gameManager = GameManager::main;
    gameFlowManager = GameFlowManager::main;
  }
  // An override of the same kind stays as it is, which avoids a redraw and a new roll each time
  // the status is checked.
  if (myOverrideIntention && !myOverrideIntention->attacks.empty() && myOverrideIntention->attacks.front()->type == type)
    return;
  auto intention = OneStepIntention(type);
  if (type == Kind::poisonSickness) intention->attacks.front()->attackAnimation = Attack::AttackAnimation::none;
  myOverrideIntention = intention;
  myNextAttack = intention;
  CreateIntentionObject();
}

void Enemy::RevertIntentionBack() {
  if (!myOverrideIntention) return;
  myOverrideIntention = nullptr;
  CreateIntentionObject();
}

// ---- permanent changes ----

void Enemy::ChangeIntentionPerm(std::shared_ptr<PossibleAttack> possibleAttack) {
  FindManagers();
  // An active override wins: the new attack is dropped here, not stored.
  if (myOverrideIntention && !myOverrideIntention->attacks.empty()) return;
  myNextAttack = std::move(possibleAttack);
  CreateIntentionObject();
}

void Enemy::ChangeIntentionPerm(const Candidates& temporary) {
  if (temporary.empty()) return;
  ChangeIntentionPerm(temporary.front());
  // The usual list is parked before it is replaced, and SetIntention brings it back. actionNum
  // becomes 1 because the front entry has already had its turn as the intention.
  storedAttacks = possibleAttacks;
  possibleAttacks = temporary;
  actionNum = 1;
}

void Enemy::ChangeIntentionPerm(Attack::Type type, Attack::AttackAnimation attackAnimation, engine::Vector2 powerRange) {
  FindManagers();
  if (myOverrideIntention && !myOverrideIntention->attacks.empty() && myOverrideIntention->attacks.front()->type == type)
    return;
  auto intention = OneStepIntention(type);
  Attack& step = *intention->attacks.front();
  step.attackAnimation = attackAnimation;
  step.powerRange = powerRange;
  SetCurrentPower(step);
  myNextAttack = intention;
  CreateIntentionObject();
}

// The steps are shared with the candidate, so the change outlives this turn.
void Enemy::ConsiderIntentSwapFeedbackMicrophone() {
  if (!myOverrideIntention && myNextAttack) myOverrideIntention = myNextAttack->Clone();
  if (!myOverrideIntention) return;
  for (const auto& step : myOverrideIntention->attacks) {
    // The else matters: a step just turned into a block must not be turned back by the second
    // test. Sprites are set outright since DrawStep keeps a sprite that is already there. The
    // powerRange stays, so the block is rolled from the attack's range.
    if (step->type == Kind::attack && step->target == Target::player) {
      step->type = Kind::block;
      step->target = Target::enemy;
      step->sprite = blockSprite;
      step->attackAnimation = Attack::AttackAnimation::buff;
    } else if (step->type == Kind::block && (step->target == Target::enemy || step->target == Target::allEnemies)) {
      step->type = Kind::attack;
      step->target = Target::player;
      step->sprite = attackSprite;
      step->attackAnimation = Attack::AttackAnimation::attack;
    }
  }
  CreateIntentionObject();
}
