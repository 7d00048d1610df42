#pragma once
// The item menu's pieces in the scene "Game": its templates (authored under content/menus/, the
// cards under content/cards/), the mixed potion's picture and the prompt that asks for a second
// press while a pick may be declined, handed to the scene's item menu.
class ContextMenuManager;
class GameManager;

namespace app {

void BuildItemMenuTemplates(ContextMenuManager& menu, const GameManager& run);

}  // namespace app
