#pragma once
// The run set-up screens' authored templates (content/runsetup/): the mission list of the town,
// the mode list of the title screen, and their card. Besides the UI node keys a node may carry:
//   "runTypeSelector" the screen: flags, objects and transforms by path below the root,
//                     templates by name, modes and missions by asset name, "allMissions": true
//   "runTypeButton"   a card: its marks by path, its detail templates by name
//   "inventoryItemButton" a town list entry (as the card templates write it)
//   "button" {}       the object presses like a button; "tag": the object's tag
//   "replacementText" {"key": key}: the label shows the key's text in the chosen language
// A misspelt key, or a name that no template, mode or mission carries, is refused with the file
// and the key.
namespace RunSetUpTemplates {
/// Registers a template builder for each file of content/runsetup/.
void RegisterAll();
}  // namespace RunSetUpTemplates
