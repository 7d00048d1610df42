#pragma once
// ManaStone: a backpack item that stores mana (currentPower of maxPower). Costs are paid from
// and refunds go to the stones of an item's mana network; the stone shows its charge as "2/3" on
// a label that stays upright however the stone is turned.
#include <string>
#include <vector>

#include "heroes/special_item.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class ManaStone : public engine::Cloneable<ManaStone, SpecialItem> {
 public:
  int maxPower = 3;
  int currentPower = 0;
  /// The charge a new stone starts with; -1 starts it full.
  int startingPower = -1;
  engine::Ref<engine::TextLabel> amountText;
  engine::Ref<engine::GameObject> amountTextParent;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  /// The enabled stones.
  static std::vector<ManaStone*> manastones;

  /// Adds to the charge, kept within 0..maxPower.
  void ChangeMana(int num);
  /// Fills every enabled stone (a test run of the energy circuit ends with this).
  static void ResetAllStones();
  /// Fills this stone.
  void ResetStone() { currentPower = maxPower; }
  /// A stone has no effect of its own when its trigger fires.
  void UseSpecialEffect(Status& stat) override;
  /// (Re)makes the amount label from the run director's template, keeping its place.
  void SetupAmountText();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  /// What the label shows now; refreshed only when the charge changes.
  std::string shownAmount;
};
