#pragma once
// ItemSpawnMenuTemplates: the item spawn menu's window and its two kinds of entry, read from
// content/spawnmenu/ ("ItemSpawnMenu", "ItemSpawnPlaceholder", "ItemSpawnButton").
namespace ItemSpawnMenuTemplates {
/// Registers the templates of the folder; each is read when first used.
void RegisterAll();
}  // namespace ItemSpawnMenuTemplates
