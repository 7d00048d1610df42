#pragma once
// What the town's people add to the town's templates (content/town/templates/):
//   "npcSpawner"     {"spawnGenericNPCs", "timeToSpawn" (seconds)}: random townspeople walk
//       out here; it sits on a child of the building, beside the building's spot
//   "npcDestination" {"actionHere" (a phase), "radius"}: a spot townspeople walk to
//   "interactable"   {"actions": [{"key": "A"}, ...]}: what the hero may use here, one action
//       per pad key; an action uses the building window, shop or chest of its object
//   "npcList"        {"parent" (path of the entries' holder), "npcUIStandInPrefab" (template)}:
//       the list of townspeople
#include "platform/ui/ui_template_reader.h"

namespace TownPeopleTemplates {

void AddTownReaders(engine::UiTemplateReader::Readers& readers);

}  // namespace TownPeopleTemplates
