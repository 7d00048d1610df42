/*
 * Swaps a list entry between a light placeholder and a real button as its world y crosses the
 * band. Update notices the crossing, and ReplaceWithButton creates the other form in the same
 * place and retires this object; the menu also calls it directly for its first entries. The item
 * is handed from form to form, so it has to be set before a swap.
 */
#include "run/item_spawn_menu_button.h"

#include "core/langauge_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "presentation/item_atlas_button.h"
#include "run/item_spawn_menu.h"

void ItemSpawnMenuButton::Update() {
  // Only a move can carry the entry across the band.
  const float y = transform().position().y;
  // The flag forces the first check even for an entry that starts at y = 0, the initial value of
  // lastY_.
  if (checked_ && y == lastY_) return;
  checked_ = true;
  lastY_ = y;
  // The edges lie outside: with the default bounds, y = 2 and y = -7 both call for a placeholder.
  const bool inBand = y > lowerBound && y < upperBound;
  if (inBand == !placeholder) return;
  ReplaceWithButton();
}

engine::GameObject* ItemSpawnMenuButton::ReplaceWithButton() {
  if (!replacePrefab) return nullptr;
  engine::Transform& self = transform();
  engine::Transform* parent = self.parent();
  const int index = self.GetSiblingIndex();
  engine::GameObject* other = engine::Instantiate(*replacePrefab, self.position(), self.rotationZ(), parent);
  // Taking over the old index keeps the list in its sorted order.
  other->transform().SetSiblingIndex(index);
  if (auto* entry = other->GetComponent<ItemSpawnMenuButton>()) {
    entry->item = item;
    entry->placeholder = !placeholder;
  }
  // The flag tells this entry's form, so a placeholder has just made a real button that needs
  // filling.
  if (placeholder) Dress(*other);
  // Out of the list's layout at once; gone at the end of the frame, as the frame's callers may
  // still hold it.
  gameObject().SetActive(false);
  engine::Destroy(&gameObject());
  return other;
}

void ItemSpawnMenuButton::Dress(engine::GameObject& button) const {
  if (!item) return;
  const std::string name = Item2::GetDisplayName(item->gameObject().name);
  if (auto* label = button.GetComponentInChildren<engine::TextLabel>()) {
    label->SetText(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(name) : name);
  }
  auto* icon = button.GetComponentInChildren<ItemAtlasButton>();
  if (const auto* renderer = item->GetComponent<engine::SpriteRenderer>(); icon && renderer) icon->SetSprite(*renderer, name);
  if (auto* press = button.GetComponentInChildren<engine::Button>()) {
    press->onClick.AddListener([spawned = item, at = engine::Ref<engine::Transform>(&button.transform())] {
      if (ItemSpawnMenu::main) ItemSpawnMenu::main->SpawnItem(spawned.get(), at.get());
    });
  }
}
