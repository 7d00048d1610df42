#pragma once
// SpecialItemUnique: the one-off actions of single items: reorganising the bag, making an energy
// ball, eating a bread bowl's contents, moving combatants along the line, changing the item's
// own values or mana, thinning the mana stones, and reshaping the battle's rewards.
#include <vector>

#include "heroes/special_item.h"

class SpecialItemUnique : public engine::Cloneable<SpecialItemUnique, SpecialItem> {
 public:
  /// Stored by number: never reorder.
  enum class Type : int {
    reOrganize,
    createVE8charge,
    createVE8TutorialItems,
    eatBreadBowl,
    MoveToFront,
    ChangeValueOfEffect,
    ChangeValueOfEffectRandom,
    moveBackOneSpot,
    moveEnemyToFront,
    moveEnemyToBack,
    ChangeValueOfThisManaStone,
    DeleteAllManaStonesMaybe,
    AddToCombatRewards,
    RerollCombatRewards,
    RemovePlayerAP,
    FeedbackMicrophone,
  };

  /// What the action creates; only the first is used.
  std::vector<engine::Ref<engine::GameObject>> prefabs;
  Type type = Type::reOrganize;

  /// The target is not used by any action.
  void UseSpecialEffect(Status& stat) override;

 private:
  void CreateCharge();
  /// Uses every item inside the item's pouch, each as long as its total uses last, then the
  /// pouch and everything eaten go.
  void EatBreadBowl();
  /// The battle slot of whoever carries the item: the combat pet whose inventory holds its grid,
  /// else the hero.
  [[nodiscard]] engine::Transform* OwnerSlot() const;
  /// Every effect of every modifier of the item gets `pick()`.
  template <class Pick>
  void SetModifierValues(Pick pick);
  void DeleteManaStones() const;
  /// Throws away the offered rewards and offers new ones, with as many picks as the player
  /// still had, had already spent on the grid, or had in pouches.
  void RerollCombatRewards() const;
};
