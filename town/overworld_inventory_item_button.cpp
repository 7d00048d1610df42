#include "town/overworld_inventory_item_button.h"

#include <algorithm>

#include "core/langauge_manager.h"
#include "items/item2.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/missions.h"

namespace {

/// The frame's tint (red, green, blue, alpha) by rarity.
engine::Color RarityTint(Item2::Rarity rarity) {
  switch (rarity) {
    case Item2::Rarity::Uncommon: return {0, 0.5f, 0, 0.3f};
    case Item2::Rarity::Rare: return {0.8f, 0.7f, 0.1f, 0.4f};
    case Item2::Rarity::Legendary: return {0.6f, 0, 0.65f, 0.3f};
    default: return {0, 0, 0, 0};
  }
}

/// The picture at its sprite's size, scaled to 180 along its longer side when it exceeds 200.
void FitPicture(engine::Image& image, const engine::SpritePtr& sprite) {
  image.sprite = sprite;
  image.SetNativeSize();
  engine::RectTransform& rect = image.rectTransform();
  const engine::Vector2 size = rect.sizeDelta();
  const float longer = std::max(size.x, size.y);
  if (longer > 200) rect.SetSizeDelta(size * (180 / longer));
}

}  // namespace

void Overworld_InventoryItemButton::Setup(engine::GameObject& object, int index) {
  itemNumber = index;
  Item2* shown = object.GetComponent<Item2>();
  const engine::SpriteRenderer* renderer = object.GetComponent<engine::SpriteRenderer>();
  if (!shown || !renderer) {
    if (colorImage) colorImage->gameObject().SetActive(false);
    return;
  }
  const std::string name = Item2::GetDisplayName(object.name);
  if (itemNameText) itemNameText->SetText(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(name) : name);
  if (itemImage) FitPicture(*itemImage, renderer->sprite);
  item = shown;
  if (colorImage) colorImage->color = RarityTint(shown->rarity);
}

void Overworld_InventoryItemButton::Setup(const std::shared_ptr<Missions>& shownMission) {
  if (!shownMission) return;
  if (colorImage) colorImage->gameObject().SetActive(false);
  if (itemNameText) itemNameText->SetText(shownMission->name);
  if (itemImage) {
    itemImage->sprite = missionIcon;
    itemImage->rectTransform().SetSizeDelta({100, 100});
  }
  mission = shownMission;
}

void Overworld_InventoryItemButton::ShowAsNewUnlock() {
  if (newUnlockText) newUnlockText->SetActive(true);
}

void Overworld_InventoryItemButton::SetupAsOptionItem() {
  optionItem = true;
  item = nullptr;
  if (colorImage) colorImage->gameObject().SetActive(false);
  if (itemImage) itemImage->sprite = nullptr;
  if (itemNameText) itemNameText->SetText(LangaugeManager::main ? LangaugeManager::main->GetTextByKey("gm39") : "gm39");
}
