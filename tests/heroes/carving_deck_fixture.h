#pragma once
// A run with the carving deck: the deck, its hand strip content and carvings made as an item's
// author would (a carving component, a sprite, a drag preview), each joining a pile.
#include <string>

#include "backpack/grid_object.h"
#include "heroes/carving.h"
#include "heroes/ui_carving_spacer.h"
#include "heroes/zodo.h"
#include "items/item_fixture.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

class CarvingDeckTest : public ItemTest {
 protected:
  using ItemType = Item2::ItemType;
  using ItemStatus = Item2::ItemStatusEffect::Type;

  CarvingDeckTest() {
    deck = run->AddComponent<Zodo>();
    slots = engine::GameObject::Create("Slots");
    slots->tag = "CarvingSpacerSliderContent";
    slots->AddComponent<engine::RectTransform>();
    slots->AddComponent<engine::HorizontalLayoutGroup>();
    auto* slot = engine::Templates::Create("TestCarvingSlot");
    slot->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    slot->AddComponent<UICarvingSpacer>();
    deck->spacerPrefab = slot;
    flow->turnNumber = 1;
    engine.RunFrames(1);
  }

  /// A carving item in the draw pile (not yet started: the deck starts it as it draws).
  engine::GameObject& Carving(const std::string& name, Item2::ItemTypes types = {ItemType::Carving}, bool natural = false) {
    Item2* item = MakeUnstarted({.name = name.c_str(), .types = std::move(types), .inGrid = false});
    engine::GameObject& object = item->gameObject();
    item->itemMovement = object.GetComponent<ItemMovement>();
    item->gridObject = object.AddComponent<GridObject>();
    object.AddComponent<engine::SpriteRenderer>();
    auto* preview = engine::GameObject::Create("Preview", &object.transform());
    item->itemMovement->mousePreview = &preview->transform();
    item->itemMovement->mousePreviewRenderer = preview->AddComponent<engine::SpriteRenderer>();
    object.AddComponent<::Carving>();
    if (natural) {
      auto status = std::make_shared<Item2::ItemStatusEffect>();
      status->type = ItemStatus::Natural;
      status->length = Item2::ItemStatusEffect::Length::permanent;
      status->num = 1;
      item->activeItemStatusEffects.push_back(status);
    }
    deck->undrawnCarvings.emplace_back(&object);
    return object;
  }

  /// The named carving is played: it lies in the grid.
  static void Play(engine::GameObject& carving) { carving.GetComponent<ItemMovement>()->inGrid = true; }

  [[nodiscard]] std::vector<size_t> Piles() const {
    return {deck->undrawnCarvings.size(), deck->drawnCarvings.size(), deck->discardedCarvings.size(),
            deck->banishedCarvings.size()};
  }

  Zodo* deck = nullptr;
  engine::GameObject* slots = nullptr;
};
