/*
 * Builds one condition from an authored JSON object by reading its keys over a default-built
 * record, the condition's type being written as a name.
 */
#include "saves/meta_progress_condition_reader.h"

#include "heroes/authored_fields.h"
#include "saves/meta_progress_marker_names.h"

template <>
struct EnumNames<MetaProgressRecords::MetaProgressCondition::Type> {
  static constexpr std::array<std::string_view, 2> names{"Boolean", "Integer"};
};

MetaProgressRecords::MetaProgressCondition ReadMetaProgressCondition(const engine::OrderedJson& json) {
  MetaProgressRecords::MetaProgressCondition condition;
  authored::Fields fields(json);
  fields.Read("type", condition.type);
  fields.Read("storyModeOnly", condition.storyModeOnly);
  fields.Read("marker", condition.marker);
  fields.Read("isTrue", condition.isTrue);
  fields.Read("greaterThanOrEqualToValue", condition.greaterThanOrEqualToValue);
  // Stays after the last read: a key that no read above has named counts as unknown.
  fields.Done();
  return condition;
}
