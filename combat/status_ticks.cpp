// Status: the three timed turn ticks (burn, start of turn, end of turn).
//
// Each walks the effect row by index, reading the child count anew for every effect: an effect
// removed during the walk stays in the row until the end of the frame.
#include "combat/combat_calls.h"
#include "combat/player.h"
#include "combat/status.h"

namespace {
using Kind = StatusEffect::Type;
using Timing = StatusEffect::DecreasesTime;
using ItemStatus = Item2::ItemStatusEffect::Type;
using Math = Item2::Effect::MathematicalType;
constexpr float kTickPause = 0.25f;

StatusEffect* EffectAt(const engine::Transform& row, int index) {
  return row.GetChild(index)->gameObject().GetComponent<StatusEffect>();
}
}  // namespace

engine::Coroutine Status::ConsiderBurn() {
  // The status can be destroyed during a pause. This reference turns null then, and the loop tests
  // it before it touches any member.
  const engine::Ref<Status> self = this;
  if (!parent || health < 1) co_return;
  // Health is tested again for every effect, since the burn damage may have brought the combatant
  // down.
  for (int i = 0; self && statusEffects && parent && health >= 1 && i < statusEffects->childCount(); ++i) {
    StatusEffect* effect = EffectAt(*statusEffects, i);
    if (!effect || effect->type != Kind::fire) continue;
    int damage = effect->value;
    // The item only brings the damage to 0; the attack, the particles and the sound still happen.
    if (IsHero() && combat::AnyItemHas(ItemStatus::dontTakeDamageFromBurn, true)) damage = 0;
    Attack(nullptr, -damage, nullptr, false, false, false);
    PlayParticles(EffectParticleSystem::ParticleType::fire);
    combat::PlaySoundPitched("statusEffectBad", 0.95f, 1.05f);
    co_await engine::WaitForSeconds(kTickPause);
  }
}

// Runs each effect's start-of-turn action first and its timing rule second, so an effect acts with
// its full value before it shrinks: regen 3 heals 3, and only then drops to 2 if it decreases at
// the start of the turn.
engine::Coroutine Status::NextTurn() {
  const engine::Ref<Status> self = this;
  if (!parent || health < 1) co_return;
  for (int i = 0; self && statusEffects && i < statusEffects->childCount(); ++i) {
    // A reference and not a plain pointer as in ConsiderBurn, because the effect is used again
    // after the pause.
    engine::Ref<StatusEffect> effect = EffectAt(*statusEffects, i);
    if (!effect) continue;
    if (effect->type == Kind::sleep) Queue(Item2::Trigger::ActionTrigger::onEnemyAsleep, nullptr, {this});
    // These three skip the timing rules below, so this tick never lowers them; their turn comes in
    // TurnEnd.
    if (effect->type == Kind::poison || effect->type == Kind::charm || effect->type == Kind::sleep) continue;

    if (effect->type == Kind::regen) {
      ChangeHealth(effect->value, nullptr, false);
      combat::PlaySound("statusEffectGood");
      co_await engine::WaitForSeconds(kTickPause);
    } else if (effect->type == Kind::exhaust && playerScript) {
      playerScript->ChangeAP(-1);
      combat::PlaySound("statusEffectBad");
      co_await engine::WaitForSeconds(kTickPause);
    }

    // A pause may have outlived the status or this effect. The tick then ends, and effects further
    // along the row are not handled in it.
    if (!self || !effect) co_return;
    // Adding kUnset serves to empty a stack, as it does for the timing that clears fully below.
    // AddStatusEffect then removes the spikes, because their value falls under 1.
    if (HasEffect(Kind::RemoveAllSpikes)) AddStatusEffect(Kind::spikes, Item2::kUnset, Math::summative);
    if (effect->isNumeric && effect->decreasesTimeType == Timing::startOfTurn) effect->ChangeValue(-1);
    if (effect->isNumeric && effect->decreasesTimeType == Timing::clearsFullyAtStartOfTurn) {
      effect->ChangeValue(Item2::kUnset);
    }
    // An effect that runs out here goes quietly, whereas TurnEnd uses the removal that sets off
    // reactions.
    if (effect->value < 1) effect->RemoveChangeIntentionXWithoutEffect();
  }
}

engine::Coroutine Status::TurnEnd() {
  const engine::Ref<Status> self = this;
  if (!parent || health < 1) co_return;
  for (int i = 0; self && statusEffects && i < statusEffects->childCount(); ++i) {
    engine::Ref<StatusEffect> effect = EffectAt(*statusEffects, i);
    if (!effect) continue;
    switch (effect->type) {
      case Kind::poison:
        // The amount is read before the decrease below: poison 4 changes health by 4 and, with
        // end-of-turn timing, leaves 3 for the next turn.
        if (HasEffect(Kind::zombie)) ChangeHealth(effect->value, nullptr, true);  // poison heals a zombie
        else ChangeHealth(-effect->value, nullptr, false);
        PlayParticles(EffectParticleSystem::ParticleType::poison);
        combat::PlaySoundPitched("statusEffectBad", 0.95f, 1.05f);
        co_await engine::WaitForSeconds(kTickPause);
        break;
      case Kind::sleep:
        combat::PlaySoundPitched("statusEffectBad", 0.95f, 1.05f);
        co_await engine::WaitForSeconds(kTickPause);
        break;
      case Kind::charm:
        combat::PlaySound("statusEffectGood");
        co_await engine::WaitForSeconds(kTickPause);
        break;
      default: break;
    }

    // The health change above may have ended the combatant, and the pause gives time for the
    // objects to go.
    if (!self || !effect || !parent) co_return;
    if (effect->isNumeric && effect->decreasesTimeType == Timing::endOfTurn) {
      effect->ChangeValue(-1);
    } else if (effect->decreasesTimeType == Timing::clearsFullyAtEndOfTurn) {
      effect->RemoveChangeIntentionXWithoutEffect();
    }
    if (effect->value < 1) effect->RemoveStatusEffect();
    if (!effect || !parent) co_return;
  }
  // The flag survives only while charm is at least as high as health: charm 5 against 8 health
  // clears it, charm 8 against 8 keeps it. A tick that ended early does not get here.
  if (self && GetStatusEffectValue(Kind::charm) < health) charmedThisTurn = false;
}
