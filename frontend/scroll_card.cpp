#include "frontend/scroll_card.h"

#include "cards/card.h"
#include "cards/context_menu_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"

void ScrollCard::Start() {
  if (ContextMenuManager::main) ContextMenuManager::main->isOpenScrollCard = false;
}

void ScrollCard::GetCard(engine::GameObject& card) {
  if (Card* window = card.GetComponentInChildren<Card>()) window->MakeStuck();
  card.transform().SetParent(content ? content.get() : &transform());
  card.transform().SetLocalScale({1.3f, 1.3f, 1});
  card.transform().SetLocalPosition({});
}

void ScrollCard::Close() {
  if (ContextMenuManager::main) ContextMenuManager::main->currentState = ContextMenuManager::State::noMenu;
  engine::Destroy(&gameObject());
}

void ScrollCard::OnPointerClick(engine::PointerEventData&) { Close(); }
