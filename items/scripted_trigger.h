#pragma once
// ScriptedTrigger: makes an item's `whenScripted` behaviours fire on an authored condition
// (enough connected items of some types, out of mana, enough invisible charges or mana, armor
// above or below a threshold, no damage dealt this turn, energy left, a number of repeats). A
// recursive one re-queues `recursive` for its item whenever it is asked, optionally paying the
// item's costs each time, so that the item keeps acting while its condition holds.
// Items collect the ones on their object and its children when they start.
#include <string>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"

class ScriptedTrigger : public engine::Cloneable<ScriptedTrigger> {
 public:
  using ActionTriggers = std::vector<Item2Records::Trigger::ActionTrigger>;

  /// The condition; stored by number.
  enum class ScriptedTriggerType : int {
    whenConnectedToXItemsOfType, whenOutOfMana, whenXInvisibleCharges, whenXMana, whenMoreThanXBlock,
    whenEqualToOrLessThanXBlock, whenDealtNoDamage, whenYouHaveEnergy, repeatMultipleTimes
  };
  /// Where the threshold comes from.
  enum class TriggerValueType : int { integer, numberOfInvincbleHitsTaken };

  /// Every scripted trigger that has woken.
  static inline std::vector<ScriptedTrigger*> allTriggers;

  /// Card text key; "/x" in its text stands for the threshold.
  std::string triggerKey;
  std::string secondTriggerKey;
  /// The types counted by whenConnectedToXItemsOfType.
  Item2::ItemTypes itemTypes;
  /// The trigger kind during which the condition is examined.
  Item2::Trigger::ActionTrigger triggerType = Item2::Trigger::ActionTrigger::constant;
  ScriptedTriggerType scriptedTriggerType = ScriptedTriggerType::whenConnectedToXItemsOfType;
  bool showProgress = false;
  bool onlyInCombat = false;
  bool recursive = false;
  bool recursiveUsesCosts = false;
  TriggerValueType triggerValueType = TriggerValueType::integer;
  int triggerValue = 0;
  /// Recursions since the last reset.
  int currentTimesPerformed = 0;
  engine::Ref<Item2> item;

  ~ScriptedTrigger() override;

  /// The current value of the condition.
  [[nodiscard]] int GetValue() const;
  /// Whether the condition holds now for the triggers being resolved. An invisible-charge
  /// condition that holds consumes the charges.
  [[nodiscard]] bool CheckTrigger2(const ActionTriggers& triggers);
  /// Re-queues `recursive` for the item when due, paying its costs when asked to.
  void ConsiderRecursion(const ActionTriggers& triggers);
  static void ResetTimesPerformed();
  void ResetTimesPerformedIndividual() { currentTimesPerformed = 0; }
  /// Outlines the connected items a whenConnectedToXItemsOfType condition counts.
  void ShowHighlights();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] int Threshold() const;
  /// The trigger list concerns this condition and the battle state allows it.
  [[nodiscard]] bool Asked(const ActionTriggers& triggers) const;
  /// Pays the item's costs for one recursion; false when the item cannot be used.
  bool PayRecursionCosts();
};
