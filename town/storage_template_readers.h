#pragma once
// The storage screen's template keys (content/town/templates/):
//   "overworldInventory" {"previousPageButton", "nextPageButton", "closeButton", "topSprite",
//       "itemsParent", "sortDropdown" (paths), "inventoryItemPrefab" (template name),
//       "itemTypesAllowed", "canAcceptOneOfAKindItems", "totalMax"}
//   "swapButton"  {"direction": [x, y], "movingToPlayer"}
//   "uiButton"    {}   a button drawn by the object's image
//   "gridLayout"  {"cellSize": [w, h], "spacing": [x, y], "columns"}
//   "overworldChest" {"openSprite", "closedSprite": sprite names}
//   "overworldPodium" {"itemSprite": path}
//   "npcUIButton" {"npcImage", "npcName": paths}: an entry of the townspeople list
//   "inventoryItemButton" the entry's keys, as the cards read them
#include "platform/ui/ui_template_reader.h"

namespace TownTemplates {

/// Adds the storage screen's keys.
void AddStorageReaders(engine::UiTemplateReader::Readers& readers);

}  // namespace TownTemplates
