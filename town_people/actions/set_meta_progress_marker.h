#pragma once
// SetMetaProgressMarker: a conversation sets a story marker, or adds to its number.
#include <memory>

#include "platform/dialogue/dialogue_action.h"
#include "platform/json/json.h"
#include "saves/meta_progress_records.h"

class SetMetaProgressMarker : public engine::DialogueAction {
 public:
  enum class Type : int { Boolean, Integer };

  MetaProgressRecords::MetaProgressMarker marker = MetaProgressRecords::MetaProgressMarker::none;
  Type type = Type::Boolean;
  int numberToAdd = 1;

  static std::unique_ptr<SetMetaProgressMarker> Read(const engine::OrderedJson& fields);
  void Start(engine::DialogueController& controller) override;
};
