// SaveAnItemOnLoss: choosing the item to keep and storing it.
#include "dungeon/save_an_item_on_loss.h"

#include "backpack/item_pouch.h"
#include "heroes/ui_carving_indicator.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/rect_transform.h"
#include "presentation/sound_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {
// The icon is square: this is both its width and its height.
constexpr float kIconSize = 265;

void Sound(const char* name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}
}  // namespace

void SaveAnItemOnLoss::GetItem(Item2& item) {
  // A hazard leaves here before anything is touched, so an earlier choice and its icon stay as
  // they were.
  if (Item2::ShareItemTypes(item.itemType, {Item2::ItemType::Hazard})) return;
  if (itemParent) {
    // The old icon goes on both paths below, for a new choice and for a cleared one. The loop
    // counts up over the live child list, so it relies on Destroy leaving that list as it is until
    // the loop ends.
    for (int i = 0; i < itemParent->childCount(); ++i) engine::Destroy(&itemParent->GetChild(i)->gameObject());
  }
  // The choice is compared by object, not by kind: a second item of the same sort counts as a new
  // choice.
  if (savedItem.get() == &item) {
    Sound("negative");
    if (text) text->SetActive(true);
    savedItem = {};
    return;
  }
  Sound("moveHere");
  savedItem = &item;
  if (text) text->SetActive(false);
  // The choice is already recorded here, so a missing icon template costs the picture and not the
  // item.
  if (!itemUIStandIn) return;
  engine::GameObject* icon = engine::Instantiate(*itemUIStandIn, itemParent.get());
  if (auto* rect = icon->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({kIconSize, kIconSize});
  if (auto* indicator = icon->GetComponentInChildren<UICarvingIndicator>()) indicator->Setup(item);
}

void SaveAnItemOnLoss::SaveItem() {
  if (!savedItem) return;
  engine::Debug::Log("Saving item: " + savedItem->gameObject().name);
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return;
  meta->AddItem(savedItem.get());
  // The pouch itself was added above; its contents follow as items of their own, and empty places
  // are passed over.
  if (auto* pouch = savedItem->GetComponent<ItemPouch>()) {
    for (const auto& inside : pouch->itemsInside) {
      if (const Item2* item = inside ? inside->GetComponent<Item2>() : nullptr) meta->AddItem(item);
    }
  }
}
