// ItemPouch: one pouch's opening, closing, open animation, hover timing and members.
#include "backpack/item_pouch.h"

#include <algorithm>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "dungeon/store.h"
#include "heroes/character.h"
#include "heroes/pet_item2.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/item_pouch_master.h"

using engine::Vector3;

namespace {

bool ViewingMap() { return GameManager::main && GameManager::main->viewingTop == GameManager::ViewingTop::map; }

}  // namespace

// Takes this pointer out of the registry. The list holds raw pointers, so an entry that outlived
// its pouch would dangle for the next walk over all pouches.
ItemPouch::~ItemPouch() { std::erase(itemPouches, this); }

void ItemPouch::Start() {
  itemMovement = GetComponent<ItemMovement>();
  petItem = GetComponent<PetItem2>();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // Both flags are reset here, so a pouch cloned from an open one, or set up as open, still begins
  // closed.
  open = false;
  wasToggledOpenWithPress = false;
  // Registers once even if the pointer is already listed. A second entry would make the operations
  // over all pouches visit this pouch twice.
  if (std::find(itemPouches.begin(), itemPouches.end(), this) == itemPouches.end()) itemPouches.push_back(this);
}

// Closes the pouch when its conditions end, then keeps the members' depth. Leaving the window does
// not clear timeOver, so visits add up until ForgetHover: two visits of 0.15 s make 0.3, which
// passes kHoverSeconds and marks the pouch as visited.
void ItemPouch::Update() {
  const float dt = engine::Time::deltaTime();
  const bool dragged = itemMovement && itemMovement->isDragging;
  // This runs again each frame the condition holds. ClosePouch returns at once for a closed pouch,
  // and a close refused during the opening animation is asked for again on the next frame.
  if ((open && dragged) || ViewingMap()) ClosePouch();
  if (isHoveringOver) {
    timeOver += dt;
    timeAway = 0;
    if (timeOver > kHoverSeconds) wasEverHoveredOver = true;
  } else if (wasEverHoveredOver && !wasToggledOpenWithPress) {
    // Time away counts only after a long enough visit, so a pouch whose window the cursor never
    // reached is not closed here. Coming back zeroes timeAway, so the absence must be one unbroken
    // stretch.
    timeAway += dt;
    if (timeAway > kHoverSeconds) ClosePouch();
  }
  if (!open) return;
  // Members stand in front of the pouch grid.
  for (engine::GameObject* member : LiveMembers()) {
    const Vector3 local = member->transform().localPosition();
    // Only z is replaced. It is written on each frame the pouch is open, so a change of depth made
    // elsewhere lasts until the next Update at most.
    member->transform().SetLocalPosition({local.x, local.y, -4.2f});
  }
}

// Either branch may decline: ClosePouch while the opening animation runs, OpenPouch because of the
// map, the dungeon view or the battle phase. A caller that needs the outcome should read `open`
// afterwards.
void ItemPouch::Toggle(bool touch) {
  if (open) {
    ClosePouch();
  } else if (!touch) {
    OpenPouch();
  }
}

void ItemPouch::OpenedViaClick() {
  // A pending delayed opening counts like a finished one, so a press during the delay also pins
  // the pouch. With neither, the call leaves no mark, so it has to come after the opening was
  // requested.
  if (open || openingRoutine) wasToggledOpenWithPress = true;
}

// Runs a chain of guards and then builds the open state. Steps between the guards keep their
// effect when a later guard stops the opening: in an enemy phase, for instance, a pending delayed
// opening is already cancelled and the other pouches have been asked to close.
void ItemPouch::OpenPouch() {
  engine::Transform* inventoryRoot = GetInventoryTransform();
  if (!inventoryRoot) {
    engine::Debug::LogError("ItemPouch could not resolve the active Inventory transform.");
    return;
  }
  GameManager* run = GameManager::main;
  if (!dungeonParent) dungeonParent = engine::GameObject::FindWithTag("DungeonParent");
  // The dungeon view slid over the backpack: no pouch opens there.
  if (dungeonParent && dungeonParent->transform().localPosition().x < 25 && run &&
      run->viewingTop == GameManager::ViewingTop::inventory) {
    return;
  }
  if (open) return;
  // A direct opening overtakes a delayed one. Without this the waiting coroutine would call
  // OpenPouch again a moment later.
  StopCoroutine(openingRoutine);
  openingRoutine = {};
  engine::Debug::Log("OpenPouch");
  for (engine::GameObject* member : LiveMembers()) {
    if (auto* renderer = member->GetComponent<engine::SpriteRenderer>()) renderer->color = engine::Color::white();
  }
  // While the map is on top the request only brings the inventory forward, and the pouch needs a
  // second request to open. `run` cannot be null here, because ViewingMap tested the same
  // GameManager::main.
  if (ViewingMap()) {
    run->ShowInventory();
    return;
  }
  // This pouch is still marked closed at this point, so ClosePouch returns early for it and only
  // other pouches can change.
  CloseAllPouches();
  const GameFlowManager* flow = GameFlowManager::main;
  using Phase = GameFlowManager::BattlePhase;
  // Without a GameFlowManager the phase test is skipped, which treats the situation like being out
  // of battle.
  if (flow && flow->battlePhase != Phase::outOfBattle && flow->battlePhase != Phase::playerTurn) return;

  ForgetHover();
  // Contents are reused only if they exist and an opening has been attempted before. A grid
  // already present at the first opening is therefore replaced by a fresh one, and an attempt that
  // produced no grid is repeated at the next opening.
  if (!(pouchContents && hasOpened)) MakeContents(*inventoryRoot);
  if (!pouchContents) return;

  ShowSprite(openSprite);
  open = true;
  pouchContents->SetActive(true);
  ConfigurePouchContentsReferences();
  SetActiveAllPouchItems(true);
  const int order = spriteRenderer ? spriteRenderer->sortingOrder : 0;
  for (engine::SpriteRenderer* renderer : gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
    renderer->color = engine::Color::white();
    renderer->sortingOrder = order;
  }
  SetAllSprites();

  engine::Transform& contents = pouchContents->transform();
  // The parent changes first, because the rotation and position that follow are meant relative to
  // the inventory root. pouchPosition matters only by being set: it lowers the window by one unit,
  // from y -2 to -3.
  contents.SetParent(inventoryRoot);
  contents.SetLocalEulerAngles({0, 0, 0});
  contents.SetLocalPosition(pouchPosition ? Vector3{5, -3, -3.1f} : Vector3{5, -2, -3.1f});
  // The window's squares stand on the backpack's cells, where the items dropped on them snap,
  // wherever the inventory rests.
  const Vector3 at = contents.position();
  const engine::Vector2 cell = GridObject::CellToWorld(GridObject::WorldToCell(at));
  // Only x and y move to the cell. The depth keeps the value it got from the local position above.
  contents.SetPosition({cell.x, cell.y, at.z});
  // Members keep their place on the pouch grid from one opening to the next.
  MoveAllItems(contents.localPosition() - lastOpeningPosition);
  lastOpeningPosition = contents.localPosition();

  if (auto* store = engine::FindObjectOfType<Store>()) store->SetPrices();
  StopCoroutine(openCoroutine);
  // The stored handle is what IsOpenAnimationRunning tests, so from here until the animation ends
  // ClosePouch refuses to act. The previous animation is stopped first, so that two do not scale
  // the same objects.
  openCoroutine = StartCoroutine(OpenPouchAnimation());
}

void ItemPouch::MakeContents(engine::Transform& inventoryRoot) {
  if (pouchContents) engine::Destroy(pouchContents.get());
  pouchContents = {};
  // Set before a template is chosen, so a failed attempt counts as well. OpenPouch also checks
  // pouchContents, which is why a pouch left without a grid tries again.
  hasOpened = true;
  if (pouchPrefabs.empty()) {
    engine::Debug::LogWarning("ItemPouch " + gameObject().name + " has no contents templates.");
    return;
  }
  // The random choice is made when the grid is created, not at each opening. Later openings reuse
  // that grid, so a pouch keeps its shape as long as its contents exist.
  const engine::GameObject* chosen = pouchPrefabs[size_t(engine::Random::Range(0, int(pouchPrefabs.size())))].get();
  if (!chosen) return;
  pouchContents = engine::Instantiate(*chosen, Vector3{0, 0, 0}, 0, &inventoryRoot);
  contentsAwaitStart_ = true;
  ConfigurePouchContentsReferences();
}

engine::Coroutine ItemPouch::OpenPouchAnimation() {
  // A fresh contents grid starts first, at full size: its squares snap onto the cells when they
  // start, and a shrunken grid would snap them all into one cell.
  if (contentsAwaitStart_) {
    contentsAwaitStart_ = false;
    co_await engine::NextFrame();
  }
  // The grid and the members are scaled separately. Both are looked up anew at each step, so an
  // item destroyed or taken out between two frames is skipped.
  auto scaleAll = [this](float s) {
    if (pouchContents) pouchContents->transform().SetLocalScale({s, s, s});
    for (engine::GameObject* member : LiveMembers()) member->transform().SetLocalScale({s, s, s});
  };
  for (float t = 0; t < kOpenSeconds;) {
    // Time is added before scaling, so the first step is already above zero, and the cap stops
    // overshoot. With frames of 0.04 s the scales are 0.4, 0.8 and then 1 instead of 1.2.
    t += engine::Time::deltaTime();
    scaleAll(std::min(1.0f, t / kOpenSeconds));
    co_await engine::NextFrame();
  }
  scaleAll(1);
  co_await engine::WaitForFixedUpdate();
  if (pouchContents) {
    for (GridSquare* square : pouchContents->GetComponentsInChildren<GridSquare>()) {
      // Only squares that find no item get their renderer switched on here. A square under an item
      // keeps whatever state it had.
      if (!square->TestForItem() && square->spriteRenderer) square->spriteRenderer->SetEnabled(true);
      if (auto* cell = square->GetComponent<GridObject>()) cell->SnapToGrid();
    }
  }
  for (engine::GameObject* member : LiveMembers()) {
    if (auto* cell = member->GetComponent<GridObject>()) cell->SnapToGrid();
  }
  co_await engine::WaitForFixedUpdate();
  co_await engine::WaitForFixedUpdate();
  engine::Debug::Log("Pouch");
  if (auto* window = pouchContents ? pouchContents->GetComponent<ItemPouchMaster>() : nullptr) {
    // The window's squares are enabled last, two fixed updates after squares and members have
    // snapped to their cells.
    for (const engine::Ref<GridSquare>& square : window->gridSquares) {
      if (square) square->SetEnabled(true);
    }
  }
}

// Expects its caller to keep the handle in openingRoutine, since that is how OpenPouch cancels it
// and OpenedViaClick recognises it. OpenPouch checks its conditions after the quarter second, not
// at the request.
engine::Coroutine ItemPouch::OpenAfterDelay() {
  co_await engine::WaitForSeconds(0.25f);
  OpenPouch();
  // Cleared even if OpenPouch declined. A handle left behind could make
  // AnyPouchOpenAnimationsRunning report an opening that is over.
  openingRoutine = {};
}

void ItemPouch::ClosePouch() {
  // A request during the opening animation is dropped, not queued. Update repeats its own requests
  // each frame; other callers have to ask again.
  if (!open || !pouchContents || IsOpenAnimationRunning()) return;
  ShowSprite(closedSprite);
  // The grid goes back under the pouch so that it travels with the item while hidden. OpenPouch
  // restores its parent and pose.
  pouchContents->transform().SetParent(&transform());
  open = false;
  pouchContents->SetActive(false);
  SetActiveAllPouchItems(false);
  ForgetHover();
  wasToggledOpenWithPress = false;
}

// Leaves wasToggledOpenWithPress alone. OpenPouch calls this too, and a press noted during the
// delay has to survive into the open state.
void ItemPouch::ForgetHover() {
  isHoveringOver = false;
  wasEverHoveredOver = false;
  timeOver = 0;
  timeAway = 0;
}

void ItemPouch::ShowSprite(const engine::SpritePtr& sprite) {
  if (spriteRenderer && sprite) spriteRenderer->sprite = sprite;
}

// Records membership only. It neither hides nor places the object, and it does not set inPouch. An
// object already listed is ignored and causes no recomputation of pet effects.
void ItemPouch::AddItem(engine::GameObject& item) {
  if (std::any_of(itemsInside.begin(), itemsInside.end(), [&](const auto& o) { return o.get() == &item; })) return;
  itemsInside.emplace_back(&item);
  if (petItem) petItem->SetupPetEffects();
}

void ItemPouch::DeleteItem(ItemMovement& x) {
  engine::GameObject* object = &x.gameObject();
  const auto member = std::find_if(itemsInside.begin(), itemsInside.end(), [&](const auto& o) { return o.get() == object; });
  if (member == itemsInside.end()) return;
  // DelayDestroy works on the item itself, so it comes before the Destroy call. An object that is
  // not a member returned above and is not destroyed.
  x.DelayDestroy();
  itemsInside.erase(member);
  engine::Destroy(object);
}

// Marks members as inPouch for either value of `active`, so hiding them renews the mark as well.
// The sorting order is copied only when the pouch has a renderer to copy from.
void ItemPouch::SetActiveAllPouchItems(bool active) {
  const int order = spriteRenderer ? spriteRenderer->sortingOrder : 0;
  for (engine::GameObject* member : LiveMembers()) {
    member->SetActive(active);
    if (auto* movement = member->GetComponent<ItemMovement>()) movement->inPouch = true;
    if (auto* renderer = member->GetComponent<engine::SpriteRenderer>(); renderer && spriteRenderer) {
      renderer->sortingOrder = order;
    }
  }
}

void ItemPouch::MoveAllItems(Vector3 difference) {
  for (engine::GameObject* member : LiveMembers()) member->transform().Translate(difference);
}

void ItemPouch::ConfigurePouchContentsReferences() {
  if (!pouchContents) return;
  if (auto* window = pouchContents->GetComponentInChildren<ItemPouchMaster>(true)) window->SetPouch(this);
  // The `true` includes inactive squares. RestoreAfterLoad calls this just after hiding the grid,
  // when a search of active squares alone would come back empty.
  for (GridSquare* square : pouchContents->GetComponentsInChildren<GridSquare>(true)) {
    square->itemPouch = this;
    square->isPouch = true;
  }
}

// Searches without the flag for inactive objects, so the grid has to be active first, as it is in
// OpenPouch.
void ItemPouch::SetAllSprites() {
  if (!pouchContents || !Player::main || !Player::main->chosenCharacter) return;
  for (GridSquare* square : pouchContents->GetComponentsInChildren<GridSquare>()) {
    square->SetSprite(Player::main->chosenCharacter->standardGridSprite);
  }
}

// Turns each member on while its fields are written and leaves it hidden, whatever its state was
// before. Clearing returnsToOutOfInventoryPosition also spares the item from DeleteAllitemsRoll.
void ItemPouch::MarkAllItemsAsOwned() {
  for (engine::GameObject* member : LiveMembers()) {
    member->SetActive(true);
    if (auto* item = member->GetComponent<Item2>()) {
      item->cost = Item2::kUnset;
      item->isOwned = true;
      item->isForSale = false;
    }
    if (auto* movement = member->GetComponent<ItemMovement>()) {
      movement->returnsToOutOfInventoryPosition = false;
      movement->inPouch = true;
    }
    member->SetActive(false);
  }
}

// Returns a separate list, so a caller can change itemsInside while walking the result. Empty
// references are skipped but stay in itemsInside.
std::vector<engine::GameObject*> ItemPouch::LiveMembers() const {
  std::vector<engine::GameObject*> live;
  for (const auto& member : itemsInside) {
    if (member) live.push_back(member.get());
  }
  return live;
}

std::vector<engine::GameObject*> ItemPouch::GetValidSceneItemsInside() const {
  std::vector<engine::GameObject*> valid;
  for (engine::GameObject* member : LiveMembers()) {
    if (IsValidSceneTransform(&member->transform()) && std::find(valid.begin(), valid.end(), member) == valid.end()) {
      valid.push_back(member);
    }
  }
  return valid;
}

bool ItemPouch::OwnsGridTransform(const engine::Transform* gridTransform) const {
  if (!pouchContents || !gridTransform) return false;
  return gridTransform == &pouchContents->transform() || gridTransform->IsChildOf(pouchContents->transform());
}

// One of three signs is enough: a current or last grid within this pouch's contents, the pouch as
// direct parent, or a list entry together with inPouch. A list entry alone does not count, so an
// item that was listed but no longer marked drops out of a rebuild.
bool ItemPouch::BelongsToThisPouch(const Item2* item) const {
  if (!item) return false;
  if (OwnsGridTransform(item->parentInventoryGrid.get()) || OwnsGridTransform(item->lastParentInventoryGrid.get())) {
    return true;
  }
  const engine::GameObject& object = item->gameObject();
  if (object.transform().parent() == &transform()) return true;
  const ItemMovement* movement = item->itemMovement ? item->itemMovement.get() : object.GetComponent<ItemMovement>();
  return movement && movement->inPouch &&
         std::any_of(itemsInside.begin(), itemsInside.end(), [&](const auto& o) { return o.get() == &object; });
}

void ItemPouch::MarkItemsAsInPouch(const Objects& pouchItems) {
  for (const auto& member : pouchItems) {
    if (auto* movement = member ? member->GetComponent<ItemMovement>() : nullptr) movement->inPouch = true;
  }
}

void ItemPouch::RebuildItemsInsideList() {
  std::vector<engine::GameObject*> found;
  // The `true` brings in inactive items, which the members of a closed pouch are. The old list
  // must stay untouched during this search, because BelongsToThisPouch still reads it.
  for (const Item2* item : engine::FindObjectsOfType<Item2>(true)) {
    engine::GameObject* object = &item->gameObject();
    if (!IsValidSceneTransform(&object->transform()) || !BelongsToThisPouch(item)) continue;
    if (std::find(found.begin(), found.end(), object) == found.end()) found.push_back(object);
  }
  // A search that finds nothing does not empty the pouch: the old members that are still valid are
  // kept. Otherwise the list takes the order of the scene search, not its former order.
  if (found.empty()) found = GetValidSceneItemsInside();
  itemsInside.assign(found.begin(), found.end());
  MarkItemsAsInPouch(itemsInside);
  if (petItem) petItem->SetupPetEffects();
}

// Sets the closed state directly instead of calling ClosePouch, which would return early for a
// pouch already marked closed or still animating. Members are hidden even if the pouch has no
// contents grid.
void ItemPouch::RestoreAfterLoad() {
  open = false;
  ForgetHover();
  wasToggledOpenWithPress = false;
  if (pouchContents) {
    pouchContents->transform().SetParent(&transform());
    pouchContents->transform().SetLocalEulerAngles({0, 0, 0});
    pouchContents->SetActive(false);
    ConfigurePouchContentsReferences();
  }
  SetActiveAllPouchItems(false);
}

void ItemPouch::SetAllItemsParent(engine::Transform* parent) {
  for (engine::GameObject* member : LiveMembers()) member->transform().SetParent(parent);
}

// Replaces the first match only and keeps its place in the list. Without a match nothing changes,
// and newObj is not appended.
void ItemPouch::ReplaceInList(const engine::GameObject* oldObj, engine::GameObject* newObj, Objects& objs) {
  const auto at = std::find_if(objs.begin(), objs.end(), [&](const auto& o) { return o.get() == oldObj; });
  if (at != objs.end()) *at = newObj;
}
