#pragma once
// CheckForMetaProgressMarker: whether a story marker is set, or whether its number reaches a
// threshold (an unset marker counts as -1).
#include <memory>

#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"
#include "saves/meta_progress_records.h"

class CheckForMetaProgressMarker : public engine::DialogueCondition {
 public:
  enum class Type : int { Boolean, Integer };

  Type type = Type::Boolean;
  MetaProgressRecords::MetaProgressMarker marker = MetaProgressRecords::MetaProgressMarker::none;
  bool isTrue = false;
  int greaterThanOrEqualToValue = 0;

  static std::unique_ptr<CheckForMetaProgressMarker> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
