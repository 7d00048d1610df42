// ItemMovementManager: the movement check (falling and floating items), the same-type and edge
// rules, and the puzzle run's linking and colouring.
#include "backpack/item_movement_manager.h"

#include <algorithm>
#include <string>

#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

using engine::Vector2;
using ItemStatus = Item2::ItemStatusEffect::Type;
using Property = RunType::RunProperty::Type;

namespace {

// Falls back to the key itself when there is no language manager, so a pop-up still has some text.
std::string Text(const char* key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key);
}

// Also false for an item without a movement component, so a true result means itemMovement may be
// dereferenced.
bool InGrid(const Item2& item) { return item.itemMovement && item.itemMovement->inGrid; }

bool Listed(const std::vector<Item2*>& items, const Item2* item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// A rule-breaker leaves the grid for free floor space.
void SendAway(Item2& item) {
  // Callers must have checked InGrid first, since the component is used here without a test.
  ItemMovement& movement = *item.itemMovement;
  movement.RemoveFromGrid();
  movement.MoveOut(movement.transform().position());
}

// Entries that are empty, are not items or lie outside the grid are dropped, so a marked item
// links others only while it is in the grid.
std::vector<Item2*> MarkedItems(const RunType::RunProperty& property) {
  std::vector<Item2*> marked;
  for (const auto& object : property.assignedGameObject) {
    Item2* item = object ? object->GetComponent<Item2>() : nullptr;
    if (item && InGrid(*item)) marked.push_back(item);
  }
  return marked;
}

// Compares object identity and ignores the grid, unlike MarkedItems: a marked item lying outside
// still counts.
bool IsMarked(const RunType::RunProperty& property, const engine::GameObject& object) {
  return std::any_of(property.assignedGameObject.begin(), property.assignedGameObject.end(),
                     [&](const auto& assigned) { return assigned.get() == &object; });
}

}  // namespace

void ItemMovementManager::OnEnable() {
  // The first manager enabled keeps the role; a later one destroys its own object and leaves
  // `main` alone.
  if (main && main != this) {
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
}

void ItemMovementManager::Start() {
  gameFlowManager = GameFlowManager::main;
  gameManager = GameManager::main;
}

void ItemMovementManager::OnDisable() {
  // The test keeps a discarded duplicate from clearing the pointer to the manager still in use.
  if (main == this) main = nullptr;
}

// ---- falling and floating ----

void ItemMovementManager::CheckForMovementPublic() {
  // A request made while a check runs is dropped, not queued; the running check repeats its passes
  // until nothing moves.
  if (main && !main->isRunning) main->StartCoroutine(main->CheckForMovement());
}

engine::Coroutine ItemMovementManager::CheckForMovement() {
  isRunning = true;
  // Each item falls as far as it can in one pass, so a settled grid needs few passes. Several
  // gravity items give every item its own random direction, and items may then swing back and
  // forth for good: the passes stop at one per square.
  const int maxPasses = std::max<int>(1, int(GridSquare::allGrids.size()));
  for (int pass = 1;; ++pass) {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForFixedUpdate();
    bool didMove = false;
    // The flag is passed by reference into another coroutine. That works because this one stays
    // suspended, with its locals alive, until the pass has finished.
    co_await MovePass(didMove);
    if (!didMove) break;
    // On a grid of 30 squares the 30th pass is the last, even if it still moved something.
    if (pass >= maxPasses) {
      engine::Debug::LogWarning("Items still moving after " + std::to_string(pass) +
                                " passes of the movement check: the check stops here");
      break;
    }
  }
  // Runs after a capped check as well as a settled one. The running flag is still set here, so a
  // movement check requested from within this call is ignored.
  if (GameFlowManager* flow = gameFlowManager ? gameFlowManager.get() : GameFlowManager::main) flow->CheckConstants();
  isRunning = false;
}

engine::Coroutine ItemMovementManager::MovePass(bool& didMove) {
  const GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  // Held as references rather than raw pointers, because the pass waits between items and an item
  // may be destroyed meanwhile; the loop tests each one before use.
  std::vector<engine::Ref<Item2>> items;
  for (Item2* item : Item2::GetAllItemsInGrid()) items.emplace_back(item);
  for (const engine::Ref<Item2>& item : items) {
    if (!item) continue;
    if (item->CheckForStatusEffect(ItemStatus::canBeMovedInCombatButReturnsToOriginalPosition) && run &&
        run->inventoryPhase == GameManager::InventoryPhase::inCombatMove) {
      continue;
    }
    ItemMovement* movement = item->itemMovement.get();
    // Tested at the item's turn, not when the list was made, since an earlier step of the pass may
    // have taken it off the grid.
    if (!movement || !movement->inGrid) continue;
    // A pet's bag out of view stays as it is.
    const PetMaster* pet = PetMaster::GetPetMasterFromInventory(item->parentInventoryGrid.get());
    if (pet && !pet->showingInventory) continue;

    Vector2 down{0, -1};
    // Looked up anew for each item, which is how several gravity items can give different
    // directions within one pass.
    if (const Item2* gravity = Item2::GetItemWithStatusEffect(ItemStatus::effectsGravity, nullptr, false)) {
      // Down is opposite the gravity item's up: upright it gives (0, -1), turned so that up points
      // to (1, 0) it gives (-1, 0).
      down = -Vector2(gravity->transform().up());
    }
    bool moved = false;
    // An item that is both heavy and buoyant counts as heavy. Buoyant items take the opposite
    // direction, so they follow a turned gravity too.
    if (item->CheckForStatusEffect(ItemStatus::heavy)) {
      movement->MoveItem(down, 0, movement->transform().position(), moved, false);
    } else if (item->CheckForStatusEffect(ItemStatus::buoyant)) {
      movement->MoveItem(-down, 0, movement->transform().position(), moved, false);
    }
    if (moved) {
      didMove = true;
      // Lets a physics step pass before the next item is tried, so that item is tested against the
      // new layout.
      co_await engine::WaitForFixedUpdate();
    }
  }
}

// ---- the same-type and edge rules ----

void ItemMovementManager::CheckAllForValidPlacementPublic() {
  if (!main) return;
  // The colouring applies in the puzzle run alone; the two removal rules below run in any mode.
  if (const RunType::RunProperty* puzzle = RunTypeManager::CheckForRunProperty(Property::puzzleMode)) {
    main->CheckAllForValidPlacementProperty(*puzzle);
  }
  main->RemoveSameTypeNeighbours();
  main->RemoveItemsBreakingEdgeRules();
}

void ItemMovementManager::RemoveSameTypeNeighbours() {
  // One item with the status anywhere puts the rule on the whole grid.
  if (!Item2::GetItemWithStatusEffect(ItemStatus::cannotPlaceItemsOfSameTypeAdjacent, nullptr, false)) return;
  // A copy of the list, because SendAway takes items off the grid while the loop runs.
  std::vector<engine::Ref<Item2>> items;
  for (Item2* item : Item2::GetAllItemsInGrid()) items.emplace_back(item);
  for (const engine::Ref<Item2>& item : items) {
    if (!item || !InGrid(*item)) continue;  // sent away earlier in this check
    std::vector<Item2*> neighbours;
    std::vector<GridSquare*> squares;
    item->FindItemsAndGridsinArea(neighbours, squares, {Item2::Area::adjacent}, Item2::AreaDistance::all, nullptr,
                                  nullptr, nullptr, true, false, true);
    // Neighbours that have left the grid do not count. Of two touching items of one type, the
    // first in the list is sent away and the second, now without a clash, stays.
    const bool clash = std::any_of(neighbours.begin(), neighbours.end(), [&](Item2* other) {
      return other && other != item.get() && InGrid(*other) && Item2::ShareItemTypes(item->itemType, other->itemType);
    });
    if (!clash) continue;
    if (PopUpManager::main) PopUpManager::main->CreatePopUp(Text("is28"));
    SendAway(*item);
  }
}

void ItemMovementManager::RemoveItemsBreakingEdgeRules() {
  std::vector<engine::Ref<Item2>> items;
  for (Item2* item : Item2::GetAllItemsInGrid()) items.emplace_back(item);
  auto sendAwayWith = [](Item2& item, const char* key) {
    // The pop-up comes before SendAway because it is placed where the item stands, and the item is
    // about to be moved.
    if (PopUpManager::main) PopUpManager::main->CreatePopUp(Text(key), Vector2(item.transform().position()));
    SendAway(item);
  };
  for (const engine::Ref<Item2>& item : items) {
    if (!item || !InGrid(*item)) continue;
    if (item->CheckForStatusEffect(ItemStatus::cannotBePlacedAtEdge) && item->IsAtTheEdgeOfGrid()) {
      sendAwayWith(*item, "is34");
    }
    // Checked again because the rule above may just have sent the item away. An item with both
    // statuses breaks one rule wherever it lies, but gets a single pop-up.
    if (item && InGrid(*item) && item->CheckForStatusEffect(ItemStatus::mustBePlacedAtEdge) &&
        !item->IsAtTheEdgeOfGrid()) {
      sendAwayWith(*item, "is33");
    }
  }
}

// ---- the puzzle run ----

bool ItemMovementManager::CheckForValidPlacement(Item2& adjItem, Item2& item) {
  return Item2::ShareItemTypes(adjItem.itemType, item.itemType) || adjItem.rarity == item.rarity;
}

// The list is both result and record of visited items. Skipping listed ones keeps it free of
// duplicates and lets the walk in FindValidItems end.
void ItemMovementManager::FindAdjacentItems(Item2& item, std::vector<Item2*>& validItems) {
  std::vector<Item2*> neighbours;
  std::vector<GridSquare*> squares;
  item.FindItemsAndGridsinArea(neighbours, squares, {Item2::Area::adjacent}, Item2::AreaDistance::all);
  for (Item2* adjItem : neighbours) {
    if (adjItem && !Listed(validItems, adjItem) && CheckForValidPlacement(*adjItem, item)) validItems.push_back(adjItem);
  }
}

std::vector<Item2*> ItemMovementManager::FindValidItems(const RunType::RunProperty& property) {
  std::vector<Item2*> validItems = MarkedItems(property);
  // The list grows while it is walked: each new entry links onward in turn.
  for (size_t index = 0; index < validItems.size(); ++index) FindAdjacentItems(*validItems[index], validItems);
  return validItems;
}

bool ItemMovementManager::CheckAllForValidPlacementBool(const RunType::RunProperty& property) {
  const std::vector<Item2*> validItems = FindValidItems(property);
  const Item2::Items inGrid = Item2::GetAllItemsInGrid();
  // With no marked item in the grid the valid list is empty, so a single item there makes the
  // result false.
  return std::all_of(inGrid.begin(), inGrid.end(), [&](const Item2* item) { return Listed(validItems, item); });
}

void ItemMovementManager::CheckAllForValidPlacementProperty(const RunType::RunProperty& property) {
  const GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  if (!run) return;
  const std::vector<Item2*> validItems = FindValidItems(property);
  for (Item2* item : engine::FindObjectsOfType<Item2>()) {
    engine::SpriteRenderer* picture = item->GetComponent<engine::SpriteRenderer>();
    // Items outside the grid return to the standard material, losing any red outline. Marked ones
    // are left out so that they keep the outline from SetAllMaterials.
    if (!picture || InGrid(*item) || IsMarked(property, item->gameObject())) continue;
    picture->SetSharedMaterial(run->standardItemMaterial);
  }
  for (Item2* item : Item2::GetAllItemsInGrid()) {
    engine::SpriteRenderer* picture = item->GetComponent<engine::SpriteRenderer>();
    if (!picture) continue;
    if (!Listed(validItems, item)) {
      picture->SetSharedMaterial(run->outlineItemMaterial);
      // The red is set through the renderer's material(), not on the run's outline material, which
      // the marked items use and SetAllMaterials colours blue.
      picture->material().color = engine::Color::red();
    } else if (picture->sharedMaterial() && picture->sharedMaterial()->color == engine::Color::red()) {
      picture->SetSharedMaterial(run->standardItemMaterial);
    }
  }
}

void ItemMovementManager::SetAllMaterials() {
  const GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  if (!run) return;
  for (Item2* item : engine::FindObjectsOfType<Item2>()) {
    engine::SpriteRenderer* picture = item->GetComponent<engine::SpriteRenderer>();
    // Fills in missing materials only; an item that already has one keeps it.
    if (picture && !picture->sharedMaterial()) picture->SetSharedMaterial(run->standardItemMaterial);
  }
  const RunType::RunProperty* puzzle = RunTypeManager::CheckForRunProperty(Property::puzzleMode);
  if (!puzzle || !run->outlineItemMaterial) return;
  for (const auto& object : puzzle->assignedGameObject) {
    // Marked objects get the outline whether or not they are in the grid, replacing a material
    // assigned above.
    if (engine::SpriteRenderer* picture = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) {
      picture->SetSharedMaterial(run->outlineItemMaterial);
    }
  }
  // Set once on the material itself, so the blue reaches the renderers that share it without a
  // colour per item.
  run->outlineItemMaterial->color = engine::Color::blue();
}
