#pragma once
// The town's authored templates (content/town/templates/: structures, ground tile offers, the
// build bar's button, the counters and panels) read by the engine's template reader with the
// town's own keys, each record keyed by its fields as the structure names them:
//   "overworldStructure" {"searchingPriority", "placementConditions", "isConnectable",
//       "increasesCost", "spacesForExpansion", "spacesNearby", "tagsForExpansion",
//       "gridCollider", "entranceCollider", "doorGridObject" (paths of objects below the root),
//       "overworldBlankSquarePrefab", "itemDestroyParticlePrefab" (template names),
//       "necessaryPopulationToDestroy", "canBeRotated", "sfxNameOnPlacement",
//       "resourcesToAddEachRun", "costs" ([{"type", "amount"}]), "shadowSprite" (path),
//       "isDraggable", "startingEfficiency", "oneOfAKind", "category", "structureTypes",
//       "modifiers" ([{"originName", "applyToSelf", "connectionType", "structureTypes",
//       "tagTypes", "efficiencyBonus"}]), "structureLayer", "gridSize", "populationAdd",
//       "pathRadius", "onCreateEvent", "onDestroyEvent" ([{"marker": name} or "IfFirstShowTut"])}
//   "gridObject"   {"type", "tagType"}         a cell-index entry of the object's box colliders
//   "zPositioner"  {"baseOfObject": path}
//   "itemStorage" {}; the storage screen's keys (storage_template_readers.h); the front end's
//   "buildingInterfaceLauncher" {"exclamation": path, "buildingInterfacePrefab": template name}
//   the research windows' keys (research_template_readers.h)
//   "sellingTile"  {"tile": name of a town tile}
//   "resourceDisplay" {"text", "image", "animator": paths; "foodSprite", ...: sprite names;
//       "prefix"}
//   "resourceDisplayPanel" {"popRequirementText", "backgroundImage": paths, "showPlus",
//       "resourcePrefab": template name}
//   "overworldButton" {"image", "text", "layoutElement": paths}
//   "particleSystem" {"rate", "lifetime", "speed", "size", "color", "loop", "sortingOrder"}
// A key none of them knows is refused with the file and the key.
#include "platform/ui/ui_template_reader.h"
#include "town/overworld_resource_manager.h"

namespace TownTemplates {

/// The keys of the town's templates (the engine's, sprites, and the town's own).
const engine::UiTemplateReader::Readers& Readers();
/// A list of {"type", "amount"} resources.
[[nodiscard]] Overworld_ResourceManager::Resources ReadResources(const engine::OrderedJson& value);
/// Registers every template of content/town/templates/ by its file name.
void RegisterAll();

}  // namespace TownTemplates
