#pragma once
// The battle screen's touch panels: on a phone a press replaces hovering. Each combatant's
// status display gets a panel that opens the cards of its status effects (and targets an enemy),
// and each battle button gets a small tip button with a number that opens its tip card.
#include "platform/core/game_object.h"
#include "platform/core/math.h"

class Status;

namespace app::ui {

/// Puts the touch panel on a combatant's status display, around the health line at
/// `healthAt`: the panel, its press area and the place its cards are laid out (which is also
/// the display's card anchor, its sixth child).
void DressStatusPanel(Status& status, engine::Vector2 healthAt);

/// Gives the battle button template its tip button, and the status-effect and intention
/// templates the card they open; the tip cards appear on `uiCanvas` above the battle buttons.
void DressTouchTips(engine::Transform& uiCanvas, engine::GameObject& cardTemplate,
                    engine::GameObject& statusEffectTemplate);

}  // namespace app::ui
