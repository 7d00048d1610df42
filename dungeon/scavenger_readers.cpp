/*
 * Builds the scavenger's two components from the event dialog's JSON. The master gets its
 * references from paths in the data, while the results component takes no settings.
 */
#include "dungeon/scavenger_readers.h"

#include "dungeon/scavenger_master.h"
#include "dungeon/scavenger_results.h"
#include "heroes/authored_fields.h"
#include "platform/ui/dropdown.h"

namespace Ui = engine::UiTemplateReader;

void ScavengerReaders::ReadMaster(engine::GameObject& object, const engine::OrderedJson& value, engine::GameObject& root) {
  authored::Fields fields(value);
  auto* order = object.AddComponent<ScavengerMaster>();
  // Paths are looked up from the dialog's root, not from the object that receives the component.
  fields.With("dropdowns", [&](const engine::OrderedJson& path) { order->dropdowns = &Ui::Find(root, path.get<std::string>()); });
  fields.With("itemTypeDropDown", [&](const engine::OrderedJson& path) { order->itemTypeDropDown = Ui::ComponentAt<engine::Dropdown>(root, path); });
  fields.With("donationDropDown", [&](const engine::OrderedJson& path) { order->donationDropDown = Ui::ComponentAt<engine::Dropdown>(root, path); });
  fields.Done();
}

void ScavengerReaders::ReadResults(engine::GameObject& object, const engine::OrderedJson& value, engine::GameObject&) {
  authored::Fields(value).Done();
  // The randomEventMaster reference stays unset here; the component's Start looks for it on this
  // same object.
  object.AddComponent<ScavengerResults>();
}
