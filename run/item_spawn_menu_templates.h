#pragma once
// ItemSpawnMenuTemplates: the item spawn menu's window and its two kinds of entry, read from
// content/spawnmenu/ ("ItemSpawnMenu", "ItemSpawnPlaceholder", "ItemSpawnButton").
#include "platform/ui/ui_template_reader.h"

namespace ItemSpawnMenuTemplates {
/// Registers the templates of the folder; each is read when first used.
void RegisterAll();
/// The folder's readers; "inputField" and "itemAtlasButton" serve the encyclopedia too.
const engine::UiTemplateReader::Readers& Readers();
}  // namespace ItemSpawnMenuTemplates
