/*
 * Turns a press on a list entry into the matching action of whichever screen is present, and marks
 * offers the player already owns. DisplayMyItem looks for an ItemAtlas first and falls back to the
 * StoreAtlas; the entry's type then decides what is loaded. The key set by SetSprite drives both
 * the card lookup and, unless a mission is set, the ownership check. Opening a mission card ends
 * by refreshing the check marks of all the buttons found.
 */
#include "presentation/item_atlas_button.h"

#include <algorithm>
#include <cmath>

#include "cards/card.h"
#include "cards/card_manager.h"
#include "core/tutorial_pop_up_manager.h"
#include "frontend/item_atlas.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/missions.h"
#include "saves/meta_progress_save_manager.h"
#include "town/selling_tile.h"
#include "town/store_atlas.h"

void ItemAtlasButton::SetSprite(const engine::SpriteRenderer& renderer, std::string newKey) {
  // Stored before the image check, so an entry without an icon can still be opened by its key.
  key = std::move(newKey);
  if (!itemImage) return;
  itemImage->sprite = renderer.sprite;
  itemImage->color = renderer.color;
  engine::Transform& icon = itemImage->transform();
  const engine::Vector3 scale = icon.localScale();
  // The absolute value makes the mirroring depend on the renderer alone; an entry filled a second
  // time does not flip back.
  icon.SetLocalScale({renderer.flipX ? -std::fabs(scale.x) : std::fabs(scale.x), scale.y, scale.z});
  // Must come before the size is read: the scaling below starts from the new sprite's native size,
  // not from the previous icon's.
  itemImage->SetNativeSize();
  auto* rect = itemImage->GetComponent<engine::RectTransform>();
  if (!rect) return;
  const engine::Vector2 size = rect->sizeDelta();
  const float diagonal = std::hypot(size.x, size.y);
  // Both sides get the same factor, which keeps the proportions: 30 by 40 has a diagonal of 50, so
  // it becomes 102 by 136 with a diagonal of 170. A zero diagonal is left alone to avoid dividing
  // by zero.
  if (diagonal > 0) rect->SetSizeDelta({size.x * kIconLength / diagonal, size.y * kIconLength / diagonal});
}

void ItemAtlasButton::DisplayMyItem() {
  // Only the first touch is examined; with no touches, as with a mouse, the press goes through.
  if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved) return;
  if (ItemAtlas* atlas = engine::FindObjectOfType<ItemAtlas>()) {
    DisplayInAtlas(*atlas);
    return;
  }
  StoreAtlas* shop = engine::FindObjectOfType<StoreAtlas>();
  if (!shop) return;
  switch (type) {
    case Type::item:
    case Type::structure:
      // The entry's key, the offer's own name, finds it in any language.
      shop->LoadCardPublic(key);
      shop->SetCosts(costs);
      break;
    case Type::tile:
      // A tile is looked up by the name of its game object, not by the entry's key.
      if (sellingTile) shop->LoadCardPublic(sellingTile->gameObject().name);
      shop->SetCosts(costs);
      break;
    case Type::mission:
      if (!mission) return;
      shop->SetMission(mission);
      shop->SetCosts(costs);
      OpenCardMission(*mission);
      break;
    default:
      break;
  }
}

void ItemAtlasButton::PressOnClick() {
  auto* press = GetComponentInChildren<engine::Button>();
  if (!press) return;
  // The listener holds a Ref and tests it on each press instead of relying on a raw this pointer.
  press->onClick.AddListener([pressed = engine::Ref<ItemAtlasButton>(this)] {
    if (pressed) pressed->DisplayMyItem();
  });
}

void ItemAtlasButton::DisplayInAtlas(ItemAtlas& atlas) const {
  // Tile and mission entries have no case here, so pressing them does nothing while an ItemAtlas
  // is present.
  switch (type) {
    case Type::item:
    case Type::structure:
    case Type::lore:
      atlas.LoadCardPublic(key);
      break;
    case Type::selector:
      atlas.FindItemsOfType(itemType);
      break;
    case Type::help:
      if (TutorialPopUpManager::main) TutorialPopUpManager::main->DisplayTutorial(key);
      break;
    case Type::term:
      if (CardManager::main()) atlas.LoadCardPublic(key + "d");
      break;
    case Type::research:
      atlas.LoadResearch(key);
      break;
    default:
      break;
  }
}

void ItemAtlasButton::OpenCardMission(Missions& missions) {
  if (!cardPrefabSimple) return;
  StoreAtlas* shop = engine::FindObjectOfType<StoreAtlas>();
  // With no shop or no card area the parent is null, and the card is still created.
  engine::Transform* parent = shop && shop->cardButtonParent ? shop->cardButtonParent.get() : nullptr;
  engine::GameObject* made = engine::Instantiate(*cardPrefabSimple, engine::Vector3{}, 0, parent);
  // Position and scale are set relative to the parent, so the card sits at its origin in normal
  // size.
  made->transform().SetLocalPosition({});
  made->transform().SetLocalScale({1, 1, 1});
  if (Card* card = made->GetComponentInChildren<Card>()) {
    card->GetDescriptionMission(missions, &gameObject());
    card->deleteOnDeactivate = false;
    card->stuck = true;
  }
  AllButtonsConsiderOwned();
}

std::string ItemAtlasButton::OwnedName() const {
  // A mission takes precedence over the key, and the key over the label. The result has to match
  // the spelling stored in the save lists that IsOwned searches.
  if (mission) return mission->Stringify();
  // The key is the offer's own name; the shown text is the player's language.
  if (!key.empty()) return Item2::GetDisplayName(key);
  const auto* label = GetComponentInChildren<engine::TextLabel>();
  return label ? Item2::GetDisplayName(label->text()) : "";
}

void ItemAtlasButton::ConsiderOwned() {
  if (alreadyOwnedCheckMark) alreadyOwnedCheckMark->SetActive(IsOwned(OwnedName()));
}

// The name is compared with all four lists whatever the entry's type, so a match in one of them is
// enough. Before a save manager exists nothing counts as owned.
bool ItemAtlasButton::IsOwned(const std::string& name) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return false;
  const auto has = [&](const std::vector<std::string>& list) { return std::ranges::find(list, name) != list.end(); };
  return has(meta->itemsUnlocked) || has(meta->availableBuildings) || has(meta->availableTiles) || has(meta->missionsUnlocked);
}

void ItemAtlasButton::AllButtonsConsiderOwned() {
  for (ItemAtlasButton* button : engine::FindObjectsOfType<ItemAtlasButton>()) button->ConsiderOwned();
}
