// ValueChanger: binding by placeholder, the live counts, and the reset before a save.
#include "items/value_changer.h"

#include <algorithm>
#include <cmath>

#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "backpack/pocket_manager.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "combat/player.h"
#include "combat/status.h"
#include "heroes/combat_pet.h"
#include "heroes/zodo.h"
#include "items/value_changer_counts.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "saves/save_manager.h"

using Source = ValueChanger::ReplaceWithValue;

// FindEffect needs the item, so FindItem has to run first. The old binding is cleared beforehand,
// so if no effect matches, storedEffect stays empty and ChangeValue tries again later.
void ValueChanger::Start() {
  FindReferences();
  storedEffect = nullptr;
  FindItem();
  FindEffect();
}

void ValueChanger::FindReferences() {
  player = Player::main;
  gameManager = GameManager::main;
  saveManager = SaveManager::main;
}

void ValueChanger::FindItem() { item = GetComponentInParent<Item2>(); }

void ValueChanger::ApplyCardOverrides(Item2::Modifier& modifier) const {
  // An unset display value falls back to the multiplier: with a multiplier of 2 and nothing
  // authored, the card text gets 2.
  auto shown = [this](float value) { return value == Item2::kUnset ? multiplier : value; };
  // A key shorter than two characters counts as not authored, and the modifier keeps its own key
  // and display value.
  if (descriptionOverrideKey.size() >= 2) {
    modifier.descriptionKey = descriptionOverrideKey;
    modifier.descriptionDisplayValue = shown(descriptionDisplayValue);
  }
  if (triggerOverrideKey.size() >= 2) {
    modifier.triggerKey = triggerOverrideKey;
    modifier.triggerDisplayValue = shown(triggerDisplayValue);
  }
}

// The search has two passes: first for an effect that still holds the placeholder, then for a
// modifier that remembers it. The first match wins and floats are compared exactly, so each
// changer on an item needs a placeholder that no other effect value there equals.
void ValueChanger::FindEffect() {
  if (!item) return;
  for (const auto& modifier : item->modifiers) {
    for (const auto& effect : modifier->effects) {
      if (effect->value != valueToReplace) continue;
      // The pointer is shared with the modifier, so a later write to storedEffect changes the
      // item's own number.
      storedEffect = effect;
      // Recorded now because ChangeValue will overwrite the placeholder. With a placeholder of 77
      // and a live value of 4, the second pass can still recognise the modifier by its 77.
      modifier->originalValue = effect->value;
      ApplyCardOverrides(*modifier);
      return;
    }
  }
  // The value was already changed: the modifier remembers the placeholder.
  for (const auto& modifier : item->modifiers) {
    // Modifiers without effects are skipped because front() on an empty vector is undefined.
    if (modifier->originalValue != valueToReplace || modifier->effects.empty()) continue;
    storedEffect = modifier->effects.front();
    ApplyCardOverrides(*modifier);
    return;
  }
}

void ValueChanger::FindEffectTemp() {
  // The item is looked up again before the effect, so the search runs on the modifiers of the
  // current parent item and not on those of an earlier one.
  FindItem();
  FindEffect();
}

void ValueChanger::FindEffectInAFrameRoutine() { StartCoroutine(FindEffectInAFrame()); }

engine::Coroutine ValueChanger::FindEffectInAFrame() {
  // The binding is put off until the frame ends, so changes made to the item earlier in the frame
  // are in place when the modifiers are searched.
  co_await engine::WaitForEndOfFrame();
  FindEffectTemp();
}

// Dereferences item without a test, so callers must check it first, as ChangeValue does. The
// status may be null; the sources that use it then count 0.
float ValueChanger::Count() {
  Status* status = PetMaster::GetStatusFromInventory(item->lastParentInventoryGrid.get(), player.get());
  // Kept as a lambda so that the area search runs only for the sources that need it.
  auto found = [this] { return ValueChangerCounts::Search(*item, areas, areaDistance); };
  // Negative readings count as 0, so a result of -1 cannot flip the sign of the product with the
  // multiplier.
  auto atLeast0 = [](int value) { return float(std::max(0, value)); };
  switch (replaceWithValue) {
    case Source::block: return status ? float(status->armor) : 0;
    case Source::numOfItem: return float(ValueChangerCounts::Copies(itemPrefabs, found().items).size());
    case Source::numOfItemType: {
      const ValueChangerCounts::Found f = found();
      // This is an exact match on the whole list: only Grid alone counts squares. A list with Grid
      // and a further type goes on to the item filter below.
      if (types == Item2::ItemTypes{Item2::ItemType::Grid}) return float(f.grids.size());
      if (types == Item2::ItemTypes{Item2::ItemType::GridEmpty}) {
        return float(std::count_if(f.grids.begin(), f.grids.end(), [](const GridSquare* g) { return g->CountAsEmpty(); }));
      }
      return float(ValueChangerCounts::OfTypes(types, f.items).size());
    }
    case Source::carvingsPlayed:
      return GameFlowManager::main ? atLeast0(GameFlowManager::main->GetCombatStat(
                                         GameFlowManager::CombatStat::Type::carvingsUsed, GameFlowManager::CombatStat::Length::combat))
                                   : 0;
    case Source::carvingsInDiscard: return Zodo::main ? atLeast0(Zodo::main->GetCarvingsInDiscard()) : 0;
    case Source::getSizeOfItem: return float(ValueChangerCounts::SizeOfOthers(*item, found().items));
    case Source::distanceChargeTraveled: return 0;
    case Source::amountOfPoison: return status ? atLeast0(status->GetStatusEffectValue(StatusEffect::Type::poison)) : 0;
    case Source::numOfPockets: return float(ValueChangerCounts::NumOfPockets());
    case Source::numOfSpacesInThisPocket: return float(ValueChangerCounts::SpacesInThisPocket(*item));
    case Source::numOfSpacesInAllOtherPockets: return float(ValueChangerCounts::SpacesInAllOtherPockets(*item));
    case Source::numOfPocketsInArea: return float(ValueChangerCounts::PocketsInArea(found().grids));
    case Source::numOfItemsInThisPouch: return float(ValueChangerCounts::ItemsInThisPouch(gameObject()));
    case Source::numOfCursesOnThisItem: return float(ValueChangerCounts::CursesOnItem(*item));
    case Source::petsSummoned: return float(CombatPet::GetLivePets().size());
    case Source::random: return engine::Random::Range(-multiplier, multiplier);
    case Source::amountOfCharmOnTarget: {
      const Status* target = Enemy::GetSelectedEnemyStatus();
      return target ? atLeast0(target->GetStatusEffectValue(StatusEffect::Type::charm)) : 0;
    }
    case Source::deadPets: return float(CombatPet::GetDeadPets());
    case Source::gold: return gameManager ? float(gameManager->goldAmount) : 0;
    case Source::numberOfTimesHurt:
      return GameFlowManager::main ? atLeast0(GameFlowManager::main->GetCombatStat(
                                         GameFlowManager::CombatStat::Type::invincibleHitsTaken,
                                         GameFlowManager::CombatStat::Length::combat))
                                   : 0;
    case Source::currentCharges: return float(item->currentCharges);
  }
  return 0;
}

// Nothing is written while a save or load is running, since a live count written after the reset
// would be stored in place of the placeholder, and the loaded item could not be bound by it.
void ValueChanger::ChangeValue() {
  if (!gameManager || !saveManager) FindReferences();
  if (!gameManager || !saveManager || saveManager->isSavingOrLoading || !item) return;
  // Binds on demand, which covers an item whose modifiers held no match when Start ran.
  if (!storedEffect) FindEffect();
  if (!storedEffect) return;
  const float before = storedEffect->value;
  // Rounding goes towards negative infinity: a count of 3 times 0.5 is 1.5 and gives 1, while 3
  // times -0.5 is -1.5 and gives -2.
  storedEffect->value = std::floor(Count() * multiplier);
  // The animation starts only when the number really changed, so recomputing an unchanged count
  // stays quiet.
  if (storedEffect->value != before && item->itemMovement) StartCoroutine(item->itemMovement->ModifiedAnimation());
}

// The binding itself is kept, so the next ChangeValue can write the live number again without a
// new search.
void ValueChanger::ResetValueForSaving() {
  if (storedEffect) storedEffect->value = valueToReplace;
}

namespace {
// Handed to ValueChangerCounts as a plain function pointer, so the code that walks the hierarchy
// needs no knowledge of ValueChanger. Objects without a changer are passed over.
void ResetChangerOn(engine::GameObject& object) {
  if (auto* changer = object.GetComponent<ValueChanger>()) changer->ResetValueForSaving();
}
}  // namespace

void ValueChanger::SetValueChanger(engine::Transform* t) { ValueChangerCounts::ResetOn(t, ResetChangerOn); }

void ValueChanger::ResetAllValueChangesForSaving() { ValueChangerCounts::ResetForSaving(ResetChangerOn); }

// Only the two sources that count particular items outline anything; for the rest this does
// nothing.
void ValueChanger::AddHighlights() {
  if (!item) return;
  if (replaceWithValue == Source::numOfItemType) {
    ValueChangerCounts::Highlight(
        ValueChangerCounts::OfTypes(types, ValueChangerCounts::Search(*item, areas, Item2::AreaDistance::all).items));
  } else if (replaceWithValue == Source::numOfItem) {
    ValueChangerCounts::Highlight(
        ValueChangerCounts::Copies(itemPrefabs, ValueChangerCounts::Search(*item, areas, Item2::AreaDistance::all).items));
  }
}
