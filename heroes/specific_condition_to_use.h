#pragma once
// SpecificConditionToUse: one condition an item's use must meet beyond its costs (only on a
// defeated pet, only below a share of health, only over items of certain types, ...). An item
// carries its conditions as components of its own object; the item's usability test, drops in
// battle and combinations ask them.
#include <string>
#include <vector>

#include "combat/status_effect_type.h"
#include "items/item2_records.h"
#include "platform/core/component.h"

class GridObject;
class Item2;
class ItemMovement;
class Player;
class Status;

class SpecificConditionToUse : public engine::Cloneable<SpecificConditionToUse> {
 public:
  /// When a use is being asked about. Stored by number: never reorder.
  enum class ConditionTime : int { always = 0, onDragEnd = 1, forTurnAndCombatStart = 2, onAlternateUseSelect = 3 };
  /// Which test. Stored by number: never reorder.
  enum class ConditionType : int {
    mustBeUsedOnDefeatedPet = 0,
    mustHaveAPetInFront = 1,
    mustBeUsedOnTypesListed = 2,
    mustHaveLessThanXPercentHealth = 3,
    targetMustHaveLessThanXHealth = 4,
    ifYouUsedTheItemTypeLastTurnCantUse = 5,
    mustHaveMoreThanXPercentHealth = 6,
    youMustUseItemTypeFirst = 7,
    mustHaveAPetOnBothSides = 8,
    mustHaveNotClearedCarvings = 9,
    mustNotBeValidPetSummon = 10,
    mustBeUsedOnUncleansedCurse = 11,
    mustHaveItemInArea = 12,
    mustHaveAP = 13,
    mustHaveStatusEffect = 14,
  };

  // Found on the condition's own object (the hero: Player::main) when first needed.
  engine::Ref<Item2> item;
  engine::Ref<ItemMovement> itemMovement;
  engine::Ref<GridObject> gridObject;
  engine::Ref<Player> player;
  // Authored.
  /// mustBeUsedOnTypesListed also holds when the item covers no other item.
  bool canAlsoBeOnEmptySpace = false;
  ConditionType conditionType = ConditionType::mustBeUsedOnDefeatedPet;
  ConditionTime conditionTime = ConditionTime::always;
  /// The kind mustHaveStatusEffect asks the hero for.
  StatusEffectType statusEffectType = StatusEffectType::poison;
  /// Where mustHaveItemInArea looks.
  Item2Records::AreaDistance areaDistance = Item2Records::AreaDistance::all;
  std::vector<Item2Records::Area> itemAreas;
  std::vector<Item2Records::ItemType> itemTypes;
  /// A percentage or a health amount; also fills "/x" of the texts.
  float value = 0;
  /// Key of the refusal text. Two tests write their own key here when they fail, and it stays.
  std::string explanationKey;
  /// Key of the condition's card line; shorter than 2 characters: no line.
  std::string cardKey;

  /// Fills the references still empty.
  void MakeReferences();

  /// Whether this condition lets the item be used now. `conditionTimes` lists the moments the
  /// caller checks and may be null: a condition of another moment than `always` then holds
  /// untested. `combineWithItem` is the other item of a combination, or null.
  [[nodiscard]] bool CanBeUsed(const std::vector<ConditionTime>* conditionTimes, Item2* combineWithItem);

  /// The refusal shown to the player: the key's text with "/x" as `value`, or "gm25"'s text
  /// when the key is too short to be one.
  [[nodiscard]] std::string ExplanationText() const;

  /// Whether an item with these conditions may be played over these items: only when it has
  /// conditions and every one of them accepts.
  [[nodiscard]] static bool CanBePlayedOnSpaceWithTheseItems(const std::vector<SpecificConditionToUse*>& conditions,
                                                             const std::vector<Item2*>& items);
  /// This condition's part of that: only a drag-end "over the types listed" condition accepts,
  /// and only when one of the items shares a type with `itemTypes`.
  [[nodiscard]] bool CanBePlayedOnSpaceWithTheseItems(const std::vector<Item2*>& items) const;

 protected:
  void Start() override { MakeReferences(); }

 private:
  /// The status whose health the percentage tests measure: the combat pet's when the item lies
  /// in that pet's inventory, else the hero's.
  [[nodiscard]] Status* OwnerStatus() const;
  [[nodiscard]] bool Test(Item2* combineWithItem);
  [[nodiscard]] bool IsUsedOnTypesListed();
  [[nodiscard]] bool IsValidPetSummon();
  [[nodiscard]] bool HasItemInArea();
  /// The items in the cells the item itself covers.
  [[nodiscard]] std::vector<Item2*> ItemsInPlaySpace() const;
};
