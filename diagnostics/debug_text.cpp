/*
 * Rebuilds the text every frame from the current context menu and hands it to the label only when
 * it differs from what is shown.
 */
#include "diagnostics/debug_text.h"

#include "backpack/item_movement.h"
#include "cards/context_menu_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/text_label.h"

namespace {

const char* StateName(ContextMenuManager::State state) {
  switch (state) {
    case ContextMenuManager::State::menuOpen: return "menuOpen";
    case ContextMenuManager::State::menuClosing: return "menuClosing";
    case ContextMenuManager::State::viewingCard: return "viewingCard";
    // Any state not listed above also reads as "noMenu".
    default: return "noMenu";
  }
}

}  // namespace

void debugtext::Update() {
  str.clear();
  if (const ContextMenuManager* menu = ContextMenuManager::main) {
    if (menu->selectedItemMovement) str = menu->selectedItemMovement->gameObject().name;
    // Without a selected item the text starts at the underscores, as in "__noMenu"; without a menu
    // it stays empty.
    str += std::string("__") + StateName(menu->currentState);
  }
  if (text && text->text() != str) text->SetText(str);
}
