#include "town/overworld_card_manager.h"

#include "platform/core/object_registry.h"

void Overworld_CardManager::Awake() { main = this; }

void Overworld_CardManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void Overworld_CardManager::RemoveCard() {
  if (shownCard) engine::Destroy(shownCard.get());
  shownCard = {};
}
