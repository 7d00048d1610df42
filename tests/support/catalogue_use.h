#pragma once
// What the shipped items use of the item model, counted over the whole catalogue: their types,
// trigger kinds, effect types, areas and the kinds of their create, movement and energy effects
// (every form of an item with several, and the records its pet and scripts carry), with the
// counts by rarity, by type and by hero mechanic, and the thresholds the content is held to.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "heroes/character.h"
#include "heroes/curse.h"
#include "heroes/debug_item_manager.h"
#include "heroes/item2_enum_names.h"
#include "heroes/pet_item2.h"
#include "heroes/special_item.h"
#include "heroes/special_item_cram.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "run/item_switcher.h"

namespace catalogue_use {

using Rarity = Item2::Rarity;
using Hero = Character::CharacterName;

inline constexpr size_t kLeastItems = 220;
/// The loot's rarity shares in per cent, and how far the catalogue may stray from them.
inline const std::map<Rarity, double> kRarityShares{
    {Rarity::Common, 45}, {Rarity::Uncommon, 30}, {Rarity::Rare, 18}, {Rarity::Legendary, 7}};
inline constexpr double kShareTolerance = 3;
/// Items of each hero's own mechanic.
inline constexpr size_t kLeastPerMechanic = 20;
/// Items the loot can offer each hero in each zone, by rarity.
inline const std::map<Rarity, size_t> kLeastOffers{
    {Rarity::Common, 5}, {Rarity::Uncommon, 5}, {Rarity::Rare, 5}, {Rarity::Legendary, 5}};

}  // namespace catalogue_use

class CatalogueUse {
 public:
  using Type = Item2::ItemType;
  using Trigger = Item2::Trigger::ActionTrigger;
  using EffectType = Item2::Effect::Type;
  using Area = Item2::Area;
  using Energy = Item2::EnergyEffect;
  using Movement = Item2::MovementEffect;

  explicit CatalogueUse(const DebugItemManager& catalogue) {
    for (const auto& item : catalogue.item2s) {
      if (!item) continue;
      ++byRarity[item->rarity];
      for (Type type : item->itemType) ++byType[type];
      for (catalogue_use::Hero hero : Mechanics(*item)) ++byMechanic[hero];
      std::vector<Item2*> forms{item.get()};
      if (const auto* switcher = item->gameObject().GetComponent<ItemSwitcher>()) {
        for (Item2* form : switcher->GetItem2s()) {
          if (form && form != item.get()) forms.push_back(form);
        }
      }
      for (Item2* form : forms) Add(*form);
      AddScripts(item->gameObject());
    }
  }

  std::map<catalogue_use::Rarity, size_t> byRarity;
  std::map<Type, size_t> byType;
  std::map<catalogue_use::Hero, size_t> byMechanic{{catalogue_use::Hero::Dadod, 0},
                                                   {catalogue_use::Hero::Vaduzur, 0},
                                                   {catalogue_use::Hero::Zodo, 0},
                                                   {catalogue_use::Hero::VE8, 0},
                                                   {catalogue_use::Hero::Zuvizuvu, 0}};

  /// Each kind with the names of its values that no item uses, past those left out on purpose.
  [[nodiscard]] std::vector<std::pair<std::string, std::vector<std::string>>> Unused() const {
    using T = Trigger;
    using F = EffectType;
    using A = Area;
    using C = Item2::CreateEffect::CreateType;
    // Left out, in this order on each line: the placeholders and retired values, which no item may
    // carry; and the kinds nothing in a run acts on (a trigger nothing fires, effects without an
    // action, the town's resources and structures, a pocket rule and a movement length the grid
    // does not know).
    return {
        {"item type", Missing(types, {Type::Any, Type::Grid, Type::GridEmpty, Type::undefined, Type::Structure})},
        {"trigger",
         Missing(triggers, {// nothing fires it; the queue's own markers, which gather no item; and the
                            // repeat a scripted trigger raises for its own item, whose behaviours answer
                            // it through the script (one answering it directly would repeat for ever)
                            T::onStart, T::constantClearWhile, T::clearActivatedItems, T::recursive})},
        {"effect type",
         Missing(effects, {// retired values
                           F::xxxOLD2xxx, F::xxxOLD3xxx, F::xxxOldxxx,
                           // nothing acts on these: a recursion probe, a charge reset and a passive health
                           // bonus no rule applies, and the town's stock and gifts, which only a town would fill
                           F::considerTestRecurison, F::ResetCharges, F::MaxHPPassive, F::AddFood, F::AddMaterial,
                           F::AddTreasure, F::AddPopulation, F::AddGiftItem})},
        // An undefined area is a placeholder; an area of a unique pocket reaches nothing.
        {"area", Missing(areas, {A::undefined, A::inAUniquePocket})},
        // Creating "in order" creates nothing.
        {"create type", Missing(creates, {C::inOrder})},
        {"movement variety", Missing(varieties, {})},
        {"movement type", Missing(movementTypes, {})},
        // A random length moves no differently from one space.
        {"movement length", Missing(lengths, {Movement::MovementLength::random})},
        // Neither "none" nor the stored energy names a ball to act on.
        {"energies to effect",
         Missing(energies, {Energy::EnergiesToEffect::none, Energy::EnergiesToEffect::storedEnergy})},
        // A slide is a special movement, not an effect on the energy: as an effect it does nothing.
        {"energy effect", Missing(energyEffects, {Energy::Effect::slide})},
        {"energy value", Missing(energyValues, {})},
        {"energy special movement", Missing(specialMovements, {})},
        {"energy movement type", Missing(energyMovementTypes, {})},
    };
  }

  /// The heroes whose own mechanic the item belongs to.
  static std::vector<catalogue_use::Hero> Mechanics(const Item2& item) {
    using Hero = catalogue_use::Hero;
    const auto has = [&item](Type type) { return std::count(item.itemType.begin(), item.itemType.end(), type) > 0; };
    std::vector<Hero> heroes;
    if (has(Type::Carving)) heroes.push_back(Hero::Zodo);
    if (has(Type::Component)) heroes.push_back(Hero::VE8);
    if (has(Type::Pet) || has(Type::Treat)) heroes.push_back(Hero::Zuvizuvu);
    if (!item.gameObject().GetComponentsInChildren<SpecialItemCram>(true).empty()) heroes.push_back(Hero::Vaduzur);
    // Dadod's weapons and tools are the items only he may hold.
    if (item.validForCharacters.size() == 1 && item.validForCharacters.front() == Hero::Dadod) heroes.push_back(Hero::Dadod);
    return heroes;
  }

 private:
  template <class Enum>
  static std::vector<std::string> Missing(const std::set<Enum>& used, std::initializer_list<Enum> leftOut) {
    std::vector<std::string> names;
    for (size_t i = 0; i < EnumNames<Enum>::names.size(); ++i) {
      const auto value = static_cast<Enum>(i);
      if (used.contains(value) || std::find(leftOut.begin(), leftOut.end(), value) != leftOut.end()) continue;
      names.emplace_back(EnumNames<Enum>::names[i]);
    }
    return names;
  }

  void Add(const std::shared_ptr<Item2::Trigger>& trigger) {
    if (!trigger) return;
    triggers.insert(trigger->trigger);
    areas.insert(trigger->areas.begin(), trigger->areas.end());
  }
  void Add(const std::shared_ptr<Item2::Effect>& effect) {
    if (effect) effects.insert(effect->type);
  }
  void Add(const std::shared_ptr<Item2::Modifier>& modifier) {
    if (!modifier) return;
    Add(modifier->trigger);
    for (const auto& effect : modifier->effects) Add(effect);
    areas.insert(modifier->areasToModify.begin(), modifier->areasToModify.end());
  }
  void Add(const std::vector<std::shared_ptr<Item2::CombattEffect>>& combatEffects) {
    for (const auto& combat : combatEffects) {
      if (!combat) continue;
      Add(combat->trigger);
      Add(combat->effect);
    }
  }

  void Add(const Item2& item) {
    types.insert(item.itemType.begin(), item.itemType.end());
    Add(item.combatEffects);
    for (const auto& modifier : item.modifiers) Add(modifier);
    for (const auto& modifier : item.modifierModifiers) Add(modifier);
    for (const auto& added : item.addModifiers) {
      if (!added) continue;
      Add(added->trigger);
      Add(added->modifier);
      areas.insert(added->areasToModify.begin(), added->areasToModify.end());
    }
    for (const auto& create : item.createEffects) {
      if (!create) continue;
      Add(create->trigger);
      creates.insert(create->createType);
      areas.insert(create->areasToCreateTheItem.begin(), create->areasToCreateTheItem.end());
    }
    for (const auto& movement : item.movementEffects) {
      if (!movement) continue;
      Add(movement->trigger);
      areas.insert(movement->itemsToMove.begin(), movement->itemsToMove.end());
      varieties.insert(movement->movementVariety);
      movementTypes.insert(movement->movementType);
      lengths.insert(movement->movementLength);
    }
    for (const auto& energy : item.energyEffects) {
      if (!energy) continue;
      Add(energy->trigger);
      energies.insert(energy->energiesToEffect);
      energyEffects.insert(energy->effect);
      energyValues.insert(energy->value);
      specialMovements.insert(energy->specialMovementToApply);
      energyMovementTypes.insert(energy->movementType);
      energyMovementTypes.insert(energy->specialMovementType);
    }
    if (item.moveArea != Area::self) areas.insert(item.moveArea);
  }

  void AddScripts(const engine::GameObject& object) {
    for (const SpecialItem* script : object.GetComponentsInChildren<SpecialItem>(true)) Add(script->trigger);
    // A cram item names the sides it shoves from.
    for (const SpecialItemCram* cram : object.GetComponentsInChildren<SpecialItemCram>(true)) {
      areas.insert(cram->areas.begin(), cram->areas.end());
    }
    if (const auto* pet = object.GetComponent<PetItem2>()) {
      Add(pet->summoningEffects);
      Add(pet->defaultCombatEffects);
    }
    if (const auto* curse = object.GetComponent<Curse>()) {
      for (const auto& modifier : curse->modifiers) Add(modifier);
    }
  }

  std::set<Type> types;
  std::set<Trigger> triggers;
  std::set<EffectType> effects;
  std::set<Area> areas;
  std::set<Item2::CreateEffect::CreateType> creates;
  std::set<Movement::MovementVariety> varieties;
  std::set<Movement::MovementType> movementTypes;
  std::set<Movement::MovementLength> lengths;
  std::set<Energy::EnergiesToEffect> energies;
  std::set<Energy::Effect> energyEffects;
  std::set<Energy::Value> energyValues;
  std::set<Energy::SpecialMovementToApply> specialMovements;
  std::set<Energy::MovementType> energyMovementTypes;
};
