// Status: the combatant's row of status effects: queries, adding, stacking and multiplying.
#include <algorithm>

#include "combat/combat_calls.h"
#include "combat/enemy.h"
#include "combat/status.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {
using Kind = StatusEffect::Type;
using Trigger = Item2::Trigger::ActionTrigger;
}  // namespace

std::vector<StatusEffect*> Status::GetStatusEffects() const {
  std::vector<StatusEffect*> effects;
  if (!statusEffects) return effects;
  for (engine::Transform* child : statusEffects->children()) {
    if (auto* effect = child->gameObject().GetComponent<StatusEffect>()) effects.push_back(effect);
  }
  return effects;
}

// Returns the first match in row order. AddStatusEffect stacks onto what this finds, which is how
// a kind keeps to one entry in the row.
StatusEffect* Status::GetStatusEffectOfType(StatusEffect::Type type) const {
  if (!statusEffects) return nullptr;
  for (engine::Transform* child : statusEffects->children()) {
    auto* effect = child->gameObject().GetComponent<StatusEffect>();
    if (effect && effect->type == type) return effect;
  }
  return nullptr;
}

// An absent effect reads as Item2::kUnset, not 0, so a caller that does arithmetic with the result
// has to deal with that case first.
int Status::GetStatusEffectValue(StatusEffect::Type statusType) const {
  const StatusEffect* effect = GetStatusEffectOfType(statusType);
  return effect ? effect->value : Item2::kUnset;
}

// Ends in one of three ways: scales an existing effect, adds to an existing one, or creates a new
// child of the row. Enemies then refresh their shown intention, since rage and weak change what it
// says.
void Status::AddStatusEffect(StatusEffect::Type statusType, float value, MathematicalType mathematicalType) {
  if (!statusEffects) return;
  // Asked before anything is added; afterwards HasEffect would already be true and the trigger
  // would never be queued.
  if (statusType == Kind::zombie && !HasEffect(Kind::zombie)) Queue(Trigger::whenZombied, nullptr, {this});

  const int rounded = engine::Numbers::RoundToInt(value);
  // An addition that rounds to nothing, such as 0.2, stops here without sound or redraw. Zombie
  // and toughHide go on even at 0.
  if (statusType != Kind::zombie && rounded == 0 && mathematicalType == MathematicalType::summative &&
      statusType != Kind::toughHide) {
    return;
  }

  switch (statusType) {
    case Kind::poison:
    case Kind::weak:
    case Kind::slow: combat::PlaySoundPitched("statusEffectBad", 0.95f, 1.05f); break;
    case Kind::spikes: combat::PlaySoundPitched("statusEffectSpike", 0.95f, 1.05f); break;
    case Kind::regen:
    case Kind::rage:
    case Kind::haste: combat::PlaySound("statusEffectGood"); break;
    case Kind::dodge:
      if (value > 0) combat::PlaySound("statusEffectGood");
      break;
    default: break;
  }

  Enemy* enemy = parent ? parent->GetComponent<Enemy>() : nullptr;
  StatusEffect* existing = GetStatusEffectOfType(statusType);

  if (mathematicalType == MathematicalType::multiplicative) {
    if (!existing) return;  // multiplying never creates an effect
    // The factor is an increase on top of one: value 1 turns 3 stacks into 3 * 2 = 6, and value -1
    // turns them into 0, which the next line removes.
    existing->SetValue(existing->value * engine::Numbers::RoundToInt(value + 1));
    if (existing->value < 1) existing->RemoveStatusEffect();
    if (enemy) enemy->UpdateIntentionRageAndWeak();
    return;
  }

  // Negative amounts take stacks away: 3 stacks given -2 keep 1, while -3 leaves 0 and removes the
  // effect together with its removal effect.
  if (existing) {
    existing->ChangeValue(rounded);
    if (existing->value < 1) existing->RemoveStatusEffect();
    if (enemy) enemy->UpdateIntentionRageAndWeak();
    if (statusType == Kind::charm) CreateCharmMarker();
    return;
  }

  // Taking stacks from an effect that is not there creates nothing.
  if (value <= 0) return;
  if (!statusEffectPrefab) {
    engine::Debug::LogWarning("Status " + gameObject().name + " has no status effect template; effect not added");
    return;
  }
  engine::GameObject* created = engine::Instantiate(*statusEffectPrefab, &*statusEffects);
  auto* effect = created->GetComponent<StatusEffect>();
  if (!effect) effect = created->AddComponent<StatusEffect>();
  // Kind and owner are set before SetValue below, so that whatever the new value sets off finds
  // both filled in.
  effect->type = statusType;
  effect->status = this;
  if (statusType == Kind::charm) {
    if (effect->mainSpriteRenderer) {
      if (auto* icon = effect->mainSpriteRenderer->gameObject().GetComponent<engine::RectTransform>()) icon->SetSizeDelta({48, 48});
    }
    CreateCharmMarker();
  }
  effect->SetValue(rounded);
  // The new child is already counted, so a hero's fourth entry is enough. Stacking onto an
  // existing effect returns earlier and does not reach this check.
  if (IsHero() && statusEffects->childCount() >= 4) combat::ConsiderAchievement("StatusMaster");
  // The turn ticks walk the row by index, so a new regen is handled ahead of the effects that were
  // there before it.
  if (statusType == Kind::regen) created->transform().SetAsFirstSibling();
  if (enemy) enemy->UpdateIntentionRageAndWeak();
}

// A kind already in the row is only stacked, by the given value or the template's own, and nothing
// else of the template is taken over. A new kind is a full copy that keeps its authored intentions
// and timing, goes to the front of the row, and plays none of the sounds of AddStatusEffect.
void Status::AddStatusEffectFromPrefab(const engine::GameObject& statusEffectPrefab, bool setValue, int value) {
  if (!statusEffects) return;
  const auto* authored = statusEffectPrefab.GetComponent<StatusEffect>();
  if (!authored) {
    engine::Debug::LogWarning("Status effect template " + statusEffectPrefab.name + " has no status effect");
    return;
  }
  if (HasEffect(authored->type)) {
    AddStatusEffect(authored->type, static_cast<float>(setValue ? value : authored->value), MathematicalType::summative);
    return;
  }
  engine::GameObject* created = engine::Instantiate(statusEffectPrefab, &*statusEffects);
  created->transform().SetAsFirstSibling();
  auto* effect = created->GetComponent<StatusEffect>();
  effect->status = this;
  if (setValue) effect->SetValue(value);
}

void Status::RemoveAllPowers() {
  if (!statusEffects) return;
  // Going forward by index relies on a removed effect staying in the row until the end of the
  // frame. If it left at once, the next effect would slide into its index and be skipped.
  for (int i = 0; i < statusEffects->childCount(); ++i) {
    auto* effect = statusEffects->GetChild(i)->gameObject().GetComponent<StatusEffect>();
    if (effect && StatusEffect::IsPower(effect->type)) effect->RemoveStatusEffect();
  }
}

void Status::CreateCharmMarker() {
  if (!clarmObj) return;
  // The marker hangs under the combatant, not under the effect row, so the walks over the row do
  // not meet it. Each call makes another one.
  engine::GameObject* marker = engine::Instantiate(*clarmObj, &transform());
  marker->transform().SetLocalPosition({0, -420, 0});
}
