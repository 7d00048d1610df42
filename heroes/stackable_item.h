#pragma once
// StackableItem: an item that stands for an amount, shown on a label under it: a pile of gold
// that turns into gold a second after it starts, the run's mana (the stackable of the `Mana`
// item), and piles that merge into a pile of the same item when put down in a reorganisation.
#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class TextLabel;
}  // namespace engine
class GameManager;
class Item2;
class ItemMovement;

class StackableItem : public engine::Cloneable<StackableItem> {
 public:
  engine::Ref<engine::TextLabel> amountText;
  engine::Ref<engine::GameObject> amountTextParent;
  /// The flying copy shown when this pile merges; it carries a FakeGold.
  engine::Ref<engine::GameObject> fakePrefab;
  engine::Ref<ItemMovement> itemMovement;
  engine::Ref<Item2> item;
  int amount = 1;
  /// This pile is merging into another and needs no place of its own.
  bool combining = false;
  /// This pile stays: later piles of its item merge into it.
  bool real = false;
  engine::Ref<GameManager> gameManager;

  /// Adds to the amount; the label shows it, never below 0.
  void ChangeAmount(int value);
  /// (Re)makes the label from the run director's amount template, one unit in front of the pile.
  void SetupAmountText();
  /// A pile of gold: after a second the amount goes to the run's gold and the pile is removed.
  engine::Coroutine NewGold();
  /// After the frame and a physics step, merges into the first other real pile of the same item
  /// (a copy of this pile flies to it); with none, this pile becomes real.
  engine::Coroutine Fake();

 protected:
  /// Only piles of gold turn into gold: the run's mana item and other piles keep their amount.
  void Start() override;

 private:
  void ShowAmount();
};
