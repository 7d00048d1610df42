#pragma once
// The "dungeonEvent" key of authored templates: a room's event with its authored fields.
//   {"dungeonEventType": kind by name (default "Enemy"), "caveIn": [x, y],
//    "mapTextOverrideKey": key, "passable", "cannotWalkAwayFrom": bools,
//    "itemsToSpawn": [template names], "exitPrefab", "destroyParticles": template names,
//    "sprites": [sprite names], "turnsToExpire": steps (-1 never, 999 by distance),
//    "text": path of its world text, "doorNumber": number,
//    "eventProperties": [{"type": kind by name, "value": number, "values": [numbers]}]}
// A key it does not know is refused. "eventCantPointPackBag": {} adds the component alone.
#include "platform/ui/ui_template_reader.h"

namespace DungeonEventReader {
/// Adds the "dungeonEvent" key to a template reader's.
void AddTo(engine::UiTemplateReader::Readers& readers);
}  // namespace DungeonEventReader
