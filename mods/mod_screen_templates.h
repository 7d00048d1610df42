#pragma once
// The mod screen's authored templates (content/mods/screen/): the window and its row.
namespace ModScreenTemplates {
/// Registers every file of content/mods/screen/ as a template named after it (once).
void RegisterAll();
}  // namespace ModScreenTemplates
