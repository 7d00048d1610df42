// Zodo: the deck's on-screen parts: the extra backpack interface with its pile counters, the pile
// buttons and views, the clear-damage label and the flights between piles.
#include <string>

#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "core/langauge_manager.h"
#include "heroes/carving.h"
#include "heroes/ui_carving_indicator.h"
#include "heroes/ui_carving_spacer.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text_label.h"
#include "presentation/item_animation_proxy.h"
#include "run/game_manager.h"

namespace {

/// Where the clear-damage label stands, by the top left of the screen.
constexpr engine::Vector3 kDamageLabelAt{-9.3f, 4.1f, 0};
/// The label floats a moment, then goes.
constexpr float kDamageLabelLifetime = 1.5f;

// Null for an index past the end lets SetupVuziUI cope with a prefab that has fewer children.
engine::Transform* ChildOf(engine::Transform& parent, size_t index) {
  return index < parent.children().size() ? parent.children()[index] : nullptr;
}

engine::TextLabel* LabelUnder(engine::Transform* parent) {
  return parent ? parent->gameObject().GetComponentInChildren<engine::TextLabel>(true) : nullptr;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. With "/x" and 4, "/x and /x" becomes "4 and 4".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

void Zodo::ShowDamageValue() {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("SecondaryCanvas");
  if (!damagePrefab || !canvas) return;
  engine::GameObject* label = engine::Instantiate(*damagePrefab, kDamageLabelAt, 0, &canvas->transform());
  // Scheduled before the text is looked up, so a label without a text component goes away too.
  engine::Destroy(label, kDamageLabelLifetime);
  auto* text = label->GetComponentInChildren<engine::TextLabel>(true);
  if (!text) return;
  int value = 2;
  if (Item2::GetItemStatusEffectBool(Item2::ItemStatusEffect::Type::crackedBottle)) value = int(GetActiveCarvings().size());
  if (Item2::GetItemStatusEffectBool(Item2::ItemStatusEffect::Type::onFullInventory) && GridSquare::BackpackIsFull()) {
    value += CalculateClearTotalDamage() / 2;
  }
  // The prefab's own text carries the placeholder "/x"; the words around it stay as authored.
  text->SetText(Replaced(text->text(), "/x", std::to_string(value)));
}

ItemAnimationProxy* Zodo::CreateProxy(const engine::GameObject& card, engine::Vector3 start, engine::Transform* destination) {
  const auto* renderer = card.GetComponent<engine::SpriteRenderer>();
  // Checked before the copy is made, so a missing sprite, prefab or destination leaves nothing
  // behind in the scene.
  if (!renderer || !itemAnimationProxyPrefab || !destination) return nullptr;
  engine::GameObject* made = engine::Instantiate(*itemAnimationProxyPrefab, card.transform().position(), card.transform().eulerAngles().z);
  auto* proxy = made->GetComponent<ItemAnimationProxy>();
  if (!proxy) return nullptr;
  proxy->CopySprite(renderer);
  // The flight begins at the given start, which need not be where the card lies; the card's own
  // position and angle serve just for creating the copy.
  proxy->FlyTo(start, destination, {});
  return proxy;
}

// ---- the extra interface ----

void Zodo::SetupVuziUI() {
  // The wheel doubles as the sign that the interface is already built, so a repeated call adds no
  // second one. RemoveVuziUI clears it, which allows building again.
  if (wheel || !vuziAdditionalUIPrefab) return;
  engine::GameObject* inventory = engine::GameObject::FindWithTag("Inventory");
  if (!inventory) return;
  engine::GameObject* made = engine::Instantiate(*vuziAdditionalUIPrefab, &inventory->transform());
  made->transform().SetLocalPosition({});
  engine::Transform& root = made->transform();
  // Most parts are found by their place in the prefab: child 0 is the wheel, the second child of
  // child 1 the removal zone, and child 2 the counters, with discard before banished. Reordering
  // the prefab's children would bind the wrong objects. The draw pile's part is found by name
  // instead.
  wheel = ChildOf(root, 0);
  engine::Transform* group = ChildOf(root, 1);
  engine::Transform* zone = group ? ChildOf(*group, 1) : nullptr;
  removeHere = zone ? &zone->gameObject() : nullptr;
  engine::Transform* counters = ChildOf(root, 2);
  decks = counters ? &counters->gameObject() : nullptr;
  if (engine::Transform* undrawn = root.Find("undrawnCarvings")) {
    undrawnCarvingsText = LabelUnder(undrawn);
    // The label's parent is taken as the icon; UpdateCounters scales it, and gained carvings fly
    // to it.
    undrawnCarvingsIcon = undrawnCarvingsText ? undrawnCarvingsText->transform().parent() : nullptr;
  }
  if (counters) {
    discardedCarvingsText = LabelUnder(ChildOf(*counters, 0));
    banishedCarvingsText = LabelUnder(ChildOf(*counters, 1));
  }
  ShowDecks(false);
}

void Zodo::RemoveVuziUI() {
  // The wheel is a direct child of the interface's root, so destroying its parent takes the whole
  // interface away.
  if (wheel && wheel->parent()) engine::DestroyImmediate(&wheel->parent()->gameObject());
  wheel = {};
}

void Zodo::ShowDecks(bool shown) {
  if (decks) decks->SetActive(shown);
}

void Zodo::LateUpdate() { UpdateCounters(); }

void Zodo::UpdateCounters() {
  if (undrawnCarvingsIcon) {
    const bool draggingCarving = gameFlowManager && gameFlowManager->battlePhase == GameFlowManager::BattlePhase::outOfBattle &&
                                 gameManager && gameManager->draggingItem && gameManager->draggingItem->GetComponent<Carving>();
    // Enlarges the draw pile's icon while a carving is dragged outside battle. The scale is set
    // anew each frame, so it falls back to 1 by itself when the drag ends.
    const float scale = draggingCarving ? 1.5f : 1;
    undrawnCarvingsIcon->SetLocalScale({scale, scale, 1});
  }
  const auto show = [](const engine::Ref<engine::TextLabel>& label, size_t count) {
    const std::string text = std::to_string(count);
    // As this runs every frame, a label is written just when its number has changed. A hidden
    // label is skipped and catches up in the first frame in which it is visible.
    if (label && label->gameObject().activeInHierarchy() && label->text() != text) label->SetText(text);
  };
  show(undrawnCarvingsText, undrawnCarvings.size());
  if (decks && decks->activeInHierarchy()) {
    show(banishedCarvingsText, banishedCarvings.size());
    show(discardedCarvingsText, discardedCarvings.size());
  }
}

// ---- pile buttons and views ----

void Zodo::ButtonForShowItems(int num) {
  switch (num) {
    case 0: ShowAllFromList(undrawnCarvings, "gmVuzi2"); break;
    case 1: ShowAllFromList(discardedCarvings, "gmVuzi3"); break;
    case 2: ShowAllFromList(banishedCarvings, "gmVuzi4"); break;
    case 3:
      for (const auto& card : drawnCarvings) {
        const auto* movement = card ? card->GetComponent<ItemMovement>() : nullptr;
        const Item2* item = card ? card->GetComponent<Item2>() : nullptr;
        if (!movement || movement->inGrid || !item || item->destroyed) continue;
        // Each card flips by its own scale: one at 1 goes to 0 and vanishes, one at 0 comes back
        // to 1. A hand with both kinds therefore stays mixed, with the roles swapped. The objects
        // stay active throughout.
        const float scale = card->transform().localScale().x < 0.9f ? 1 : 0;
        card->transform().SetLocalScale({scale, scale, scale});
      }
      break;
    default: break;
  }
}

void Zodo::ShowAllFromList(const Pile& objs, const std::string& text) {
  if (gameManager && gameManager->viewingEvent) return;
  engine::GameObject* front = engine::GameObject::FindWithTag("FrontCanvas");
  if (!cardOverlayPrefab || !front) return;
  // The address is kept so that UpdateShowingList can tell which pile is open and read its current
  // contents. The argument must outlive the view, so pass one of the deck's own piles and not a
  // temporary.
  showingList = &objs;
  if (engine::GameObject* mask = engine::GameObject::FindWithTag("PopUpSpriteMask")) {
    if (auto* sprite = mask->GetComponent<engine::SpriteMask>()) sprite->SetEnabled(true);
  }
  engine::GameObject* window = engine::Instantiate(*cardOverlayPrefab, {}, 0, &front->transform());
  window->transform().SetLocalPosition({});
  if (auto* title = window->GetComponentInChildren<engine::TextLabel>(true)) {
    // Without a language manager the key itself becomes the title.
    title->SetText(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(text) : text);
  }
  auto* grid = window->GetComponentInChildren<engine::GridLayoutGroup>(true);
  // If the window has no grid this becomes null, and UpdateList then returns without making tiles.
  currentListParent = grid ? &grid->transform() : nullptr;
  UpdateList(objs);
}

void Zodo::UpdateList(const Pile& objs) {
  if (!currentListParent) return;
  // Walks over a copy, because destroying a child changes the list. The old tiles go immediately,
  // so they do not share the grid with the new ones.
  for (engine::Transform* child : std::vector(currentListParent->children())) engine::DestroyImmediate(&child->gameObject());
  if (!spacerPrefabUIRedo) return;
  for (const auto& card : objs) {
    if (!card) continue;
    // Carvings in a pile may be switched off, as AddNewCarvingToUndrawn leaves them, and have to
    // be active to be seen in the view.
    card->SetActive(true);
    engine::GameObject* tile = engine::Instantiate(*spacerPrefabUIRedo, currentListParent.get());
    Carving* carving = card->GetComponent<Carving>();
    if (carving) {
      // Set before MoveToCardViewer is called, which takes no argument and so is not told the tile
      // any other way here.
      carving->myUIlocation = &tile->transform();
      carving->MoveToCardViewer();
    }
    Item2* item = card->GetComponent<Item2>();
    if (auto* indicator = tile->GetComponent<UICarvingIndicator>(); indicator && item) indicator->Setup(*item);
  }
}

void Zodo::UpdateShowingList() {
  // After the window has been destroyed its grid ref reads as null, so moves between piles cost
  // nothing here even though showingList still points to the last pile.
  if (!showingList || showingList->empty() || !currentListParent) return;
  if (showingList == &discardedCarvings || showingList == &undrawnCarvings || showingList == &banishedCarvings) {
    UpdateList(*showingList);
  }
}

void Zodo::SelectCarvingForFromEvent(EventButton& eventButton, bool willDestroy) {
  if (gameManager) {
    gameManager->BeginSelectPeriod(&eventButton, willDestroy);
    // Has to be cleared before the next call, since ShowAllFromList returns at once while an event
    // is being viewed.
    gameManager->viewingEvent = false;
  }
  ShowAllFromList(undrawnCarvings, "gmVuzi2");
}

void Zodo::CreateSpacer(float height) {
  engine::GameObject* content = engine::GameObject::FindWithTag("CarvingSpacerSliderContent");
  if (!spacerPrefab || !content) return;
  engine::GameObject* made = engine::Instantiate(*spacerPrefab, &content->transform());
  if (auto* spacer = made->GetComponent<UICarvingSpacer>()) {
    // The value named height sets the slot's width.
    spacer->SetWidth(height);
    spacer->Remove();
  }
}

void Zodo::ResetScrollRect() {
  if (!scrollRect) return;
  // Puts the strip's column back at one fixed anchored position, however far it was scrolled.
  if (auto* column = scrollRect->gameObject().GetComponentInChildren<engine::VerticalLayoutGroup>(true)) {
    if (auto* rect = column->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 271});
  }
}
