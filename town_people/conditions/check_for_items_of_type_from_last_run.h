#pragma once
// CheckForItemsOfTypeFromLastRun: whether the last run's items carry the listed types often
// enough. The types of the last run's items are gathered once a second into a cache that every
// such condition shares.
#include <chrono>
#include <memory>
#include <vector>

#include "items/item2_records.h"
#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckForItemsOfTypeFromLastRun : public engine::DialogueCondition {
 public:
  int necessaryNumberOfItems = 1;
  std::vector<Item2Records::ItemType> itemTypes;
  static inline std::vector<Item2Records::ItemType> itemTypesStatic;
  static inline std::chrono::system_clock::time_point lastCheckTime = std::chrono::system_clock::now();

  static std::unique_ptr<CheckForItemsOfTypeFromLastRun> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
