#pragma once
// The scavenger's keys of the event dialog trees (content/events/):
//   "scavengerMaster"  {"dropdowns", "itemTypeDropDown", "donationDropDown": paths}
//   "scavengerResults" {}
#include "platform/ui/ui_template_reader.h"

namespace ScavengerReaders {
void ReadMaster(engine::GameObject& object, const engine::OrderedJson& value, engine::GameObject& root);
void ReadResults(engine::GameObject& object, const engine::OrderedJson& value, engine::GameObject& root);
}  // namespace ScavengerReaders
