// ScrollCard: the detail card window's keyword cards, its late resize and its closing.
#include "frontend/scroll_card.h"

#include "cards/card.h"
#include "cards/card_manager.h"
#include "cards/context_menu_manager.h"
#include "core/is_pointer_enter.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "run/game_manager.h"

namespace {
/// The content fits its cards this long, then takes a little more room for the keyword cards.
constexpr float kFitTime = 0.3f;
constexpr float kGrowth = 1.3f;
}  // namespace

void ScrollCard::Start() {
  card = GetComponentInChildren<Card>();
  if (card && card->deltaX != 0) {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({float(card->deltaX), 0});
  }
  myScrollbar = GetComponentInChildren<engine::Scrollbar>();
  if (content && content->parent()) pointerEnter = content->parent()->gameObject().GetComponent<IsPointerEnter>();
}

void ScrollCard::GetCard(engine::GameObject& shown) {
  if (Card* window = shown.GetComponentInChildren<Card>()) window->MakeStuck();
  shown.transform().SetParent(content ? content.get() : &transform());
  shown.transform().SetLocalScale({kGrowth, kGrowth, 1});
  shown.transform().SetLocalPosition({});
  myCard = &shown;
}

void ScrollCard::Update() {
  ContextMenuManager* menu = ContextMenuManager::main;
  CardManager* cards = CardManager::main();
  // The keywords of the card just opened, once per opening.
  if (grid && menu && menu->isOpenScrollCard && cards && !cards->cardDetailsAttribute.empty()) {
    for (const auto& [key, text] : cards->cardDetailsAttribute) cards->CreateAttributrCard(key, &grid->gameObject());
    menu->isOpenScrollCard = false;
    cards->cardDetailsAttribute.clear();
  }
  const bool fitting = timer <= kFitTime;
  timer += engine::Time::deltaTime();
  if (fitting && timer > kFitTime && content) {
    if (auto* fitter = content->gameObject().GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(false);
    if (auto* rect = content->gameObject().GetComponent<engine::RectTransform>()) {
      rect->SetSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y * kGrowth});
    }
  }
  if (pointerEnter && !pointerEnter->isPointer && engine::Input::GetMouseButtonDown(0)) {
    Close();
    return;
  }
  if (GameManager::main) GameManager::main->viewingEvent = true;
  if (!resizedYet && myCard) {
    // The layout above the card is laid out again now that the card has its size.
    if (auto* layout = myCard->transform().parent() ? myCard->transform().parent()->gameObject().GetComponent<engine::VerticalLayoutGroup>()
                                                    : nullptr) {
      layout->SetEnabled(false);
      layout->SetEnabled(true);
    }
    resizedYet = true;
  }
}

void ScrollCard::Close() {
  if (GameManager::main) GameManager::main->viewingEvent = false;
  engine::Destroy(&gameObject());
  // The item menu the card was opened from closes with it: the item is no longer selected, so
  // the next press on it picks it up rather than using it.
  if (ContextMenuManager::main) ContextMenuManager::main->ClearState();
}
