// Effect totals: the final value of each effect an item will produce, with its breakdown into
// named pieces for the card.
//
// Totals are asked for at every consideration of the effect queue, for every item, and most
// items have not changed since: an item keeps what its last build read (its records, those
// applied to it and the statuses its totals took) and builds again only when something of that
// differs. A build recycles what the previous one left: a total, effect or trigger record nobody
// else holds any more (a queued record keeps its own) is refilled in place, and pieces pass
// through a pool that keeps their name buffers.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/status.h"
#include "heroes/pet_item2.h"
#include "items/effect_totals_inputs.h"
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

/// What Effect::Clone gives, written into `slot` when this build may reuse it. A field added
/// here is read by PutEffect too.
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

/// Whose status the item's totals take: the hero's, or a pet's own.
Status* UserOf(Item2& item) {
  Status* user = Player::main ? Player::main->stats.get() : nullptr;
  if (Has(item.itemType, ItemType::Pet)) {
    if (Status* petStatus = PetItem2::GetStatus(item.gameObject())) user = petStatus;
  }
  return user;
}

// ---- what a build reads ----

/// What the last build of each live item's totals read (InputsTape below). Never destroyed:
/// items that outlive the program's statics still leave it.
std::unordered_map<const Item2*, std::vector<unsigned char>>& LastBuildInputs() {
  static auto* inputs = new std::unordered_map<const Item2*, std::vector<unsigned char>>;
  return *inputs;
}

/// The inputs of an item's last build, as bytes in the order they are read. Reading the item
/// again compares as it goes; from the first difference on it records the new inputs instead.
class InputsTape {
 public:
  explicit InputsTape(std::vector<unsigned char>& bytes) : bytes_(bytes) {}

  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>
  void Put(T value) {
    PutBytes(&value, sizeof value);
  }
  void Put(const std::string& text) {
    Put(text.size());
    PutBytes(text.data(), text.size());
  }

  /// Whether all read so far is as recorded.
  [[nodiscard]] bool Same() const { return same_; }
  [[nodiscard]] size_t Position() const { return same_ ? at_ : bytes_.size(); }
  /// Keeps what was read up to `position` and records the rest anew.
  void RecordAgainFrom(size_t position) {
    at_ = position;
    Diverge();
  }
  /// Ends the reading: whether it all was as recorded, which now holds this reading.
  [[nodiscard]] bool Unchanged() {
    if (same_ && at_ != bytes_.size()) Diverge();
    return same_;
  }

 private:
  void PutBytes(const void* data, size_t size) {
    if (size == 0) return;
    if (same_) {
      if (at_ + size <= bytes_.size() && std::memcmp(bytes_.data() + at_, data, size) == 0) {
        at_ += size;
        return;
      }
      Diverge();
    }
    const auto* from = static_cast<const unsigned char*>(data);
    bytes_.insert(bytes_.end(), from, from + size);
  }
  void Diverge() {
    same_ = false;
    bytes_.resize(at_);
  }

  std::vector<unsigned char>& bytes_;
  size_t at_ = 0;
  bool same_ = true;
};

/// Every field CopyEffect copies.
void PutEffect(InputsTape& tape, const Effect& effect) {
  tape.Put(effect.type);
  tape.Put(effect.value);
  tape.Put(effect.valueFromStatusEffects);
  tape.Put(effect.target);
  tape.Put(effect.originName);
  tape.Put(effect.mathematicalType);
  tape.Put(effect.effectOverrideKey);
  tape.Put(effect.itemStatusEffect.size());
  for (const auto& status : effect.itemStatusEffect) {
    tape.Put(status->applyRightAway);
    tape.Put(status->type);
    tape.Put(status->length);
    tape.Put(status->num);
    tape.Put(status->source);
    tape.Put(status->prefabs.size());
    for (const auto& prefab : status->prefabs) tape.Put(prefab ? prefab->GetInstanceID() : uint64_t{0});
  }
}

// Which statuses a total takes (CalculateEffectTotal); its type and target are those of the
// records, never changed by the statuses.
bool TakesAttackStatuses(const Effect& effect) { return effect.type == EffectType::Damage && effect.target != Target::player; }
bool TakesFreeze(const Effect& effect) { return TakesAttackStatuses(effect) && effect.target == Target::enemy; }
bool TakesGuardStatuses(const Effect& effect) {
  return effect.type == EffectType::Block && effect.target == Target::player && effect.mathematicalType == MathType::summative;
}

/// The item's records a build reads: its types, its own effects, the modifiers applied to it.
void PutRecords(InputsTape& tape, const Item2& item) {
  tape.Put(item.itemType.size());
  for (ItemType type : item.itemType) tape.Put(type);
  tape.Put(item.combatEffects.size());
  for (const auto& combat : item.combatEffects) {
    tape.Put(combat->trigger.get());  // shared by its total, which keeps it alive
    PutEffect(tape, *combat->effect);
  }
  tape.Put(item.appliedModifiers.size());
  for (const auto& modifier : item.appliedModifiers) {
    tape.Put(modifier->IsSelf());
    tape.Put(modifier->name);
    tape.Put(modifier->effects.size());
    for (const auto& effect : modifier->effects) PutEffect(tape, *effect);
  }
}

/// The totals as built, so that a list changed by hand since is built again.
void PutTotals(InputsTape& tape, const std::vector<std::shared_ptr<EffectTotal>>& totals) {
  tape.Put(totals.size());
  for (const auto& total : totals) {
    tape.Put(total.get());
    if (!total || !total->effect) continue;
    tape.Put(total->effect.get());
    tape.Put(total->effect->value);
    tape.Put(total->effectPieces.size());
  }
}

const Enemy* TargetedEnemyWithStatus() {
  const Enemy* targeted = GameManager::main ? GameManager::main->targetedEnemy.get() : nullptr;
  return targeted && targeted->stats ? targeted : nullptr;
}

/// The status values the totals read, by the same rules: each kind once.
void PutStatusesTaken(InputsTape& tape, const std::vector<std::shared_ptr<EffectTotal>>& totals, const Status* user) {
  bool attack = false, freeze = false, guard = false;
  for (const auto& total : totals) {
    if (!total || !total->effect) continue;
    attack |= TakesAttackStatuses(*total->effect);
    freeze |= TakesFreeze(*total->effect);
    guard |= TakesGuardStatuses(*total->effect);
  }
  using Kind = StatusEffect::Type;
  tape.Put(user != nullptr);
  if (user && attack) {
    tape.Put(user->GetStatusEffectValue(Kind::rage));
    tape.Put(user->GetStatusEffectValue(Kind::weak));
  }
  if (user && guard) {
    tape.Put(user->GetStatusEffectValue(Kind::haste));
    tape.Put(user->GetStatusEffectValue(Kind::slow));
  }
  if (freeze) {
    const Enemy* targeted = TargetedEnemyWithStatus();
    tape.Put(targeted != nullptr);
    if (targeted) tape.Put(targeted->stats->GetStatusEffectValue(Kind::freeze));
  }
}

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

/// Builds the item's totals from its records, in place of the last ones.
void BuildTotals(Item2& item) {
  TotalsBuilder builder(item.effectTotals);

  // Own effects.
  for (const auto& combat : item.combatEffects) {
    EffectTotal& total = builder.Open();
    total.trigger = combat->trigger;
    CopyEffect(total.effect, *combat->effect);
    const std::string& origin = combat->effect->originName;
    AppendPiece(total.effectPieces, origin.empty() ? "Base" : origin, combat->effect->value, MathType::summative);
  }

  // The totals built so far are the first `built()` of the list.
  const auto built = [&builder] { return builder.count(); };

  // Applied modifiers, summative part: an effect no total takes opens totals of its own.
  const bool treat = Has(item.itemType, ItemType::Treat);
  for (const auto& modifier : item.appliedModifiers) {
    if (treat && modifier->IsSelf()) continue;
    for (const auto& effect : modifier->effects) {
      if (effect->mathematicalType == MathType::multiplicative) continue;
      bool taken = false;
      for (size_t i = 0; i < built(); ++i) taken |= item.ApplyToEffectTotal(*item.effectTotals[i], *effect, *modifier, MathType::summative);
      if (taken) continue;

      const bool borrows = effect->target == Target::unspecified &&
                           IsOneOf(effect->type, EffectType::Damage, EffectType::Poison, EffectType::Slow,
                                   EffectType::Weak, EffectType::Vampire, EffectType::Burn, EffectType::Charm);
      bool opened = false;
      if (borrows) {
        // Ride on the item's own attacks: one total per Damage or Charm effect, under its trigger.
        for (const auto& combat : item.combatEffects) {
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
      const auto [kind, target] = NewTotalKindAndTarget(effect->type, item.itemType);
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
    item.effectTotals[i]->multiplier = 1;
    AppendPiece(item.effectTotals[i]->effectPieces, "All multipliers", 1, MathType::multiplicative);
  }

  // Applied modifiers, multiplicative part; these never open totals.
  for (const auto& modifier : item.appliedModifiers) {
    for (const auto& effect : modifier->effects) {
      if (effect->mathematicalType != MathType::multiplicative) continue;
      for (size_t i = 0; i < built(); ++i) {
        EffectTotal& total = *item.effectTotals[i];
        if (total.effect->type != effect->type) continue;
        if (effect->target != Target::unspecified && effect->target != total.effect->target) continue;
        if (!item.ApplyToEffectTotal(total, *effect, *modifier, MathType::multiplicative)) {
          AppendPiece(total.effectPieces, modifier->name, effect->value, MathType::multiplicative);
        }
      }
    }
  }

  for (size_t i = 0; i < built(); ++i) item.CalculateEffectTotal(*item.effectTotals[i]);

  // A modifier multiplier scales what the modifiers and statuses added, never the base; the last
  // one wins.
  float m = 1;
  for (size_t i = 0; i < built(); ++i) {
    if (item.effectTotals[i]->effect->type == EffectType::ModifierMultiplier) m = item.effectTotals[i]->effect->value;
  }
  if (m == 1.0f) return;
  for (size_t i = 0; i < built(); ++i) {
    EffectTotal& total = *item.effectTotals[i];
    if (total.effect->type == EffectType::ModifierMultiplier || total.effectPieces.empty()) continue;
    const float b = total.effectPieces.front().value;
    total.effect->value = m * (total.effect->value - b) + (b - 0.1f);
    for (size_t p = 1; p < total.effectPieces.size(); ++p) total.effectPieces[p].value *= m;
  }
}

}  // namespace

void effect_totals_inputs::Forget(const Item2& item) { LastBuildInputs().erase(&item); }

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
  InputsTape tape(LastBuildInputs()[this]);
  const Status* user = UserOf(*this);
  PutRecords(tape, *this);
  if (tape.Same()) {
    const size_t recordsEnd = tape.Position();
    PutStatusesTaken(tape, effectTotals, user);  // what the totals of these very records take
    PutTotals(tape, effectTotals);
    if (tape.Unchanged()) return;
    tape.RecordAgainFrom(recordsEnd);
  }
  BuildTotals(*this);
  PutStatusesTaken(tape, effectTotals, user);
  PutTotals(tape, effectTotals);
}


void Item2::CalculateEffectTotal(EffectTotal& effectTotal1) {
  EffectTotal& total = effectTotal1;
  Effect& effect = *total.effect;
  Status* user = UserOf(*this);

  effect.value *= total.multiplier;
  if (TakesAttackStatuses(effect) && user) {
    AddStatusShare(total, "se6", user->GetStatusEffectValue(StatusEffect::Type::rage), +1);
    AddStatusShare(total, "se7", user->GetStatusEffectValue(StatusEffect::Type::weak), -1);
  }
  if (const Enemy* targeted = TakesFreeze(effect) ? TargetedEnemyWithStatus() : nullptr) {
    AddStatusShare(total, "se9", targeted->stats->GetStatusEffectValue(StatusEffect::Type::freeze), +1);
  }
  if (TakesGuardStatuses(effect) && user) {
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
