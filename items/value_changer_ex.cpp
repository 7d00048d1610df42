// ValueChangerEx: the binding search over an item's records, the 57 count sources, the writes by
// field kind, and the reset before a save.
#include "items/value_changer_ex.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "backpack/connection_manager.h"
#include "backpack/item_movement.h"
#include "cards/context_menu_button_and_cost.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "combat/player.h"
#include "combat/status.h"
#include "heroes/carving.h"
#include "heroes/combat_pet.h"
#include "heroes/mana_stone.h"
#include "heroes/zodo.h"
#include "items/value_changer_counts.h"
#include "platform/core/log.h"
#include "run/game_manager.h"
#include "saves/save_manager.h"

using Source = ValueChangerEx::ReplaceWithValue;
using ValueType = ValueChangerEx::ValueType;
using EffectType = StatusEffect::Type;

namespace {

// The status-effect kind each Player.../Target... source reads, from PlayerBurn and TargetBurn on.
constexpr EffectType kPlayerEffects[] = {EffectType::fire,  EffectType::freeze, EffectType::poison, EffectType::haste,
                                         EffectType::slow,  EffectType::weak,   EffectType::rage,   EffectType::dodge,
                                         EffectType::regen, EffectType::spikes};
// Entries must stand in the order of the enumerators TargetBurn to TargetToughHide, because
// Count() picks one by distance from TargetBurn: TargetPoison lies two places on and reads entry
// 2, poison. An enumerator added inside that run needs its entry at the same place, or the later
// sources read the wrong effect.
constexpr EffectType kTargetEffects[] = {EffectType::fire,  EffectType::freeze,  EffectType::poison, EffectType::haste,
                                         EffectType::slow,  EffectType::weak,    EffectType::rage,   EffectType::dodge,
                                         EffectType::regen, EffectType::spikes,  EffectType::charm,  EffectType::sleep,
                                         EffectType::toughHide};

// A negative effect value counts as 0, so it cannot turn the sign of the multiplier's share.
float EffectCount(const Status& status, EffectType type) { return float(std::max(0, status.GetStatusEffectValue(type))); }

// The bound record as a T, or none: components are held by Ref, records by shared_ptr.
template <class T>
T* Get(const ValueChangerEx::Reference& record) {
  // The branch is chosen at compile time because std::get_if accepts only types the variant lists:
  // a component is listed as a Ref, a plain record as a shared_ptr.
  if constexpr (std::is_base_of_v<engine::Component, T>) {
    auto* ref = std::get_if<engine::Ref<T>>(&record);
    // Null also when the record holds another alternative, so SetValue() with a kind that does not
    // fit the record writes nothing.
    return ref ? ref->get() : nullptr;
  } else {
    auto* shared = std::get_if<std::shared_ptr<T>>(&record);
    return shared ? shared->get() : nullptr;
  }
}

}  // namespace

// The item has to be known before the search: a match binds and calls ChangeValue() at once, and
// that returns without writing while `item` is null.
void ValueChangerEx::Start() {
  FindReferences();
  item = GetComponentInParent<Item2>();
  FindValue(&gameObject());
}

void ValueChangerEx::FindReferences() {
  player = Player::main;
  gameManager = GameManager::main;
  saveManager = SaveManager::main;
}

// Repeats the item lookup and the search without Start()'s refresh of the managers; ChangeValue()
// fetches those itself when one is missing.
void ValueChangerEx::FindEffectTemp() {
  item = GetComponentInParent<Item2>();
  FindValue(&gameObject());
}

// ---- binding ----

bool ValueChangerEx::Bind(Reference record, ValueType type) {
  // Kind and record are stored before the write, since ChangeValue() starts a search whenever the
  // changer still looks unbound, which would lead back here.
  valueType = type;
  reference = std::move(record);
  ChangeValue();
  // True means bound, not written: during a save or load, or without an item or a count, the field
  // keeps its present value until a later ChangeValue().
  return true;
}

// Unlike FindValue(), this does not ask whether the changer is bound already, so a new record
// replaces the earlier one.
bool ValueChangerEx::SetReference(Reference record, ValueType type) { return Bind(std::move(record), type); }

// The first match ends the search, so component order, and then the order of the lists inside each
// component, decides between two fields with the same placeholder. Several changers on one item
// therefore need different placeholders.
bool ValueChangerEx::FindValue(engine::GameObject* parent) {
  if (!parent || IsBound()) return false;
  for (engine::Component* component : parent->GetComponents<engine::Component>()) {
    if (auto* asItem = dynamic_cast<Item2*>(component); asItem && FindIn(*asItem)) return true;
    if (auto* stone = dynamic_cast<ManaStone*>(component); stone && FindIn(*stone)) return true;
    if (auto* carving = dynamic_cast<Carving*>(component); carving && FindIn(*carving)) return true;
    if (auto* other = dynamic_cast<ValueChangerEx*>(component); other && FindIn(*other)) return true;
  }
  // Nothing is remembered about a failed search; the next ChangeValue() tries again.
  return false;
}

// The overloads taking a shared_ptr turn down null records themselves, so most loops pass entries
// on unchecked. Whole-number fields are compared as floats, which is exact up to 16777216 in size:
// -1337000 and -1337001 stay distinct, while a placeholder with a fraction could never match such
// a field.
bool ValueChangerEx::FindIn(Item2& parent) {
  for (const auto& cost : parent.costs) if (FindIn(cost)) return true;
  for (const auto& limit : parent.usesLimits) if (FindIn(limit)) return true;
  for (const auto& combatEffect : parent.combatEffects) if (combatEffect && FindIn(combatEffect->effect)) return true;
  for (const auto& create : parent.createEffects) {
    if (create && float(create->numberToCreate) == valueToReplace) return Bind(create, ValueType::CreateNumOfItems);
  }
  for (const auto& modifier : parent.modifiers) {
    for (const auto& effect : modifier->effects) if (FindIn(effect)) return true;
  }
  for (const auto& movement : parent.movementEffects) if (FindIn(movement)) return true;
  // An added modifier wraps a second record, so both pointers are tested before its effects are
  // searched.
  for (const auto& add : parent.addModifiers) {
    if (!add || !add->modifier) continue;
    for (const auto& effect : add->modifier->effects) if (FindIn(effect)) return true;
  }
  for (const auto& status : parent.activeItemStatusEffects) if (FindIn(status)) return true;
  for (const auto& option : parent.contextMenuOptions) {
    if (!option) continue;
    for (const auto& cost : option->costs) if (FindIn(cost)) return true;
  }
  return false;
}

// The maximum is tried before the starting charge. A stone with the placeholder in both binds its
// maximum, and the first write then fills the charge as well.
bool ValueChangerEx::FindIn(ManaStone& stone) {
  if (float(stone.maxPower) == valueToReplace) {
    // Must be set before Bind(), which writes at once: SetValue() reads this flag to decide
    // whether the charge is set along with the maximum.
    mana_just_initialized = true;
    return Bind(engine::Ref<ManaStone>(&stone), ValueType::MaxMana);
  }
  if (float(stone.startingPower) == valueToReplace) {
    // Takes the placeholder out of the starting charge, as later writes go to the current charge
    // only; ResetValueForSaving() puts it back.
    stone.startingPower = 0;
    return Bind(engine::Ref<ManaStone>(&stone), ValueType::Mana);
  }
  return false;
}

bool ValueChangerEx::FindIn(Carving& carving) {
  for (const auto& cost : carving.summoningCosts) if (FindIn(cost)) return true;
  return false;
}

// Lets one changer drive another's formula. The multiplier is tested first, so it wins when both
// numbers hold the placeholder.
bool ValueChangerEx::FindIn(ValueChangerEx& other) {
  if (other.multiplier == valueToReplace) return Bind(engine::Ref<ValueChangerEx>(&other), ValueType::ValueChangerMultiplier);
  if (other.baseValue == valueToReplace) return Bind(engine::Ref<ValueChangerEx>(&other), ValueType::ValueChangerBase);
  return false;
}

// The cost's own base value comes before its modifiers, and only the first matching number is
// bound.
bool ValueChangerEx::FindIn(const std::shared_ptr<Item2::Cost>& cost) {
  if (!cost) return false;
  if (float(cost->baseValue) == valueToReplace) return Bind(cost, ValueType::Cost);
  for (const auto& change : cost->costModifiers) {
    if (change && float(change->value) == valueToReplace) return Bind(change, ValueType::CostMod);
  }
  return false;
}

// The && chain calls Bind() only after the record exists and its value matches, so a failed test
// has no side effect.
bool ValueChangerEx::FindIn(const std::shared_ptr<Item2::LimitedUses>& limit) {
  return limit && limit->value == valueToReplace && Bind(limit, ValueType::UseLimit);
}

// The effect's own number is tried before the item status effects nested in it.
bool ValueChangerEx::FindIn(const std::shared_ptr<Item2::Effect>& effect) {
  if (!effect) return false;
  if (effect->value == valueToReplace) return Bind(effect, ValueType::EffectValue);
  for (const auto& status : effect->itemStatusEffect) if (FindIn(status)) return true;
  return false;
}

bool ValueChangerEx::FindIn(const std::shared_ptr<Item2::ItemStatusEffect>& status) {
  return status && float(status->num) == valueToReplace && Bind(status, ValueType::ItemStatusEffectValue);
}

bool ValueChangerEx::FindIn(const std::shared_ptr<Item2::MovementEffect>& movement) {
  if (!movement) return false;
  if (movement->movementAmount.x == valueToReplace) return Bind(movement, ValueType::MovementX);
  if (movement->movementAmount.y == valueToReplace) return Bind(movement, ValueType::MovementY);
  if (movement->rotationAmount == valueToReplace) return Bind(movement, ValueType::MovementRotation);
  return false;
}

// ---- writing ----

void ValueChangerEx::SetValue(const Reference& record, ValueType type, float value) {
  // The two roundings differ below zero: 2.5 gives 2 either way, but -2.5 truncates to -2 and
  // floors to -3. Each kind below keeps its own rounding.
  const int truncated = int(value);
  const float floored = std::floor(value);
  switch (type) {
    case ValueType::Cost:
      // Both numbers are set, so a current cost that had been changed apart from the base is
      // overwritten.
      if (auto* cost = Get<Item2::Cost>(record)) cost->baseValue = cost->currentValue = truncated;
      break;
    case ValueType::CostMod:
      if (auto* change = Get<Item2::Cost::CostModifier>(record)) change->value = truncated;
      break;
    case ValueType::UseLimit:
      if (auto* limit = Get<Item2::LimitedUses>(record)) {
        // A current value at the mod placeholder or below means the uses have not started.
        if (limit->currentValue <= kModPlaceholder) {
          limit->currentValue = floored;
        } else if (floored - limit->value > 0) {
          limit->currentValue += floored - limit->value;
        }
        // Written last because the branch above measures the gain against the old limit: with a
        // limit of 3, a current value of 1 and a new value of 5, the current value rises to 3
        // first. A lower limit leaves the current value as it is.
        limit->value = floored;
      }
      break;
    case ValueType::EffectValue:
      // The field is a float but takes whole numbers only: 2.7 is stored as 2.
      if (auto* effect = Get<Item2::Effect>(record)) effect->value = float(truncated);
      break;
    case ValueType::ItemStatusEffectValue:
      if (auto* status = Get<Item2::ItemStatusEffect>(record)) status->num = truncated;
      break;
    case ValueType::CreateNumOfItems:
      if (auto* create = Get<Item2::CreateEffect>(record)) create->numberToCreate = truncated;
      break;
    case ValueType::MovementX:
      if (auto* movement = Get<Item2::MovementEffect>(record)) movement->movementAmount.x = floored;
      break;
    case ValueType::MovementY:
      if (auto* movement = Get<Item2::MovementEffect>(record)) movement->movementAmount.y = floored;
      break;
    case ValueType::MovementRotation:
      // The value is a number of steps of 90, so 2 is stored as 180.
      if (auto* movement = Get<Item2::MovementEffect>(record)) movement->rotationAmount = floored * 90;
      break;
    case ValueType::Mana:
      if (auto* stone = Get<ManaStone>(record)) stone->currentPower = truncated;
      break;
    case ValueType::MaxMana:
      if (auto* stone = Get<ManaStone>(record)) {
        stone->maxPower = truncated;
        if (mana_just_initialized) {
          // On the first write a starting power of 1, or one still holding the placeholder, means
          // a full stone. With a new maximum of 5, a starting power of 1 gives a charge of 5,
          // while a starting power of 3 gives 3.
          const bool fill = stone->startingPower == 1 || float(stone->startingPower) == valueToReplace;
          stone->currentPower = fill ? truncated : stone->startingPower;
          engine::Debug::Log("Setting manastone " + std::to_string(stone->currentPower) + " " + std::to_string(value));
        }
      }
      // Cleared after the first write, so later changes of the maximum leave the charge alone.
      mana_just_initialized = false;
      break;
    case ValueType::ValueChangerMultiplier:
      // The fraction is kept here. The other changer is not run from this place; its field follows
      // at its own next ChangeValue().
      if (auto* other = Get<ValueChangerEx>(record)) other->multiplier = value;
      break;
    case ValueType::ValueChangerBase:
      if (auto* other = Get<ValueChangerEx>(record)) other->baseValue = value;
      break;
  }
}

// The binding itself is kept, so the next ChangeValue() can write the live value again without a
// new search.
void ValueChangerEx::ResetValueForSaving() {
  if (!IsBound()) return;
  // Written through SetValue, a rotation would keep the placeholder times 90 and a stone's
  // charge would hide it from the search (which reads the maximum and the starting charge):
  // put the exact placeholder where the search looks.
  if (valueType == ValueType::MovementRotation) {
    if (auto* movement = Get<Item2::MovementEffect>(reference)) movement->rotationAmount = valueToReplace;
  } else if (valueType == ValueType::Mana) {
    if (auto* stone = Get<ManaStone>(reference)) stone->startingPower = int(valueToReplace);
  } else {
    SetValue(reference, valueType, valueToReplace);
  }
}

namespace {
// One object can carry several changers, each with its own field, so all of them are reset.
void ResetChangersOn(engine::GameObject& object) {
  for (ValueChangerEx* changer : object.GetComponents<ValueChangerEx>()) changer->ResetValueForSaving();
}
}  // namespace

void ValueChangerEx::SetValueChanger(engine::Transform* t) { ValueChangerCounts::ResetOn(t, ResetChangersOn); }

void ValueChangerEx::ResetAllValueChangesForSaving() { ValueChangerCounts::ResetForSaving(ResetChangersOn); }

// ---- counting ----

std::optional<float> ValueChangerEx::Count() {
  const auto index = int(replaceWithValue);
  Status* status = PetMaster::GetStatusFromInventory(item->lastParentInventoryGrid.get(), player.get());
  const Status* target = Enemy::GetSelectedEnemyStatus();
  const ManaStone* ownStone = gameObject().GetComponent<ManaStone>();
  // Kept as a lambda so that the area search runs only for the sources that use its items or
  // squares.
  auto found = [this] { return ValueChangerCounts::Search(*item, areas, areaDistance); };
  auto combatStat = [](GameFlowManager::CombatStat::Type type) {
    return GameFlowManager::main
               ? float(std::max(0, GameFlowManager::main->GetCombatStat(type, GameFlowManager::CombatStat::Length::combat)))
               : 0.0f;
  };
  auto connectedStones = [this] {
    return ConnectionManager::main ? ConnectionManager::main->ConnectedManaStones(*item) : std::vector<ManaStone*>{};
  };
  const int floor = gameManager ? gameManager->floor : 0;

  // Relies on the enumerators from PlayerBurn to PlayerSpikes being consecutive: PlayerHaste is
  // three places after PlayerBurn and reads entry 3, haste.
  if (index >= int(Source::PlayerBurn) && index <= int(Source::PlayerSpikes)) {
    if (!status) return std::nullopt;
    return EffectCount(*status, kPlayerEffects[index - int(Source::PlayerBurn)]);
  }
  if (index >= int(Source::TargetBurn) && index <= int(Source::TargetToughHide)) {
    // Having no selected enemy is a normal state and counts as 0, so the field falls back to the
    // base value.
    return target ? EffectCount(*target, kTargetEffects[index - int(Source::TargetBurn)]) : 0.0f;
  }
  switch (replaceWithValue) {
    case Source::AP: return player ? float(player->AP) : 0.0f;
    case Source::EXP: return player ? float(player->experience) : 0.0f;
    case Source::Level: return player ? float(player->level) : 0.0f;
    case Source::Gold: return gameManager ? float(gameManager->goldAmount) : 0.0f;
    case Source::Floor: return float(floor);
    // Integer division makes floors 0 to 8 loop 1 and floors 9 to 17 loop 2.
    case Source::Loop: return float(floor / 9 + 1);
    case Source::PlayerHP: return status ? std::optional<float>(float(status->health)) : std::nullopt;
    case Source::PlayerMaxHP: return status ? std::optional<float>(float(status->maxHealth)) : std::nullopt;
    case Source::PlayerBlock: return status ? std::optional<float>(float(status->armor)) : std::nullopt;
    case Source::TargetHP: return target ? float(target->health) : 0.0f;
    case Source::TargetMaxHP:
      if (!status) return std::nullopt;
      return target ? float(target->maxHealth) : 0.0f;
    case Source::TargetBlock: return target ? float(target->armor) : 0.0f;
    // Reads the stone on this changer's own object; without one the count is 0.
    case Source::ManastonePower: return ownStone ? float(ownStone->currentPower) : 0.0f;
    case Source::ManastoneMaxPower: return ownStone ? float(ownStone->maxPower) : 0.0f;
    case Source::ManastoneConnectedPower: {
      float sum = 0;
      for (const ManaStone* stone : connectedStones()) sum += float(stone->currentPower);
      return sum;
    }
    case Source::ManastoneConnectedMaxPower: {
      float sum = 0;
      for (const ManaStone* stone : connectedStones()) sum += float(stone->maxPower);
      return sum;
    }
    case Source::numOfEnemies: return float(Enemy::EnemiesAliveCount());
    case Source::numOfEnemiesDefeated:  // counts the live pets, as it always has
    case Source::numOfPetsAlive: return float(CombatPet::GetLivePets().size());
    case Source::numOfPetsDefeated: return float(CombatPet::GetDeadPets());
    case Source::numOfPets: return float(CombatPet::GetPets().size());
    // The place of the selected enemy among the living, counted from 1 at the smallest x. With
    // enemies at 2, 5 and 7 and the middle one selected the result is 2; no living selection gives
    // 0. The sort works on a local list, and equal positions keep their order.
    case Source::enemyTargetPosition: {
      const Enemy* selected = Enemy::GetSelectedEnemy();
      std::vector<Enemy*> alive = Enemy::GetEnemiesAlive();
      std::stable_sort(alive.begin(), alive.end(), [](const Enemy* a, const Enemy* b) {
        return a->transform().position().x < b->transform().position().x;
      });
      const auto at = std::find(alive.begin(), alive.end(), selected);
      return selected && at != alive.end() ? float(at - alive.begin() + 1) : 0.0f;
    }
    case Source::numOfTurns: return GameFlowManager::main ? float(GameFlowManager::main->turnNumber) : 0.0f;
    case Source::numOfItems: return float(ValueChangerCounts::Copies(itemPrefabs, found().items).size());
    case Source::numOfItemTypes: return float(ValueChangerCounts::OfTypes(types, found().items).size());
    case Source::carvingsPlayed: return combatStat(GameFlowManager::CombatStat::Type::carvingsUsed);
    case Source::carvingsInDiscard: return Zodo::main ? float(std::max(0, Zodo::main->GetCarvingsInDiscard())) : 0.0f;
    case Source::getSizeOfItem: return float(ValueChangerCounts::SizeOfOthers(*item, found().items));
    case Source::numOfPockets: return float(ValueChangerCounts::NumOfPockets());
    case Source::numOfSpacesInThisPocket: return float(ValueChangerCounts::SpacesInThisPocket(*item));
    case Source::numOfSpacesInAllOtherPockets: return float(ValueChangerCounts::SpacesInAllOtherPockets(*item));
    case Source::numOfPocketsInArea: return float(ValueChangerCounts::PocketsInArea(found().grids));
    case Source::numOfItemsInThisPouch: return float(ValueChangerCounts::ItemsInThisPouch(gameObject()));
    case Source::numOfCursesOnThisItem: return float(ValueChangerCounts::CursesOnItem(*item));
    default: break;
  }
  // Reached by a stored number that has no case above. The effect sources return before the switch
  // and so never end up here.
  engine::Debug::Log("ValueChangerEx: ReplaceWithValue not implemented: " + std::to_string(index));
  return 0.0f;
}

void ValueChangerEx::ChangeValue() {
  if (!gameManager || !saveManager) FindReferences();
  // Writing during a save would put live values over the placeholders that ResetValueForSaving()
  // has just restored, and the saved item could not be bound again.
  if (!gameManager || !saveManager || saveManager->isSavingOrLoading || !item) return;
  // A match found here has already written once through Bind(). The pass below then writes again,
  // normally with the same value, so no second animation starts.
  if (!IsBound()) FindValue(&gameObject());
  if (!IsBound()) return;
  const std::optional<float> count = Count();
  // Leaves both the field and `oldValue` alone, so the next successful count is still compared
  // with the last value written.
  if (!count) return;
  // A base of 2, a multiplier of 3 and a count of 4 give 14. With a count of 0 the field shows the
  // base alone.
  const float v = baseValue + *count * multiplier;
  SetValue(reference, valueType, v);
  // Compares the values before rounding, so a step from 2.2 to 2.6 plays the animation although a
  // whole-number field holds 2 both times.
  if (v != oldValue && item->itemMovement) StartCoroutine(item->itemMovement->ModifiedAnimation());
  oldValue = v;
}

// Only the two sources that count chosen items have something to mark; for the others the call
// does nothing. The filters are the ones Count() uses.
void ValueChangerEx::AddHighlights() {
  if (!item) return;
  if (replaceWithValue == Source::numOfItems) {
    ValueChangerCounts::Highlight(
        ValueChangerCounts::Copies(itemPrefabs, ValueChangerCounts::Search(*item, areas, Item2::AreaDistance::all).items));
  } else if (replaceWithValue == Source::numOfItemTypes) {
    ValueChangerCounts::Highlight(
        ValueChangerCounts::OfTypes(types, ValueChangerCounts::Search(*item, areas, Item2::AreaDistance::all).items));
  }
}
