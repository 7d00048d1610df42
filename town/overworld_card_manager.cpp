/*
 * Builds the info card and keeps hold of it as the current one. The DisplayCard forms and
 * DisplayCardSimple all go through NewCard, which first removes the old card and then makes one
 * from the given template; the caller fills in the text afterwards. Without a template the old
 * card is still gone and nothing new appears.
 */
#include "town/overworld_card_manager.h"

#include "cards/card.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "town/selling_tile.h"

void Overworld_CardManager::Awake() { main = this; }

void Overworld_CardManager::OnDestroy() {
  // If another manager has already taken over main, the end of this one must not clear it.
  if (main == this) main = nullptr;
}

Card* Overworld_CardManager::NewCard(const engine::GameObject* prefab) {
  RemoveCard();
  if (!prefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(*prefab, cardCanvas ? &cardCanvas->transform() : nullptr);
  currentCard = made->GetComponentInChildren<Card>(true);
  return currentCard.get();
}

engine::GameObject* Overworld_CardManager::DisplayCard(Overworld_Structure& building, engine::GameObject*, int delta) {
  engine::Debug::Log("世界显示建筑信息卡片");
  Card* card = NewCard(overWorldCardPrefab.get());
  if (!card) return nullptr;
  card->deltaX = delta;
  card->GetDescription(building);
  card->deleteOnDeactivate = false;
  return &card->gameObject();
}

engine::GameObject* Overworld_CardManager::DisplayCard(Overworld_NPC& npc) {
  engine::Debug::Log("世界显示NPC信息卡片");
  Card* card = NewCard(overWorldCardPrefab.get());
  if (!card) return nullptr;
  card->GetDescription(npc);
  return &card->gameObject();
}

engine::GameObject* Overworld_CardManager::DisplayCard(SellingTile& building) {
  engine::Debug::Log("展示DisplayCard" + building.gameObject().name);
  Card* card = NewCard(overWorldCardPrefab.get());
  if (!card) return nullptr;
  card->GetDescription(building);
  card->deleteOnDeactivate = false;
  return &card->gameObject();
}

void Overworld_CardManager::DisplayCardSimple(const std::string& x, engine::GameObject* parent, float width) {
  Card* card = NewCard(simpleCardPrefab.get());
  if (!card) return;
  // Only the width is set; the height stays as the template has it.
  if (auto* rect = card->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({width, rect->sizeDelta().y});
  card->GetDescriptionsSimple({x}, parent);
}

void Overworld_CardManager::RemoveCard() {
  if (currentCard) engine::Destroy(&currentCard->gameObject());
  currentCard = {};
}

void Overworld_CardManager::RemoveCardIfParent(const engine::GameObject* t) {
  // A card with another parent stays, so an object can clear up after itself without removing a
  // card that has since replaced its own.
  if (currentCard && currentCard->GetParent() == t) RemoveCard();
}
