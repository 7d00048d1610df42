#pragma once
// The carving deck's interface templates, authored under content/carvings/: one JSON file per
// template, named after it, holding a UI node tree (platform/ui/ui_template_reader.h) whose
// nodes may also carry the deck's own components:
//   "carvingIndicator" an item tile: {"carvingImage": path, "isPlinko", "isWheel",
//                      "typeOfButton": "clickCarving" or "chooseFromLimitedMenu"}
//   "carvingSpacer"    a hand-strip slot: {"speed": seconds, "carvingImage": path}
//   "deckButton"       a pile button: {"type": 0 draw pile, 1 discard, 2 banished, 3 the hand}
//   "tag"              the object's tag
//   "worldCanvas"      a canvas standing in the world: {"sortingOrder"}
//   "scrollRect"       a scroll area: {"content": path, "horizontal", "vertical"}
//   "gridLayout"       tiles in a grid: {"cellSize": [w, h], "spacing": [x, y], "columns"}
//   "pileView"         the pile view window: {"closeButton": path}
//   "selectItemDialogue" the item choice dialog: {"titleText", "itemParent", "doneButton",
//                      "eventBoxAnimator": paths; "itemUIStandIn": the tile's template name}
// A misspelt key or a path that names no object is refused with the file and the key.
#include "platform/ui/ui_template_reader.h"

namespace CarvingTemplates {
/// Registers a template builder for each file of content/carvings/.
void RegisterAll();
/// Adds the keys of item tiles on canvases ("carvingIndicator", "tag", "worldCanvas") to
/// another folder's reader (the mini-games show their prizes on such tiles).
void AddTileKeys(engine::UiTemplateReader::Readers& readers);
}  // namespace CarvingTemplates
