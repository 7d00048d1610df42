#pragma once
// The item menu's templates authored under content/menus/: one JSON file per template, named
// after it, holding a UI node tree (platform/ui/ui_template_reader.h) whose nodes may also carry:
//   "contextMenu"        {"titleText", "buttonTransform", "boxCollider2D": paths,
//                         "contextMenuButtonPrefab": {"template": name}}
//   "contextMenuButton"  {"textUseItemMaxTimes", "goldCost", "energyCost": paths}
//   "contextMissonMenu"  {"titleText", "viewButton": paths}
//   "scrollCard"         {"content": path}
//   "button"             {}: a push button drawn by the node's image
//   "textKey"            the localisation key of the node's label
//   "tag"                the object's tag
//   "depth"              the object's local z: a hit area before the camera stands in front of
//                        the items, whose canvas lies behind them
// A misspelt key or a path that names no object is refused with the file and the key.
namespace ItemMenuTemplateReader {
/// Registers a template builder for each file of content/menus/.
void RegisterAll();
}  // namespace ItemMenuTemplateReader
