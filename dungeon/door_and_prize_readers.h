#pragma once
// The keys of the door and of the prize at the end of a quick run in authored templates
// (content/templates/):
//   "door" {"explodeParticles", "light": paths; "lockedZoneDoors", "unlockedZoneDoors", "zoneKeys",
//           "sprites": lists of sprites by zone door index; "vaduzurPrefab", "vuziPrefab",
//           "zuvizuvuPrefab", "ve8Prefab": templates; "bagAnimators": paths of animators;
//           "forceRunComlpete": bool}
//   "interactiveDungeonItem" {"itemAndCharacters": [{"characterName", "winItemSprite": sprite}],
//           "theEndEventPrefab": template, "winItem": path of a sprite renderer}
#include "platform/ui/ui_template_reader.h"

namespace DoorAndPrizeReaders {
/// Adds the door's and the prize's keys to a template reader's.
void AddTo(engine::UiTemplateReader::Readers& readers);
}  // namespace DoorAndPrizeReaders
