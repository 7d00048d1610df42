// Overworld_InventoryItemButton: set-ups, cards, the touch timer and the click transfer.
#include "town/overworld_inventory_item_button.h"

#include <algorithm>

#include "backpack/item_movement.h"
#include "cards/card.h"
#include "cards/context_menu_manager.h"
#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "frontend/message_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "run/missions.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_inventory.h"
#include "town/overworld_structure.h"
#include "town/selling_tile.h"

namespace {

/// The frame's tint (red, green, blue, alpha) by rarity.
engine::Color RarityTint(Item2::Rarity rarity) {
  // A rarity without its own case falls to the default, whose alpha of 0 makes the tint invisible
  // although the frame object stays active.
  switch (rarity) {
    case Item2::Rarity::Uncommon: return {0, 0.5f, 0, 0.3f};
    case Item2::Rarity::Rare: return {0.8f, 0.7f, 0.1f, 0.4f};
    case Item2::Rarity::Legendary: return {0.6f, 0, 0.65f, 0.3f};
    default: return {0, 0, 0, 0};
  }
}

/// The picture at its sprite's size, scaled to 180 along its longer side when either side
/// exceeds 200.
void FitPicture(engine::Image& image, const engine::SpritePtr& sprite) {
  // The sprite has to be set before SetNativeSize, which sizes the rect from it; the size read
  // afterwards is then this picture's and not the previous one's.
  image.sprite = sprite;
  image.SetNativeSize();
  engine::RectTransform& rect = image.rectTransform();
  const engine::Vector2 size = rect.sizeDelta();
  const float longer = std::max(size.x, size.y);
  // Both sides take the same factor, so the proportions hold: 400 by 100 gives 180 / 400 = 0.45
  // and ends at 180 by 45, while 200 by 150 stays as it is.
  if (size.x > 200 || size.y > 200) rect.SetSizeDelta(size * (180 / longer));
}

// Without a language manager the key itself comes back, so a label shows the raw key rather than
// nothing.
std::string Text(const std::string& key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

void ShowName(const engine::Ref<engine::TextLabel>& label, const std::string& key) {
  if (label) label->SetText(Text(key));
}

/// A simple card made from a template at the entry's place under "SecondaryCanvas".
engine::GameObject* CardAt(const engine::GameObject& cardTemplate, const engine::Transform& at) {
  engine::GameObject* secondary = engine::GameObject::FindWithTag("SecondaryCanvas");
  engine::Canvas* canvas = secondary ? secondary->GetComponentInChildren<engine::Canvas>() : nullptr;
  // A missing tagged object or canvas only costs the card its parent; the card is still made at
  // the entry's position.
  return engine::Instantiate(cardTemplate, at.position(), 0, canvas ? &canvas->transform() : nullptr);
}

}  // namespace

void Overworld_InventoryItemButton::SetupFromRenderer(const std::string& objectName, engine::GameObject& object) {
  ShowName(itemNameText, Item2::GetDisplayName(objectName));
  const auto* renderer = object.GetComponentInChildren<engine::SpriteRenderer>(true);
  if (itemImage && renderer) FitPicture(*itemImage, renderer->sprite);
}

void Overworld_InventoryItemButton::Setup(engine::GameObject& object, int index) {
  // The index is stored before the kind is known, so structures and tiles carry it too.
  itemNumber = index;
  // The first matching component decides: a structure is taken before a ground tile, and a tile
  // before an item.
  if (auto* shown = object.GetComponent<Overworld_Structure>()) {
    if (colorImage) colorImage->gameObject().SetActive(false);
    Setup(shown);
    return;
  }
  if (auto* tile = object.GetComponent<SellingTile>()) {
    Setup(tile);
    return;
  }
  Item2* shown = object.GetComponent<Item2>();
  const engine::SpriteRenderer* renderer = object.GetComponent<engine::SpriteRenderer>();
  // An item entry needs both parts on the object itself. If either is missing, only the frame is
  // hidden, and the name, picture and item reference stay as they were.
  if (!shown || !renderer) {
    if (colorImage) colorImage->gameObject().SetActive(false);
    return;
  }
  const std::string name = Item2::GetDisplayName(object.name);
  ShowName(itemNameText, name);
  if (itemImage) FitPicture(*itemImage, renderer->sprite);
  // This writes into the item that was passed in, not a copy, so the display name stays on it
  // after the button is gone.
  shown->displayName = name;
  item = shown;
  if (colorImage) colorImage->color = RarityTint(shown->rarity);
}

void Overworld_InventoryItemButton::Setup(SellingTile* tile) {
  if (!tile) return;
  SetupFromRenderer(tile->gameObject().name, tile->gameObject());
  sellingTile = tile;
}

void Overworld_InventoryItemButton::Setup(Overworld_Structure* shown) {
  if (!shown) return;
  SetupFromRenderer(shown->gameObject().name, shown->gameObject());
  structure = shown;
}

void Overworld_InventoryItemButton::Setup(const std::shared_ptr<Missions>& shownMission) {
  if (!shownMission) return;
  if (colorImage) colorImage->gameObject().SetActive(false);
  // A mission's name is shown as it stands, without the text lookup the other set-ups use.
  if (itemNameText) itemNameText->SetText(shownMission->name);
  if (itemImage) {
    itemImage->sprite = missionIcon;
    itemImage->rectTransform().SetSizeDelta({100, 100});
  }
  mission = shownMission;
}

void Overworld_InventoryItemButton::Setup(const std::string& loreName) {
  // The lore's own key, authored with its research; the other set-ups' arguments are no keys.
  const std::string lore = Item2::GetDisplayName(loreName);
  if (itemNameText) itemNameText->SetText(Text(lore));
  if (itemImage) {
    itemImage->sprite = loreIcon;
    itemImage->rectTransform().SetSizeDelta({100, 100});
  }
  // ShowCard2 comes to this text only when the entry has no item, mission, structure or tile.
  text = Text("gm72b");
}

void Overworld_InventoryItemButton::Setup(const std::string& name, const engine::SpritePtr& sprite, const std::string& hoverKey) {
  hoverText = hoverKey;
  const std::string shown = name;  // a marker's name, shown as it is looked up
  if (itemNameText) itemNameText->SetText(Text(shown));
  if (itemImage) {
    itemImage->sprite = sprite;
    itemImage->SetNativeSize();
    engine::RectTransform& rect = itemImage->rectTransform();
    const engine::Vector2 size = rect.sizeDelta();
    const float longer = std::max(size.x, size.y);
    // Small pictures are enlarged as well as large ones reduced: 50 by 25 becomes 125 by 62.5, and
    // so does 500 by 250. The check keeps a picture without size from dividing by zero.
    if (longer > 0) rect.SetSizeDelta(size * (125 / longer));
  }
  text = Text(hoverText.empty() ? "gm72e" : hoverText);
}

void Overworld_InventoryItemButton::SetupAsOptionItem() {
  optionItem = true;
  // With these references cleared, the slot no longer shows the card of what it held, and
  // OnDestroy hands nothing back until an item is set again.
  item = nullptr;
  structure = nullptr;
  sellingTile = nullptr;
  if (colorImage) colorImage->gameObject().SetActive(false);
  if (itemImage) itemImage->sprite = nullptr;
  if (itemNameText) itemNameText->SetText(Text("gm39"));
}

void Overworld_InventoryItemButton::ShowAsNewUnlock() {
  if (newUnlockText) newUnlockText->SetActive(true);
}

void Overworld_InventoryItemButton::SetupAction(Overworld_InventoryManager::ClickAction action) {
  auto* button = GetComponent<engine::Button>();
  // For every other action this returns before the listeners are touched.
  if (!button || action != Overworld_InventoryManager::ClickAction::SELECTITEM) return;
  // Clearing first leaves a single listener, so a repeated call does not make one click select
  // twice.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([this] { Select(); });
}

void Overworld_InventoryItemButton::Select() {
  if (Overworld_InventoryManager::main) Overworld_InventoryManager::main->SelectItem(*this);
}

int Overworld_InventoryItemButton::GetSiblingIndex() const {
  const int sibling = transform().GetSiblingIndex();
  const auto* panel = GetComponentInParent<OverworldInventory>();
  // The fourth button (sibling 3) with currentPage at 2 gives 3 + 2 * 50 = 103. This counts the
  // buttons present, so it can differ from itemNumber when hidden entries lie before it.
  return panel ? sibling + panel->GetItemNumber() : sibling;
}

void Overworld_InventoryItemButton::ShowCard2() {
  // A repeated call for the entry that already holds the shared slot must not build a second card
  // over the first.
  if (cardShowingFromInventoryItemButton.get() == this) return;
  if (Overworld_InventoryItemButton* other = cardShowingFromInventoryItemButton) {
    // The former holder destroys its own card before the new one is made, which keeps at most one
    // on screen.
    other->RemoveCard();
    cardShowingFromInventoryItemButton = nullptr;
  }
  engine::GameObject* made = nullptr;
  if (item) {
    if (auto* movement = item->GetComponent<ItemMovement>()) made = movement->ShowCard(&gameObject(), 0, 0);
  } else if (mission) {
    if (simpleCardMission) {
      made = CardAt(*simpleCardMission, transform());
      if (Card* shown = made->GetComponentInChildren<Card>()) shown->GetDescriptionMission(*mission, &gameObject());
    }
  } else if (structure) {
    if (Overworld_CardManager::main) made = Overworld_CardManager::main->DisplayCard(*structure, nullptr, 0);
  } else if (sellingTile) {
    if (Overworld_CardManager::main) made = Overworld_CardManager::main->DisplayCard(*sellingTile);
  } else if (!text.empty() && simpleCard) {
    made = CardAt(*simpleCard, transform());
    if (Card* shown = made->GetComponentInChildren<Card>()) shown->GetDescriptionsSimple({text}, &gameObject());
  }
  // The slot is claimed even when no card could be made; further calls then return at the top
  // until RemoveCard or the entry's destruction frees it.
  card = made;
  cardShowingFromInventoryItemButton = this;
}

void Overworld_InventoryItemButton::RemoveCard() {
  if (card) engine::Destroy(card.get());
  card = nullptr;
  // The slot is released only by its holder, so an entry without the claim cannot clear another's.
  if (cardShowingFromInventoryItemButton.get() == this) cardShowingFromInventoryItemButton = nullptr;
}

void Overworld_InventoryItemButton::MiddleClick() {
  if (!draggable) return;
  OverworldInventory* source = GetComponentInParent<OverworldInventory>();
  for (OverworldInventory* target : OverworldInventory::OpenPanels()) {
    // The first open panel other than the source settles the click: it takes the entry or refuses
    // it with a message, and either way no further panel is tried.
    if (target == source) continue;
    if (target->CanAcceptItem(*this)) {
      // An entry outside any panel has no source and is only added. The refresh waits until both
      // panels have changed, so it sees the finished move.
      if (source) source->RemoveItemButton(*this, -1);
      target->AddItemButton(*this);
      OverworldInventory::UpdateAllPages();
      if (SoundManager::main) SoundManager::main->PlaySFX("putdown");
    } else {
      if (MessageManager::main) MessageManager::main->CreatePopUp(Text("gm98"));
      if (SoundManager::main) SoundManager::main->PlaySFX("negative");
    }
    return;
  }
  // With no other panel, a research slot on screen takes its items through its own pick: an
  // entry clicked here stays where it is rather than vanish from its list.
}

engine::Coroutine Overworld_InventoryItemButton::RightClick() {
  // The menu, item and mission are all read after the wait, so they reflect what a transfer in the
  // same click left behind. Entries of other kinds open nothing.
  co_await engine::NextFrame();
  ContextMenuManager* menu = ContextMenuManager::main;
  if (!menu) co_return;
  if (item) {
    menu->ReceiveItem(item.get(), &menu->gameObject());
  } else if (mission) {
    menu->OpenMisssonContextMenu(mission, &transform());
  }
}

void Overworld_InventoryItemButton::Update() {
  if (hovering && engine::Input::touchCount() > 0) {
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) {
      timeToDisplay += engine::Time::deltaTime();
      // With frames of 0.1 seconds the timer reads 0.1, 0.2, then 0.3, and the card appears on the
      // third. Clearing hovering keeps the same touch from showing it again.
      if (timeToDisplay > kCardDelay) {
        ShowCard();
        hovering = false;
        timeToDisplay = 0;
      }
      return;
    }
  }
  // Reached whenever no touch is resting here, so separate short touches never add up to the
  // delay.
  timeToDisplay = 0;
}

void Overworld_InventoryItemButton::OnPointerEnter(engine::PointerEventData&) {
  // Only a touch in its first frame counts; a finger sliding in from elsewhere does not start the
  // timer.
  if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) hovering = true;
}

void Overworld_InventoryItemButton::OnCursorStart() {
  DigitalCursor* cursor = DigitalCursor::main;
  // Entries that are not topmost under the cursor ignore it.
  if (!cursor || cursor->GetCurrentUITop() != &gameObject()) return;
  if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) hovering = true;
  cursor->UpdateContextControls();
}

void Overworld_InventoryItemButton::OnCursorEnd() {
  hovering = false;
  RemoveCard();
  if (DigitalCursor::main) DigitalCursor::main->UpdateContextControls();
}

void Overworld_InventoryItemButton::OnPointerClick(engine::PointerEventData& eventData) {
  using Button = engine::PointerEventData::InputButton;
  if (eventData.button == Button::Right) {
    StartCoroutine(RightClick());
  } else if (!card) {
    MiddleClick();
    StartCoroutine(RightClick());
  }
}

void Overworld_InventoryItemButton::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  CustomInputHandler::OnPressStart(keyName, overrideKeyName);
  // The timer grows only during a resting touch, so a press without one stops here. At 0.03
  // seconds it is ignored, at 0.1 it acts; once the card has appeared the timer is back at 0.
  if (timeToDisplay <= 0.05f) return;
  if (keyName == "confirm" || keyName == "contextualaction") {
    MiddleClick();
  } else if (keyName == "contextmenu") {
    StartCoroutine(RightClick());
  }
}

void Overworld_InventoryItemButton::OnEnable() {
  Overworld_InventoryManager* manager = Overworld_InventoryManager::main;
  // Without a picked item the flag stays set, so a later enabling can still receive one.
  if (!manager || !manager->chosenItem || !isReceiving) return;
  isReceiving = false;
  Setup(manager->chosenItem->gameObject(), -1);
  // The pick is used up here, so a second receiving slot cannot take the same item. The index of
  // -1 above marks an entry that comes from no list.
  manager->chosenItem = nullptr;
}

void Overworld_InventoryItemButton::OnDestroy() {
  // An option slot destroyed while it still holds an item puts that item back into the stored
  // progress; an empty slot adds nothing.
  if (optionItem && item && Overworld_InventoryManager::main && MetaProgressSaveManager::main) {
    MetaProgressSaveManager::main->AddItem(item.get());
  }
  if (cardShowingFromInventoryItemButton.get() == this) cardShowingFromInventoryItemButton = nullptr;
  if (DigitalCursor::main) DigitalCursor::main->UpdateContextControls();
}
