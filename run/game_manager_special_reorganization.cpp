// GameManager: the special reorganisation (items that arrive in play must be placed on the
// highlighted squares; hazards left outside cost health), the pick of an item for an event, and
// the choice of a pet's place in the battle row.
#include "backpack/item_movement.h"
#include "combat/combat_calls.h"
#include "combat/pet_placement_icon.h"
#include "core/digital_cursor.h"
#include "dungeon/event_button.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"
#include "presentation/tiler.h"
#include "publisher/follow.h"
#include "run/game_manager.h"

// Runs the steps in which the player has to act on items or on the battle row, each marked by its
// own inventoryPhase. A reorganisation stores the offered areas and the new items, raises the
// sorting order of the backpack's sprites and shows the finish button; GetDamageForHazards reads
// that item list, and ShowHighlights redraws from the stored areas until they are cleared. An
// event's pick raises the same sprites but uses the choose phase. Pet placement pairs each icon
// with a spacer in the row through Follow, and both outcomes remove the pairs and lock the phase.
void GameManager::EnterSpecialOrganization(const std::vector<engine::GameObject*>& itemsCreated,
                                           const std::vector<engine::Vector2>& areasToPlace, bool skippable,
                                           engine::Transform* gridParent) {
  SetAllItemColliders(true);
  inSpecialReorg = true;
  skippableReorganization = skippable;
  CreateAreasForSpecialReorganization(areasToPlace, gridParent);
  itemsForSpecialReorganization.assign(itemsCreated.begin(), itemsCreated.end());
  if (reorgnizeItem) {
    // Has to follow SetAllItemColliders, which would switch these boxes on again if the object is
    // among the items it covers.
    for (engine::BoxCollider2D* box : reorgnizeItem->GetComponents<engine::BoxCollider2D>()) box->SetEnabled(false);
  }
  for (engine::GameObject* object : itemsCreated) {
    const Item2* item = object ? object->GetComponent<Item2>() : nullptr;
    if (!item) continue;
    // One curse or hazard among the arrivals makes the whole step unskippable, whatever the caller
    // passed; other types leave the caller's choice alone.
    if (Item2::ShareItemTypes(item->itemType, {Item2::ItemType::Curse, Item2::ItemType::Hazard})) skippableReorganization = false;
    if (auto* movement = object->GetComponent<ItemMovement>()) MoveItemTowardsGrid(*movement);
  }
  inventoryPhase = InventoryPhase::specialReorganization;
  if (inventoryTransform) {
    for (auto* renderer : inventoryTransform->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      if (&renderer->gameObject() != reorgnizeItem.get()) renderer->sortingOrder = 2;
    }
  }
  // Draws only this call's squares; ShowHighlights draws all stored areas, including those of
  // earlier calls that have not been cleared.
  if (highlightAreaForValidPlacement) ItemMovement::ShowSquares(areasToPlace, *highlightAreaForValidPlacement, gridParent);
  Item2::SetAllItemColors();
  if (inventoryTransform) {
    for (auto* text : inventoryTransform->gameObject().GetComponentsInChildren<engine::WorldText>(true)) {
      const auto* owner = text->GetComponentInParent<ItemMovement>();
      if (owner && owner->inGrid) text->sortingOrder = 2;
    }
  }
  // With a pad and a single arrival, the item is put in hand without a pick; with two or more,
  // none is.
  if (itemsCreated.size() == 1 && DigitalCursor::main &&
      DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::controller) {
    StartCoroutine(StartDragWithObj());
  }
  FadeIn(true);
  MoveInventoryToPlacing(2);
  ShowBasicButtons(ButtonsToEnable::finishReorganizingButton, combat::GetTextByKey("gm17"), "gm17");
  UpdateFinishButton();
}

engine::Coroutine GameManager::StartDragWithObj() {
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForFixedUpdate{};
  // The list is tested again because it may have changed during the two waits. The Ref below
  // serves the same end for the item, which may go while it is still flying.
  if (itemsForSpecialReorganization.empty() || !itemsForSpecialReorganization.front()) co_return;
  engine::Ref<ItemMovement> item(itemsForSpecialReorganization.front()->GetComponent<ItemMovement>());
  // The item is still flying to its place beside the backpack.
  while (item && (item->isAnimating || item->isTransiting)) co_await engine::NextFrame{};
  if (!item || !item->myItem || !DigitalCursor::main) co_return;
  const engine::Vector3 cursor = DigitalCursor::main->transform().position();
  item->transform().SetPosition({cursor.x, cursor.y, item->transform().position().z});
  item->StartDrag();
}

void GameManager::CreateAreasForSpecialReorganization(const std::vector<engine::Vector2>& areasToPlace,
                                                      engine::Transform* gridParent) {
  // Appended, not replaced: areas add up over several calls until
  // ClearAreasForSpecialReorganization empties the list.
  areasForSpecialReorganizations.push_back({areasToPlace, gridParent});
}

void GameManager::ClearAreasForSpecialReorganization() {
  areasForSpecialReorganizations.clear();
  Tiler::FadeAllTilers(Tiler::Type::SpecialReorganizationArea);
}

void GameManager::GetDamageForHazards(int& numOfItemsOutside, int& numOfHazardsSkipped, int& damageToTake) const {
  // The outputs start from zero, so the caller's old values don't count. With floor 2,
  // cursesSkipped 1 and two hazards outside, the damage is (1 + 2 + 1) + (2 + 2 + 1) = 9; other
  // items outside raise only numOfItemsOutside.
  numOfItemsOutside = numOfHazardsSkipped = damageToTake = 0;
  for (const engine::Ref<engine::GameObject>& object : itemsForSpecialReorganization) {
    const Item2* item = object ? object->GetComponent<Item2>() : nullptr;
    if (!item || !item->itemMovement || item->itemMovement->inGrid) continue;
    ++numOfItemsOutside;
    // Each hazard left outside costs one more than the one before.
    if (Item2::ShareItemTypes(item->itemType, {Item2::ItemType::Hazard})) damageToTake += ++numOfHazardsSkipped + floor + cursesSkipped;
  }
}

void GameManager::ShowHighlights() {
  if (inventoryPhase != InventoryPhase::specialReorganization && inventoryPhase != InventoryPhase::inCombatMove) return;
  if (!highlightAreaForValidPlacement) return;
  for (const AreasForSpecialReorganization& area : areasForSpecialReorganizations) {
    ItemMovement::ShowSquares(area.localPositions, *highlightAreaForValidPlacement, area.gridParent.get());
  }
}

// ---- picking an item for an event ----

void GameManager::BeginSelectPeriod(EventButton* mySearch, bool willDestroy) {
  destroySelectedItem = willDestroy;
  eventButton = mySearch;
  inventoryPhase = InventoryPhase::choose;
}

void GameManager::ChooseMatchingItem(EventButton* mySearch, bool willDestroy) {
  // Comes before BeginSelectPeriod, since clearing the event later could undo the button and phase
  // set there.
  ClearEvent();
  BeginSelectPeriod(mySearch, willDestroy);
  SetAllItemColliders(true);
  if (inventoryTransform) {
    engine::GameObject& inventory = inventoryTransform->gameObject();
    for (auto* renderer : inventory.GetComponentsInChildren<engine::SpriteRenderer>(true)) renderer->sortingOrder = 2;
    for (auto* text : inventory.GetComponentsInChildren<engine::WorldText>(true)) text->sortingOrder = 2;
  }
  MoveInventoryToPlacing(0);
  FadeIn(true);
  // Loops over a copy, so a change to allItems during SetColor can't invalidate the iteration.
  for (Item2* item : std::vector(Item2::allItems)) item->SetColor();
  if (mySearch && mySearch->skippable) {
    // The control to decline the pick.
    ShowBasicButtons(ButtonsToEnable::finishReorganizingButton, combat::GetTextByKey("gm22"), "gm22");
  }
}

// ---- a pet's place in the battle row ----

void GameManager::StartPetPlacement() {
  inventoryPhase = InventoryPhase::placePet;
  engine::GameObject* row = engine::GameObject::FindWithTag("PlayerSpacerParent");
  if (!row || !petPlacementIcon || !enemySpacer) return;
  // A place before each object of the row and one after the last: every other child is a spacer.
  for (int index = 0; index <= row->transform().childCount(); index += 2) {
    engine::GameObject* icon = engine::Instantiate(*petPlacementIcon, {999, 999, 0}, petPlacementIcon->transform().rotationZ());
    engine::GameObject* spacer = engine::Instantiate(*enemySpacer, {999, 999, 0}, 0, &row->transform());
    // The child count grows with each spacer, which is why the loop tests it anew. For a row A B,
    // spacers go in at 0, 2 and 4, giving S A S B S; index 6 then exceeds the 5 children and the
    // loop ends.
    spacer->transform().SetSiblingIndex(index);
    Follow* follow = icon->GetComponent<Follow>();
    if (!follow) follow = icon->AddComponent<Follow>();
    // This link is also how RemovePetPlacementIcons finds the spacer that belongs to an icon.
    follow->follow = &spacer->transform();
  }
}

void GameManager::SetPetPlacement(int num) {
  petPlacementNumber = RemovePetPlacementIcons(num);
  inventoryPhase = InventoryPhase::locked;
}

void GameManager::CancelPetPlacement() {
  // No sibling index is below 0, so the number passed has no effect here; the call is made only
  // for the removal.
  RemovePetPlacementIcons(0);
  petPlacementNumber = -999;
  inventoryPhase = InventoryPhase::locked;
}

int GameManager::RemovePetPlacementIcons(int num) {
  for (PetPlacementIcon* marker : engine::FindObjectsOfType<PetPlacementIcon>()) {
    const auto* follow = marker->GetComponent<Follow>();
    if (engine::Transform* spacer = follow ? follow->follow.get() : nullptr) {
      // The place was counted with the markers' spacers in the row; they are going.
      if (spacer->GetSiblingIndex() < num) --num;
      // Icon and spacer go together. An icon without a Follow, or whose spacer is already gone, is
      // destroyed alone and leaves num unchanged.
      engine::Destroy(&spacer->gameObject());
    }
    engine::Destroy(&marker->gameObject());
  }
  return num;
}
