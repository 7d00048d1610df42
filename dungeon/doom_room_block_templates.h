#pragma once
// DoomRoomBlockTemplates: the authored map rooms under content/rooms/ (room blocks, attachment
// room groups, the plain corridor room, the entrance floor and the boss floor layouts), one
// template a file named after it, and the floor spawner's lists of them
// (content/config/dungeon_rooms.json). A node reads the keys of content/templates/ (a map room
// is a "dungeonRoom" with its "dungeonRoomSelector", "spriteRenderer" and "boxCollider", as the
// room templates are) and besides:
//   "dungeonPlaceholder" {"type", "priority", "used", "forceFill", "canBeDeletedIfEmpty"}
//   "doomRoomBlock"      {"roomPrefab": template name}
//   "tag"                the object's tag ("AttachmentRoom" marks where an attachment goes)
#include <filesystem>

class DungeonSpawner;

namespace DoomRoomBlockTemplates {

/// Registers every template of content/rooms/ by its file name, read when first used.
void RegisterAll();
/// Gives the spawner the lists of content/config/dungeon_rooms.json (or `file`); a file that
/// cannot be read, or names a template nothing carries, is logged and leaves the lists empty.
void Install(DungeonSpawner& spawner);
void Install(DungeonSpawner& spawner, const std::filesystem::path& file);

}  // namespace DoomRoomBlockTemplates
