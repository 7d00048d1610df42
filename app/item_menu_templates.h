#pragma once
// The item menu's pieces in the scene "Game": the window, its button with the price tags, the
// viewer of detail cards (made as templates) and the mixed potion's picture, handed to the
// scene's item menu.
class ContextMenuManager;

namespace app {

void BuildItemMenuTemplates(ContextMenuManager& menu);

}  // namespace app
