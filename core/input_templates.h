#pragma once
// The templates the cursor, the key-bound handlers and the hint bar build from:
//   "ButtonIcon"          an interface key icon: an image and a ControllerIcon
//   "SpriteButtonIcon"    a world key icon: a sprite renderer
//   "ContextControl"      one hint-bar row: a horizontal layout whose last child is its label
//   "ContextControlImage" one button picture of a row
namespace InputTemplates {
/// Registers the builders once per process.
void Register();
}  // namespace InputTemplates
