#pragma once
// The card templates authored under content/cards/: one JSON file per template, named after it
// ("Card.json" is the template "Card"), holding a UI node tree (platform/ui/ui_template_reader.h)
// whose nodes may also carry the card's own components:
//   "card"               the Card's fields: objects and labels by path below the root,
//                        templates by {"template": name}, sprites by {"sprite": name}, flags
//   "cardEffectProperty" {"triggerText": path, "cardPropertyPrefab": {"template": name}}
//   "highlightText"      {"disableEmoji": bool}: the keyword highlighter of a text
//   "hoverText"          {"key": localisation key}: a hover text
//   "inventoryItemButton" a town list entry: its labels and images by path, "missionIcon" and
//                        "loreIcon" sprites, "simpleCard" and "simpleCardMission" templates,
//                        "draggable" and "isReceiving"
// A misspelt key or a path that names no object is refused with the file and the key.
#include <string_view>

#include "platform/json/json.h"

namespace engine {
class GameObject;
}

namespace CardTemplateReader {
/// Registers a template builder for each file of content/cards/.
void RegisterAll();
/// The "inventoryItemButton" key, which other folders' entries carry too.
void ReadInventoryItemButton(engine::GameObject& object, const engine::OrderedJson& value, engine::GameObject& root);
}  // namespace CardTemplateReader
