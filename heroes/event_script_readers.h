#pragma once
// The dungeon event scripts' keys in authored templates (content/templates/): each names the
// objects of its tree by path below the template's root and other templates by name.
//   "locket"        {"locketSprite": sprite, "enemyToCreate": template, "animator": path,
//                    "parentAnimator": path}
//   "vaduzurEvent"  {"enemyToCreate": template}
//   "parcel"        {"text", "positionAnimator", "spriteAnimator", "chestPouch",
//                    "dungeonEvent": paths}
//   "zizarDefeated" {"zizarSprite": path}
//   "dungeonEvent"  the room's event (dungeon/dungeon_event_reader.h)
//   "chestPouch", "itemPouch", "conversationLauncher"   {} (the component alone)
#include "platform/ui/ui_template_reader.h"

namespace EventScriptReaders {
/// Adds the event scripts' keys to a template reader's.
void AddTo(engine::UiTemplateReader::Readers& readers);
}  // namespace EventScriptReaders
