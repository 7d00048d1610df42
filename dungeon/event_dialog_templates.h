#pragma once
// The authored templates of the event dialogs and their speakers. Objects of a tree are named by
// path below the template's root, templates and items by name, enumerations by name.
// In content/events/ (event dialogs, UI trees):
//   "randomEventMaster" {"eventBoxAnimator", "buttons", "flavorText", "doneButton", "eventName",
//                        "buttonToChangeRequirementAndOutcome": paths, "eventTextKey",
//                        "eventGreetingsAndOverridesTextKey", "maxButtons", "randomTypes",
//                        "runEventToAdd"}
//   "eventButton"       {"specialItemToSpawn", "requiredItem": templates, "onlyGiveValidItems",
//                        "alwaysOn", "overrideButtonTextKey", "validForCharacters", "requirement",
//                        "requiredGold", "requiredItemType", "requiredRarities", "skippable",
//                        "possibleOutcomes": [{"conditions", "probability", "flavorText",
//                          "eventButtonActions": [{"action", "value", "itemTypes", "itemRarities",
//                            "modifier": [modifiers as items write them], "dungeonEventSpawn":
//                            [placements as levels write them], "items": [templates],
//                            "allowNonStandardItems", "metaProgressMarker"}]}]}
//                       (a choice button: a press on it chooses)
//   "eventDoneButton"   {}: a press on it closes the dialog above and applies the chosen outcome
// In content/templates/ (world objects):
//   "eventNPC"          {"eventPrefab": template, "conversationText": path, "eventType",
//                        "validForCharacters"}
// Mini-game dialogs read "randomEventMaster" with the same fields.
#include "platform/ui/ui_template_reader.h"

namespace EventDialogTemplates {
/// The dialog component of a tree, for every reader of dialog trees.
void ReadRandomEventMaster(engine::GameObject& object, const engine::OrderedJson& value, engine::GameObject& root);
/// Adds the speaker's key to a world template reader's.
void AddTo(engine::UiTemplateReader::Readers& readers);
/// Registers a template builder for each file of content/events/.
void RegisterAll();
}  // namespace EventDialogTemplates
