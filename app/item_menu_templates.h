#pragma once
// The item menu's pieces in the scenes "Game" and "Overworld": its templates (authored under
// content/menus/, the cards under content/cards/), the mixed potion's picture and, in a run, the
// prompt that asks for a second press while a pick may be declined, handed to the scene's item
// menu.
class ContextMenuManager;
class GameManager;

namespace app {

/// `run` is the scene's run director, none in the town.
void BuildItemMenuTemplates(ContextMenuManager& menu, const GameManager* run);

}  // namespace app
