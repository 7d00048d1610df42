#pragma once
// The floor map's keys in authored templates (content/templates/); templates are named, sprites
// are content/sprites/ names:
//   "dungeonRoom"          {"leftBlocked", "rightBlocked", "upBlocked", "downBlocked",
//                           "isLocked": bools, "cardPrefab": template}
//   "dungeonRoomSelector"  {"getRoomShape": bool}
//   "dungeonPlayer"        {"speedOfMovement": number, "cardPrefab", "footStepPrefab": templates}
//   "dungeonVadivazi"      {"awakeSprite": sprite, "effectPrefab": template}
#include "platform/ui/ui_template_reader.h"

namespace DungeonRoomReaders {
/// Adds the map's keys to a template reader's.
void AddTo(engine::UiTemplateReader::Readers& readers);
}  // namespace DungeonRoomReaders
