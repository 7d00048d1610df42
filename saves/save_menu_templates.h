#pragma once
// The save menus' authored templates (content/saves/): the quick-run list and its entry, the
// story-slot entry, the yes/no window, and the cloud-save panels.
namespace SaveMenuTemplates {
/// Registers every file of content/saves/ as a template named after it.
void RegisterAll();
}  // namespace SaveMenuTemplates
