// Effect totals: the final value of each effect an item will produce, with its breakdown into
// named pieces for the card.
//
// Totals are rebuilt whole at every consideration of the effect queue, for every item, so the
// rebuild recycles what the previous build left: a total, effect or trigger record nobody else
// holds any more (a queued record keeps its own) is refilled in place, and pieces pass through a
// pool that keeps their name buffers. A steady sweep allocates nothing.
#include <algorithm>
#include <string_view>

#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/status.h"
#include "heroes/pet_item2.h"
#include "items/item2.h"
#include "platform/core/numbers.h"
#include "run/game_manager.h"

namespace {

using Effect = Item2::Effect;
using EffectTotal = Item2::EffectTotal;
using EffectPiece = EffectTotal::EffectPiece;
using EffectType = Effect::Type;
using ItemType = Item2::ItemType;
using MathType = Effect::MathematicalType;
using Target = Effect::Target;
using Trigger = Item2::Trigger;
using Kind = Trigger::ActionTrigger;

// ---- recycling ----

/// Pieces out of use, kept with their name buffers for the next total that needs a piece.
std::vector<EffectPiece>& SparePieces() {
  static std::vector<EffectPiece> spare;
  return spare;
}

void RecyclePieces(std::vector<EffectPiece>& pieces) {
  auto& spare = SparePieces();
  for (auto& piece : pieces) spare.push_back(std::move(piece));
  pieces.clear();
}

EffectPiece& AppendPiece(std::vector<EffectPiece>& pieces, std::string_view name, float value, MathType type) {
  auto& spare = SparePieces();
  if (spare.empty()) {
    pieces.emplace_back();
  } else {
    pieces.push_back(std::move(spare.back()));
    spare.pop_back();
  }
  EffectPiece& piece = pieces.back();
  piece.name.assign(name);
  piece.value = value;
  piece.numberOfTimes = 1;
  piece.mathematicalType = type;
  return piece;
}

template <class T>
bool OwnedHere(const std::shared_ptr<T>& record) {
  return record && record.use_count() == 1;
}

/// What Effect::Clone gives, written into `slot` when this build may reuse it.
void CopyEffect(std::shared_ptr<Effect>& slot, const Effect& source) {
  if (!OwnedHere(slot)) {
    slot = source.Clone();
    return;
  }
  Effect& copy = *slot;
  copy.type = source.type;
  copy.value = source.value;
  copy.valueFromStatusEffects = source.valueFromStatusEffects;
  copy.target = source.target;
  copy.originName.assign(source.originName);
  copy.mathematicalType = source.mathematicalType;
  copy.effectOverrideKey.assign(source.effectOverrideKey);
  copy.itemStatusEffect.resize(source.itemStatusEffect.size());
  for (size_t i = 0; i < source.itemStatusEffect.size(); ++i) {
    auto& status = copy.itemStatusEffect[i];
    if (OwnedHere(status)) {
      *status = *source.itemStatusEffect[i];
    } else {
      status = source.itemStatusEffect[i]->Clone();
    }
    status->showOnCard = true;
  }
}

/// A new effect record (constructor defaults) of that type, value and target.
void NewEffect(std::shared_ptr<Effect>& slot, EffectType type, float value, Target target) {
  static const Effect kDefaults;
  CopyEffect(slot, kDefaults);
  slot->type = type;
  slot->value = value;
  slot->target = target;
}

/// A new trigger record (constructor defaults: types [Any], areas [self]) of that kind.
void NewTrigger(std::shared_ptr<Trigger>& slot, Kind kind) {
  if (!OwnedHere(slot)) slot = std::make_shared<Trigger>();
  Trigger& trigger = *slot;
  trigger.validEntrances.clear();
  trigger.trigger = kind;
  trigger.types.assign(1, ItemType::Any);
  trigger.excludedTypes.clear();
  trigger.areas.assign(1, Item2::Area::self);
  trigger.areaDistance = Item2::AreaDistance::all;
  trigger.triggerOverrideKey.clear();
  trigger.requiresActivation = false;
  trigger.canBeUsedDuringTest = false;
}

/// Builds an item's totals into its list, reusing the entries the previous build left.
class TotalsBuilder {
 public:
  explicit TotalsBuilder(std::vector<std::shared_ptr<EffectTotal>>& totals) : totals_(totals) {}
  ~TotalsBuilder() {
    for (size_t i = count_; i < totals_.size(); ++i) {
      if (OwnedHere(totals_[i])) RecyclePieces(totals_[i]->effectPieces);
    }
    totals_.resize(count_);
  }

  /// The next total, emptied: no pieces, multiplier 0; trigger and effect still to be set.
  [[nodiscard]] size_t count() const { return count_; }

  EffectTotal& Open() {
    if (count_ == totals_.size()) {
      totals_.push_back(std::make_shared<EffectTotal>());
    } else if (!OwnedHere(totals_[count_])) {
      totals_[count_] = std::make_shared<EffectTotal>();
    }
    EffectTotal& total = *totals_[count_++];
    RecyclePieces(total.effectPieces);
    total.multiplier = 0;
    return total;
  }

 private:
  std::vector<std::shared_ptr<EffectTotal>>& totals_;
  size_t count_ = 0;
};

bool Has(const Item2::ItemTypes& types, ItemType type) { return std::find(types.begin(), types.end(), type) != types.end(); }

template <class... Types>
bool IsOneOf(EffectType type, Types... types) {
  return ((type == types) || ...);
}

/// The trigger kind and default target of a total opened for an unmatched modifier effect.
std::pair<Kind, Target> NewTotalKindAndTarget(EffectType type, const Item2::ItemTypes& itemType) {
  using E = EffectType;
  const bool armor = Has(itemType, ItemType::Armor);
  if (IsOneOf(type, E::Damage, E::Vampire, E::Charm)) return {Kind::onUse, Target::enemy};
  if (type == E::Block && armor) return {Kind::onTurnStart, Target::player};
  if (IsOneOf(type, E::Poison, E::Spikes, E::Slow, E::Burn)) {
    if (Has(itemType, ItemType::Shield) && Has(itemType, ItemType::Carving)) return {Kind::onSummonCarving, Target::player};
    if (armor) return {Kind::onTurnStart, Target::player};
  }
  if (type == E::AP && Has(itemType, ItemType::Clothing)) return {Kind::onTurnStart, Target::player};
  if (IsOneOf(type, E::Poison, E::Slow, E::Weak, E::Burn)) return {Kind::onUse, Target::enemy};
  if (type == E::Regen && Has(itemType, ItemType::Ring)) return {Kind::onTurnStart, Target::player};
  if (type == E::Mana) return {Kind::onTurnStart, Target::unspecified};
  if (type == E::Haste && (Has(itemType, ItemType::Ring) || Has(itemType, ItemType::Structure))) {
    return {Kind::onTurnStart, Target::player};
  }
  return {Kind::onUse, Target::player};
}

/// Adds a status value read from a combatant, with its piece; -999 means the status is absent.
void AddStatusShare(EffectTotal& total, const char* name, int statusValue, float sign) {
  if (statusValue == Item2::kUnset) return;
  const float share = sign * float(statusValue);
  total.effect->value += share;
  total.effect->valueFromStatusEffects += share;
  AppendPiece(total.effectPieces, name, share, MathType::summative);
}

bool KindsEquivalent(Kind a, Kind b) {
  if (a == b) return true;
  auto inGroup = [](Kind k, std::initializer_list<Kind> group) { return std::find(group.begin(), group.end(), k) != group.end(); };
  for (auto group : {std::initializer_list<Kind>{Kind::onUse, Kind::useEarly, Kind::useLate},
                     std::initializer_list<Kind>{Kind::onComboUse, Kind::onAlternateUse},
                     std::initializer_list<Kind>{Kind::onSummonCarving, Kind::onSummonCarvingLate, Kind::onSummonCarvingEarly}}) {
    if (inGroup(a, group) && inGroup(b, group)) return true;
  }
  return false;
}

template <class T>
bool Includes(const std::vector<T>& all, const std::vector<T>& some) {
  return std::all_of(some.begin(), some.end(), [&](T x) { return std::find(all.begin(), all.end(), x) != all.end(); });
}

}  // namespace

std::shared_ptr<Item2::EffectTotal> Item2::GetEffectTotalFromCombatEffect(const CombattEffect& combattEffect) {
  auto total = std::make_shared<EffectTotal>();
  total->trigger = combattEffect.trigger;
  total->effect = combattEffect.effect->Clone();
  const std::string& origin = combattEffect.effect->originName;
  AppendPiece(total->effectPieces, origin.empty() ? "Base" : origin, combattEffect.effect->value, MathType::summative);
  return total;
}

bool Item2::ApplyToEffectTotal(EffectTotal& effectTotal, const Effect& effect, const Modifier& modifier,
                               Effect::MathematicalType mathematicalType) const {
  const Effect& own = *effectTotal.effect;
  if (mathematicalType != effect.mathematicalType || own.mathematicalType == MathType::multiplicative ||
      own.type != effect.type || (effect.target != Target::unspecified && effect.target != own.target)) {
    return false;
  }
  if (mathematicalType == MathType::summative) {
    effectTotal.effect->value += effect.value;
  } else {
    effectTotal.multiplier += effect.value;
  }
  bool named = false;
  for (auto& piece : effectTotal.effectPieces) {
    if (piece.name != modifier.name) continue;
    piece.value += effect.value;
    piece.numberOfTimes += 1;
    named = true;
  }
  if (!named) AppendPiece(effectTotal.effectPieces, modifier.name, effect.value, mathematicalType);
  return true;
}

void Item2::GetEffectTotals() {
  TotalsBuilder builder(effectTotals);

  // Own effects.
  for (const auto& combat : combatEffects) {
    EffectTotal& total = builder.Open();
    total.trigger = combat->trigger;
    CopyEffect(total.effect, *combat->effect);
    const std::string& origin = combat->effect->originName;
    AppendPiece(total.effectPieces, origin.empty() ? "Base" : origin, combat->effect->value, MathType::summative);
  }

  // The totals built so far are the first `built()` of the list.
  const auto built = [&builder] { return builder.count(); };

  // Applied modifiers, summative part: an effect no total takes opens totals of its own.
  const bool treat = Has(itemType, ItemType::Treat);
  for (const auto& modifier : appliedModifiers) {
    if (treat && modifier->IsSelf()) continue;
    for (const auto& effect : modifier->effects) {
      if (effect->mathematicalType == MathType::multiplicative) continue;
      bool taken = false;
      for (size_t i = 0; i < built(); ++i) taken |= ApplyToEffectTotal(*effectTotals[i], *effect, *modifier, MathType::summative);
      if (taken) continue;

      const bool borrows = effect->target == Target::unspecified &&
                           IsOneOf(effect->type, EffectType::Damage, EffectType::Poison, EffectType::Slow,
                                   EffectType::Weak, EffectType::Vampire, EffectType::Burn, EffectType::Charm);
      bool opened = false;
      if (borrows) {
        // Ride on the item's own attacks: one total per Damage or Charm effect, under its trigger.
        for (const auto& combat : combatEffects) {
          if (!IsOneOf(combat->effect->type, EffectType::Damage, EffectType::Charm)) continue;
          EffectTotal& total = builder.Open();
          total.trigger = combat->trigger;
          NewEffect(total.effect, effect->type, effect->value, combat->effect->target);
          AppendPiece(total.effectPieces, "Base", 0, MathType::summative);
          AppendPiece(total.effectPieces, modifier->name, effect->value, MathType::summative);
                opened = true;
        }
      }
      if (opened) continue;
      const auto [kind, target] = NewTotalKindAndTarget(effect->type, itemType);
      EffectTotal& total = builder.Open();
      NewTrigger(total.trigger, kind);
      CopyEffect(total.effect, *effect);
      if (total.effect->target == Target::unspecified) total.effect->target = target;
      // The 1 of a multiplier's base is shown, not counted in its value.
      AppendPiece(total.effectPieces, "Base", effect->type == EffectType::ModifierMultiplier ? 1.0f : 0.0f,
                  MathType::summative);
      AppendPiece(total.effectPieces, modifier->name, effect->value, MathType::summative);
      }
  }

  for (size_t i = 0; i < built(); ++i) {
    effectTotals[i]->multiplier = 1;
    AppendPiece(effectTotals[i]->effectPieces, "All multipliers", 1, MathType::multiplicative);
  }

  // Applied modifiers, multiplicative part; these never open totals.
  for (const auto& modifier : appliedModifiers) {
    for (const auto& effect : modifier->effects) {
      if (effect->mathematicalType != MathType::multiplicative) continue;
      for (size_t i = 0; i < built(); ++i) {
        EffectTotal& total = *effectTotals[i];
        if (total.effect->type != effect->type) continue;
        if (effect->target != Target::unspecified && effect->target != total.effect->target) continue;
        if (!ApplyToEffectTotal(total, *effect, *modifier, MathType::multiplicative)) {
          AppendPiece(total.effectPieces, modifier->name, effect->value, MathType::multiplicative);
        }
      }
    }
  }

  for (size_t i = 0; i < built(); ++i) CalculateEffectTotal(*effectTotals[i]);

  // A modifier multiplier scales what the modifiers and statuses added, never the base; the last
  // one wins.
  float m = 1;
  for (size_t i = 0; i < built(); ++i) {
    if (effectTotals[i]->effect->type == EffectType::ModifierMultiplier) m = effectTotals[i]->effect->value;
  }
  if (m == 1.0f) return;
  for (size_t i = 0; i < built(); ++i) {
    EffectTotal& total = *effectTotals[i];
    if (total.effect->type == EffectType::ModifierMultiplier || total.effectPieces.empty()) continue;
    const float b = total.effectPieces.front().value;
    total.effect->value = m * (total.effect->value - b) + (b - 0.1f);
    for (size_t p = 1; p < total.effectPieces.size(); ++p) total.effectPieces[p].value *= m;
  }
}

void Item2::CalculateEffectTotal(EffectTotal& effectTotal1) {
  EffectTotal& total = effectTotal1;
  Effect& effect = *total.effect;
  Status* user = Player::main ? Player::main->stats.get() : nullptr;
  if (Has(itemType, ItemType::Pet)) {
    if (Status* petStatus = PetItem2::GetStatus(gameObject())) user = petStatus;
  }

  effect.value *= total.multiplier;
  if (effect.type == EffectType::Damage && effect.target != Target::player) {
    if (user) {
      AddStatusShare(total, "se6", user->GetStatusEffectValue(StatusEffect::Type::rage), +1);
      AddStatusShare(total, "se7", user->GetStatusEffectValue(StatusEffect::Type::weak), -1);
    }
    const Enemy* targeted = GameManager::main ? GameManager::main->targetedEnemy.get() : nullptr;
    if (targeted && targeted->stats && effect.target == Target::enemy) {
      AddStatusShare(total, "se9", targeted->stats->GetStatusEffectValue(StatusEffect::Type::freeze), +1);
    }
  }
  if (effect.type == EffectType::Block && effect.target == Target::player && effect.mathematicalType == MathType::summative &&
      user) {
    AddStatusShare(total, "se4", user->GetStatusEffectValue(StatusEffect::Type::haste), +1);
    AddStatusShare(total, "se5", user->GetStatusEffectValue(StatusEffect::Type::slow), -1);
  }
  if (effect.value < 0 && (effect.type == EffectType::Damage || effect.type == EffectType::Block) &&
      effect.mathematicalType == MathType::summative) {
    effect.value = 0;
  }
}

void Item2::GetAllEffectTotals() {
  PetItem2::SetupAllPetEffects();
  // Every item's value changers run before any item's totals are built: totals read them.
  for (size_t i = 0; i < allItems.size(); ++i) allItems[i]->ApplyValueChangers();
  for (size_t i = 0; i < allItems.size(); ++i) {
    Item2* item = allItems[i];
    item->GetEffectTotals();
    item->SetColor();
  }
}

int Item2::GetEffectValues(Effect::Type type) {
  int sum = 0;
  for (Item2* item : GetAllItemsInGrid()) {
    if (!item || item->destroyed || item->CheckForStatusEffect(ItemStatusEffect::Type::disabled)) continue;
    for (const auto& total : item->effectTotals) {
      if (total->effect->type == type) sum += engine::Numbers::RoundToInt(total->effect->value);
    }
  }
  return sum;
}

bool Item2::CheckIfSameTrigger(const Trigger& trigger1, const Trigger& trigger2) {
  if (trigger1.triggerOverrideKey.size() >= 2 || trigger2.triggerOverrideKey.size() >= 2) {
    return trigger1.triggerOverrideKey == trigger2.triggerOverrideKey;
  }
  if (!KindsEquivalent(trigger1.trigger, trigger2.trigger)) return false;
  if (!Includes(trigger2.areas, trigger1.areas) || !Includes(trigger2.types, trigger1.types)) return false;
  return trigger1.requiresActivation == trigger2.requiresActivation;
}
