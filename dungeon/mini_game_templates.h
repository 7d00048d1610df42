#pragma once
// The authored templates of the mini-games, gold piles and click items. Objects of a tree are
// named by path below the template's root; sprites by name.
// In content/templates/ (world objects):
//   "simpleClickItem"   {"effects": [{"type": name, "num": n}], "animationSpriteOverride": sprite,
//                        "dungeonProperty": {"type", "length", "value"}}
// In content/minigames/ (event dialogs, UI trees with the item tiles of content/carvings/):
//   "randomEventMaster" as event dialogs write it (dungeon/event_dialog_templates.h)
//   "wheelMaster"       {"wheelParent", "eventBoxAnimator", "spinButtonText": paths}
//   "wheelSlice"        {"rotation": degrees, its place on the wheel}
//   "ladyLuckMaster"    {"dice", "barsParent", "replacementText": paths, "uiImages": [paths],
//                        "diceSprites": [six sprites]}
//   "match2CardMaster"  {"cardParent", "text", "eventBoxAnimator": paths}
//   "match2Card"        {}
//   "plinkoMaster"      {"plinkoBall", "eventBoxAnimator": paths}
//   "plinkoBall"        {"radius": canvas units} (the ball's body and round collider too)
//   "miniGameButton"    "Spin", "Roll", "Drop" or "Leave"
//   "trigger"           {"size": [w, h]}: a box collider that bodies pass through
//   "textKey"           a localisation key: the label shows its text in the current language
#include "platform/ui/ui_template_reader.h"

namespace MiniGameTemplates {
/// Adds the click items' keys to a template reader's.
void AddTo(engine::UiTemplateReader::Readers& readers);
/// Registers a template builder for each file of content/minigames/.
void RegisterAll();
}  // namespace MiniGameTemplates
