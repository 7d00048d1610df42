/*
 * Fills the shop window with one entry per offer, shows the card and price of the offer picked,
 * and grants that offer when it is paid for. SetupStoreContents filters the offers and
 * CreateButton copies each one's price and kind onto its entry. A choice arrives through
 * LoadCardPublic or SetMission, its price through SetCosts; both are kept in the chosen fields and
 * in costs, which Buy, ChosenName and Update read. SetCosts has to bring the right price before
 * Buy, because Buy looks at no other source for it. EndEvent starts the closing animation, and
 * Update destroys the window afterwards.
 */
#include "town/store_atlas.h"

#include <algorithm>
#include <cctype>

#include "backpack/item_movement.h"
#include "cards/card.h"
#include "cards/context_menu_manager.h"
#include "core/langauge_manager.h"
#include "core/single_ui.h"
#include "dungeon/dungeon_enum_names.h"
#include "frontend/message_manager.h"
#include "heroes/character.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "presentation/item_atlas_button.h"
#include "run/game_manager.h"
#include "run/missions.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_card_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_resource_display_panel.h"
#include "town/overworld_structure.h"
#include "town/selling_tile.h"
#include "town/town_pop_up.h"
#include "town_people/overworld_conversation_manager.h"

namespace {

// Trims blanks at both ends and lowers the case, so "  Big Sword " becomes "big sword". Text made
// only of blanks gives "": the npos test is needed because substr would throw on that start.
std::string Lower(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  const auto last = text.find_last_not_of(" \t\r\n");
  std::string made(first == std::string_view::npos ? std::string_view{} : text.substr(first, last - first + 1));
  std::ranges::transform(made, made.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return made;
}

/// The catalogue template an offer's text names: by its own name (what the entries pass) or by
/// its text in the player's language.
Item2* CatalogueItemNamed(const std::string& text) {
  // Walks the catalogue in order and returns at the first match, by display name with its case
  // kept, or by the translated name with case and outer blanks ignored. The result is null without
  // a catalogue, without a match, or when the matching object has no Item2, so callers must test
  // it.
  if (!DebugItemManager::main) return nullptr;
  const std::string wanted = Lower(text);
  const std::string shown = Item2::GetDisplayName(text);
  for (const engine::Ref<engine::GameObject>& item : DebugItemManager::main->items) {
    if (!item) continue;
    const std::string name = Item2::GetDisplayName(item->name);
    if (name == shown || Lower(town::Text(name)) == wanted) return item->GetComponent<Item2>();
  }
  return nullptr;
}

/// The town's info card, moved into the card area and pinned there.
void Place(engine::GameObject& card, engine::Transform* area) {
  // Without an area the card stays where it was made. Otherwise position and scale are reset after
  // the move, so that the card sits at the area's origin at normal size whatever its transform was
  // before.
  if (!area) return;
  card.transform().SetParent(area, false);
  card.transform().SetLocalPosition({});
  card.transform().SetLocalScale({1, 1, 1});
  if (Card* shown = card.GetComponentInChildren<Card>(true)) shown->stuck = true;
}

}  // namespace

void StoreAtlas::Awake() {
  // The click handlers hold a Ref and test it before each call, so they do not depend on a bare
  // pointer to the window.
  const engine::Ref<StoreAtlas> self(this);
  if (auto* buy = buyButton ? buyButton->GetComponent<engine::Button>() : nullptr) buy->onClick.AddListener([self] {
      if (self) self->Buy();
    });
  if (auto* close = closeButton ? closeButton->GetComponent<engine::Button>() : nullptr) close->onClick.AddListener([self] {
      if (self) self->EndEvent();
    });
}

// An animator set by the template wins; the search among the children is only a fallback. EndEvent
// and Update both depend on this field.
void StoreAtlas::Start() {
  if (!eventBoxAnimator) eventBoxAnimator = GetComponentInChildren<engine::Animator>();
}

void StoreAtlas::SetupStoreContents(const std::vector<Overworld_ShopKeeper::ShopItem>& shopItems) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  for (const Overworld_ShopKeeper::ShopItem& offer : shopItems) {
    // Without a save manager no marker can be checked, so only offers that need none are listed.
    const bool offered = offer.unlockMarker == MetaProgressSaveManager::Marker::none || (meta && meta->HasMetaProgressMarker(offer.unlockMarker));
    if (offered) CreateButton(offer);
  }
}

void StoreAtlas::CreateButton(const Overworld_ShopKeeper::ShopItem& shopItem) {
  // An offer with neither a mission nor an item gets no entry. When both are set, the mission wins
  // and the item is ignored.
  if (!itemButton || !itemButtonParent || (!shopItem.mission && !shopItem.item)) return;
  engine::GameObject* made = engine::Instantiate(*itemButton, itemButtonParent.get());
  auto* entry = made->GetComponentInChildren<ItemAtlasButton>();
  auto* label = made->GetComponentInChildren<engine::TextLabel>();
  if (!entry) return;
  entry->costs = shopItem.cost;
  if (shopItem.mission) {
    if (label) label->SetText(Item2::GetDisplayName(shopItem.mission->MissionTranslationName()));
    if (entry->itemImage) entry->itemImage->sprite = missionSymbol;
    entry->type = ItemAtlasButton::Type::mission;
    entry->mission = shopItem.mission;
  } else {
    engine::GameObject& sold = *shopItem.item;
    const std::string name = Item2::GetDisplayName(sold.name);
    if (label) label->SetText(town::Text(name));
    // The display name serves as the entry's key. SetSprite receives it along with the renderer;
    // an object without a renderer gets its key set directly.
    if (auto* renderer = sold.GetComponentInChildren<engine::SpriteRenderer>(true)) {
      entry->SetSprite(*renderer, name);
    } else {
      entry->key = name;
    }
    // An object that is neither a ground tile nor a structure leaves the entry's type at its
    // default.
    if (auto* tile = sold.GetComponent<SellingTile>()) {
      entry->type = ItemAtlasButton::Type::tile;
      entry->sellingTile = tile;
    } else if (sold.GetComponent<Overworld_Structure>()) {
      entry->type = ItemAtlasButton::Type::structure;
    }
  }
  // These two calls come last, when the price, kind, and key or mission of the entry are already
  // filled in.
  entry->PressOnClick();
  entry->ConsiderOwned();
}

void StoreAtlas::LoadCardPublic(const std::string& text) {
  // While the item menu shows a card the request is dropped, not queued, and the current choice
  // stays. LoadCard takes its text by value because it suspends, and a reference could outlive the
  // caller's string.
  if (ContextMenuManager::main && ContextMenuManager::main->currentState == ContextMenuManager::State::viewingCard) return;
  StartCoroutine(LoadCard(text));
}

void StoreAtlas::ClearCardArea() {
  if (!cardButtonParent) return;
  for (engine::Transform* child : cardButtonParent->children()) engine::Destroy(&child->gameObject());
}

// Any empties the whole result wherever it stands in the list, even after other heroes were
// collected. LoadCard then adds no hero card.
std::vector<std::string> StoreAtlas::HeroKeys(const Item2& item) {
  std::vector<std::string> keys;
  for (Character::CharacterName hero : item.validForCharacters) {
    if (hero == Character::CharacterName::Any) return {};
    const std::string key = Lower(EnumName(hero));
    keys.push_back(key == "ve8" ? "VE-8" : key);
  }
  return keys;
}

// The blank goes in before the capital and the case is kept. An item without zones gives an empty
// list, and so no zone card.
std::vector<std::string> StoreAtlas::ZoneKeys(const Item2& item) {
  std::vector<std::string> keys;
  for (DungeonLevel::Zone zone : item.validForZones) {
    std::string key;
    for (char c : EnumName(zone)) {
      if (std::isupper(static_cast<unsigned char>(c))) key += ' ';
      key += c;
    }
    keys.push_back(key);
  }
  return keys;
}

// Clears the old card and all four choices, then looks the text up among the items, the buildings
// and the tiles. The three lookups do not exclude each other, and a text that matches nothing
// leaves no choice, which makes Update hide the buy button. Once the window is finished, the card
// area is still cleared but nothing new is shown.
engine::Coroutine StoreAtlas::LoadCard(std::string text) {
  ClearCardArea();
  if (finished) co_return;
  chosenItem = nullptr;
  chosenStructure = nullptr;
  chosenSellingTile = nullptr;
  chosenMission = nullptr;
  if (Item2* item = CatalogueItemNamed(text)) {
    // The choice is set before the two waits, so Buy and Update already see it while the card is
    // pending. SetMission may clear it in the meantime; the test after the waits then stops this
    // card from appearing beside the mission.
    chosenItem = item;
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForFixedUpdate();
    if (!chosenItem) co_return;
    const auto has = [&](Item2::ItemType type) { return std::ranges::find(item->itemType, type) != item->itemType.end(); };
    // Carving is tested before Pet, so an item of both types gets the carving card.
    const engine::Ref<engine::GameObject>& authored = has(Item2::ItemType::Carving) ? cardCarvingPrefab
                                                      : has(Item2::ItemType::Pet)   ? petCardPrefab
                                                                                    : cardPrefab;
    auto* movement = item->GetComponent<ItemMovement>();
    if (authored && movement) {
      engine::GameObject* card = engine::Instantiate(*authored, cardButtonParent.get());
      // The catalogue template's own ItemMovement fills in the card, so no copy of the item is
      // made.
      movement->ApplyCardToItem(*card, item, nullptr, false);
      if (Card* shown = card->GetComponentInChildren<Card>(true)) {
        shown->stuck = true;
        shown->deleteOnDeactivate = false;
      }
    }
    // Builds one extra card from a translated title followed by one translated line per key. An
    // empty key list makes no card at all.
    const auto extraCard = [&](const char* title, const std::vector<std::string>& keys) {
      if (keys.empty() || !additionalInfoPrefab) return;
      std::vector<std::string> lines{town::Text(title)};
      for (const std::string& key : keys) lines.push_back(town::Text(key));
      engine::GameObject* card = engine::Instantiate(*additionalInfoPrefab, cardButtonParent.get());
      if (Card* shown = card->GetComponentInChildren<Card>(true)) shown->GetDescriptionsSimple(lines, &gameObject());
    };
    extraCard("ia1", HeroKeys(*item));
    extraCard("ia2", ZoneKeys(*item));
  }
  if (Overworld_BuildingManager* catalogue = Overworld_BuildingManager::main) {
    Overworld_CardManager* cards = Overworld_CardManager::main;
    if (engine::GameObject* found = catalogue->GetBuilding(Item2::GetDisplayName(text)); found && cards) {
      if (auto* structure = found->GetComponent<Overworld_Structure>()) {
        if (engine::GameObject* card = cards->DisplayCard(*structure, nullptr, false)) Place(*card, cardButtonParent.get());
        // The choice is kept even when no card could be displayed, so the offer can still be
        // bought. The tile branch below works the same way.
        chosenStructure = structure;
      }
    }
    if (engine::GameObject* found = catalogue->GetTileBase(text); found && cards) {
      if (auto* tile = found->GetComponent<SellingTile>()) {
        if (engine::GameObject* card = cards->DisplayCard(*tile)) Place(*card, cardButtonParent.get());
        chosenSellingTile = tile;
      }
    }
  }
}

// Counterpart of LoadCard for missions. It makes no card itself, and clearing chosenItem also
// stops a LoadCard that is still waiting.
void StoreAtlas::SetMission(std::shared_ptr<Missions> mission) {
  ClearCardArea();
  chosenItem = nullptr;
  chosenStructure = nullptr;
  chosenSellingTile = nullptr;
  chosenMission = std::move(mission);
}

void StoreAtlas::SetCosts(const Resources& newCosts) {
  // Update only ever hides the panel, so it must be switched on again here for each new price. The
  // price is stored for Buy even when there is no panel.
  if (resourceDisplayPanel) {
    resourceDisplayPanel->gameObject().SetActive(true);
    resourceDisplayPanel->SetupResources(newCosts);
  }
  costs = newCosts;
}

void StoreAtlas::Buy() {
  if (!Overworld_ResourceManager::HasEnoughResources(costs, -1)) {
    if (MessageManager::main) MessageManager::main->CreatePopUp(town::Text("gm35"));
    return;
  }
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (meta) Overworld_ResourceManager::ChangeResourceAmountBy(meta->resources, costs, -1);
  Overworld_Manager* town = Overworld_Manager::main;
  Overworld_BuildingManager* catalogue = Overworld_BuildingManager::main;
  // Items and missions are recorded in the meta save, structures and tiles in the building
  // catalogue under their display names. The town manager only opens the window announcing the
  // gain, so the grant does not depend on it.
  if (chosenItem && meta) {
    meta->UnlockItem(*chosenItem);
    if (town) town->OpenNewItemsWindow({chosenItem.get()});
  }
  if (chosenStructure && catalogue) {
    catalogue->AddBuilding(Item2::GetDisplayName(chosenStructure->gameObject().name));
    if (town) town->OpenNewConstructionWindow(*chosenStructure);
  }
  if (chosenSellingTile && catalogue) {
    catalogue->AddTile(Item2::GetDisplayName(chosenSellingTile->gameObject().name));
    if (town) town->OpenNewConstructionWindow(*chosenSellingTile);
  }
  if (chosenMission && meta) {
    meta->AddMission(*chosenMission);
    if (town) town->OpenNewMissionWindow(chosenMission);
  }
  // The entries check again what is owned, and the next Update hides the buy button if the offer
  // now counts as owned.
  ItemAtlasButton::AllButtonsConsiderOwned();
}

// Takes the first choice set, in the order item, structure, tile, mission. Update passes the
// result to ItemAtlasButton::IsOwned, so the form of the name must stay the one that check knows.
std::string StoreAtlas::ChosenName() const {
  if (chosenItem) return Item2::GetDisplayName(chosenItem->gameObject().name);
  if (chosenStructure) return Item2::GetDisplayName(chosenStructure->gameObject().name);
  if (chosenSellingTile) return Item2::GetDisplayName(chosenSellingTile->gameObject().name);
  if (chosenMission) return chosenMission->Stringify();
  return "";
}

void StoreAtlas::Update() {
  const std::string name = ChosenName();
  if (name.empty() || ItemAtlasButton::IsOwned(name)) {
    if (buyButton) buyButton->SetActive(false);
    if (resourceDisplayPanel) resourceDisplayPanel->gameObject().SetActive(false);
  } else if (buyButton) {
    buyButton->SetActive(true);
  }
  // Destruction waits until the animated box is no longer active, which leaves time for the "Out"
  // animation that EndEvent plays.
  if (eventBoxAnimator && !eventBoxAnimator->gameObject().activeInHierarchy()) engine::Destroy(&gameObject());
}

void StoreAtlas::EndEvent() {
  // This part stands before the finished test and so runs on every call; what follows it runs
  // once.
  if (auto* window = GetComponent<SingleUI>()) {
    window->destroyOnClose = true;
    window->Close();
  }
  if (finished) return;
  finished = true;
  if (eventBoxAnimator) eventBoxAnimator->Play("Out");
  if (GameManager::main) {
    GameManager::main->viewingEvent = false;
    GameManager::main->SetAllItemColliders(true);
  }
  // A shop opened from a conversation leaves the speaker and the town's state as they are.
  // Otherwise the speaker is released and the player can move again.
  if (!fromConversation) {
    if (Overworld_ConversationManager::main) Overworld_ConversationManager::main->ReleaseSpeaker();
    if (Overworld_Manager::main) Overworld_Manager::main->SetState(Overworld_Manager::State::MOVING);
  }
}
