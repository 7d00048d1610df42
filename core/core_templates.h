#pragma once
// The core services' windows as templates: the message box (the game's error box), the
// network-error panel, the tutorial window and a language button.
namespace CoreTemplates {
/// Registers the builders once per process.
void Register();
}  // namespace CoreTemplates
