/*
 * Writes one story marker to the meta progress save. Read takes the marker, its type and a number,
 * and Start chooses the form of AddMetaProgressMarker by the type.
 */
#include "town_people/actions/set_meta_progress_marker.h"

#include "heroes/authored_fields.h"
#include "saves/meta_progress_marker_names.h"
#include "saves/meta_progress_save_manager.h"

template <>
struct EnumNames<SetMetaProgressMarker::Type> {
  // In the order of Type: "Integer" is at index 1 in both.
  static constexpr std::array<std::string_view, 2> names{"Boolean", "Integer"};
};

std::unique_ptr<SetMetaProgressMarker> SetMetaProgressMarker::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<SetMetaProgressMarker>();
  authored::Fields fields(json);
  fields.Read("marker", action->marker);
  fields.Read("type", action->type);
  fields.Read("numberToAdd", action->numberToAdd);
  fields.Done();
  return action;
}

void SetMetaProgressMarker::Start(engine::DialogueController&) {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return;
  switch (type) {
    case Type::Boolean: meta->AddMetaProgressMarker(marker); break;
    // Only this case uses numberToAdd, which is 1 unless authored otherwise; a Boolean marker
    // ignores it.
    case Type::Integer: meta->AddMetaProgressMarker(marker, numberToAdd); break;
  }
}
