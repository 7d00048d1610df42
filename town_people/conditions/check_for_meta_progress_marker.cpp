/*
 * One condition serves two kinds of question: `type` picks whether Holds looks at the marker's
 * presence or at its number, and `isTrue` turns either answer round.
 */
#include "town_people/conditions/check_for_meta_progress_marker.h"

#include "heroes/authored_fields.h"
#include "saves/meta_progress_marker_names.h"
#include "saves/meta_progress_save_manager.h"

template <>
struct EnumNames<CheckForMetaProgressMarker::Type> {
  static constexpr std::array<std::string_view, 2> names{"Boolean", "Integer"};
};

std::unique_ptr<CheckForMetaProgressMarker> CheckForMetaProgressMarker::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForMetaProgressMarker>();
  authored::Fields fields(json);
  fields.Read("type", condition->type);
  fields.Read("marker", condition->marker);
  fields.Read("isTrue", condition->isTrue);
  fields.Read("greaterThanOrEqualToValue", condition->greaterThanOrEqualToValue);
  fields.Done();
  return condition;
}

bool CheckForMetaProgressMarker::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // This comes before `isTrue` is looked at, so without a save even a question for an unset marker
  // fails.
  if (!meta) return false;
  if (type == Type::Boolean) return meta->HasMetaProgressMarker(marker) == isTrue;
  const int value = meta->GetMetaProgressMarkerValue(marker);
  // With a threshold of 3, a value of 3 holds when `isTrue` is set and a value of 2 holds when it
  // is not. An unset marker, at -1, is below a threshold of 0.
  return isTrue ? value >= greaterThanOrEqualToValue : value < greaterThanOrEqualToValue;
}
