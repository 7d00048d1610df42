// ToyeCarvingCard: the pile view window tells the item menu it is up.
#include "presentation/toye_carving_card.h"

#include "cards/context_menu_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/ui/button.h"

void ToyeCarvingCard::Start() {
  if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
}

// Destroys the whole window instead of hiding it, so viewing the pile again takes a new one.
void ToyeCarvingCard::Close() { engine::Destroy(&gameObject()); }

// Paired with OnDisable through one plain flag, not a count; without a menu manager both do
// nothing.
void ToyeCarvingCard::OnEnable() {
  if (ContextMenuManager::main) ContextMenuManager::main->isVuziInCarving = true;
}

void ToyeCarvingCard::OnDisable() {
  if (ContextMenuManager::main) ContextMenuManager::main->isVuziInCarving = false;
}
