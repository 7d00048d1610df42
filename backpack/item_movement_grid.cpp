// ItemMovement: the moments an item enters or leaves the backpack, with the same knock-on after
// every change (its trigger, the mana networks, the constant effects, the post-move rules); the
// small moves that go through the grid; curse pushes; sending an item out to free floor space.
#include <algorithm>
#include <cmath>

#include "backpack/connection_manager.h"
#include "backpack/level_up_manager.h"
#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "backpack/item_movement_manager.h"
#include "backpack/item_pouch.h"
#include "backpack/modular_backpack.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "frontend/player_stat_tracking.h"
#include "heroes/ve8_manager.h"
#include "heroes/carving.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/numbers.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "presentation/animation_event.h"
#include "presentation/sound_manager.h"
#include "publisher/follow.h"
#include "run/game_manager.h"
#include "saves/achievement_abstractor.h"
#include "saves/save_manager.h"

using engine::Vector2;
using engine::Vector3;
using ItemStatus = Item2::ItemStatusEffect::Type;
using Trigger = Item2::Trigger::ActionTrigger;

namespace {

// Without a game flow manager the trigger is dropped, while the grid change around it still goes
// through.
void Fire(Trigger trigger, Item2* item) {
  if (GameFlowManager::main) GameFlowManager::main->ConsiderAllEffectsPublic(trigger, item, {}, true, false);
}

bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

// What follows every add and remove, in the order each gives.
void RebuildAfterChange() {
  // The squares, pouch and inGrid of the changed item must be settled before this runs, so both
  // callers reach it only after updating them. Either manager may be absent; the movement check
  // runs regardless.
  if (ConnectionManager::main) ConnectionManager::main->FindManaNetworks();
  if (GameFlowManager::main) GameFlowManager::main->CheckConstants();
  ItemMovementManager::CheckForMovementPublic();
}

}  // namespace

void ItemMovement::SetupAfterSavingAndLoading() {
  if (VE8Manager::instance && VE8Manager::instance->isTesting) return;
  saveManager = SaveManager::main;
  // The flag is set only when the stat could be counted, so a call made before the tracker exists
  // leaves the item to be counted by a later one, and no item is counted twice.
  if (!seenBefore && PlayerStatTracking::main) {
    seenBefore = true;
    PlayerStatTracking::main->AddStat("Items seen", 1);
  }
  // The shake and modified animations need the item's animator and its controller.
  animator = GetComponent<engine::Animator>();
  if (!animator) {
    // The controller is given only to an animator created here; one that the item already has
    // keeps its own.
    animator = gameObject().AddComponent<engine::Animator>();
    if (saveManager && saveManager->itemController) animator->SetController(saveManager->itemController);
  }
  if (!GetComponent<AnimationEvent>()) gameObject().AddComponent<AnimationEvent>();

  itemsReplacedByThisCurse.clear();
  gameFlowManager = GameFlowManager::main;
  levelUpManager = LevelUpManager::main;
  gameManager = GameManager::main;
  itemMovementManager = ItemMovementManager::main;
  // ReplaceKindParticles returns at once without myItem or saveManager, so both have to be set
  // before it is called.
  myItem = GetComponent<Item2>();

  ConsiderChangingShader();
  // A static body is not moved by physics, which leaves the position to the grid code. A body
  // already on the item keeps its type.
  if (!GetComponent<engine::Rigidbody2D>()) gameObject().AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Static;
  // The preview has to exist before the next call, which hands it to the new particles as the
  // thing to follow, and before its renderer is looked up.
  CreateMousePreview();
  ReplaceKindParticles();

  mousePreviewRenderer = mousePreview ? mousePreview->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // Shapes are whole cells.
  RefreshColliders();
  // Each side becomes a whole number of at least 1. Halves go to the even neighbour: 2.5 gives 2
  // and 1.5 gives 2, while 0.3 rounds to 0 and is raised to 1.
  for (const auto& box : boxCollider2Ds) {
    const Vector2 s = box->size();
    box->SetSize({std::max(engine::Numbers::RoundHalfEven(s.x), 1.0f), std::max(engine::Numbers::RoundHalfEven(s.y), 1.0f)});
  }
  SetSize();
  SetupParticles();
  // An item added before it started has its border already.
  if (inGrid && !(itemBackgroundBordersParent && itemBackgroundBordersParent->childCount() > 0)) CreateBorder();
  if (mousePreview) mousePreview->SetLocalScale({0.1f, 0.1f, 0.1f});
}

// A curse, a blessing and a relic (or fragment) wear the save manager's particles of their kind.
void ItemMovement::ReplaceKindParticles() {
  if (!myParticles || !myItem || !saveManager) return;
  engine::Ref<engine::GameObject> kind;
  if (HasType(*myItem, Item2::ItemType::Curse)) {
    kind = saveManager->curseParticles;
  } else if (HasType(*myItem, Item2::ItemType::Blessing)) {
    kind = saveManager->blessingParticles;
  } else if (HasType(*myItem, Item2::ItemType::Relic) || HasType(*myItem, Item2::ItemType::Fragment)) {
    kind = saveManager->relicParticles;
  } else {
    return;
  }
  // The old particles go even when the save manager has none for this kind; the item then ends up
  // with no particles.
  engine::Destroy(myParticles.get());
  myParticles = {};
  if (!kind) return;
  engine::GameObject* particles = engine::Instantiate(*kind, transform().position(), transform().eulerAngles().z, &transform());
  if (auto* follower = particles->GetComponent<Follow>()) follower->follow = mousePreview;
  // Local simulation under the item keeps the particles with the backpack view as it moves.
  particles->SetActive(true);
  myParticles = particles;
}

// Finds or creates the grid object on first use, so the methods below can call it freely before
// touching gridObject. The item type is set only on one created here.
void ItemMovement::GetGridObject() {
  if (gridObject) return;
  gridObject = GetComponent<GridObject>();
  if (!gridObject) {
    gridObject = gameObject().AddComponent<GridObject>();
    gridObject->type = GridObject::Type::item;
  }
  if (gridObject->colliders.empty()) gridObject->GetColliders();
  if (myItem && !myItem->gridObject) myItem->gridObject = gridObject;
}

void ItemMovement::RemoveGridObjectPositions() {
  GetGridObject();
  gridObject->ClearGridPositions();
}

// Registers the cells of an item that is already in the grid afresh. Unlike AddToGrid it fires no
// trigger, joins no pouch and rebuilds nothing, so it suits a refresh of the whole grid, not a
// real move.
void ItemMovement::ConsiderAddToGrid() {
  if (!inGrid) return;
  GetGridObject();
  gridObject->ClearGridPositions();
  gridObject->SnapToGrid();
}

void ItemMovement::AllGetGridObject() {
  for (ItemMovement* item : allItems) item->GetGridObject();
}

void ItemMovement::AddAllToGrid() {
  for (ItemMovement* item : allItems) item->ConsiderAddToGrid();
}

// Puts the item into the grid where it now stands. It does not check that the spot is free or that
// enough squares lie under it; callers decide that first.
void ItemMovement::AddToGrid(bool ignorePouchSpaces) {
  GetGridObject();
  // A removal during an effect sequence leaves RemoveAtEnd waiting to clear the cells. If it were
  // still pending, it would wipe the cells the item takes on the next line.
  StopCoroutine(removeAtEndCoroutine);
  gridObject->SnapToGrid();

  isStoppingDrag = true;
  isDragging = false;
  // These lookups repeat those of the setup, since an item can be added before its setup has run.
  if (!myItem) myItem = GetComponent<Item2>();
  if (!gameFlowManager) gameFlowManager = GameFlowManager::main;
  if (!gameManager) gameManager = GameManager::main;
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();

  if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
  if (myItem && myItem->isForSale) StartCoroutine(RemoveCostAfterDelay());
  if (SoundManager::main) SoundManager::main->PlaySFX("putdown");
  if (returnsToOutOfInventoryPosition) {
    if (myItem) myItem->ConsiderTakingAsLimitedItemGet();
    if (spriteRenderer) spriteRenderer->sortingOrder = 0;
  }

  // Set before onAdd is fired, so that whatever reacts to the trigger finds the item in the grid.
  // The squares below are marked, and the pouch joined, only after the trigger.
  inGrid = true;
  if (GameManager::main) GameManager::main->SetItemsAllowToTake();
  Fire(Trigger::onAdd, myItem.get());

  // The squares under it; a count that still differs after leaving pouch squares out is only
  // worth a debug line, and the item is added with the squares found.
  Objects grids, items;
  const Vector2 at = transform().position();
  TestAtPosition(at, grids, items, 1, false, !ignorePouchSpaces);
  // Where pouch squares lie over bag squares, a two-cell item can find four squares instead of
  // two; the second test leaves the pouch squares out.
  if (int(grids.size()) != GetSpacesNeeded()) TestAtPosition(at, grids, items, 1, false, false);

  const bool countsAsEmpty =
      myItem && (myItem->CheckForStatusEffect(ItemStatus::countAsEmpty) || myItem->CheckForStatusEffect(ItemStatus::ghostly));
  for (engine::GameObject* object : grids) {
    GridSquare* square = object->GetComponent<GridSquare>();
    if (!square) continue;
    if (spriteRenderer && square->spriteRenderer) spriteRenderer->sortingOrder = square->spriteRenderer->sortingOrder;
    square->containsItem = true;
    if (countsAsEmpty) square->itemCountsAsEmpty = true;
    if (square->isPouch && square->itemPouch) {
      square->itemPouch->AddItem(gameObject());
      // RemoveFromGrid reads this flag: an item that leaves a pouch fires no onRemove.
      inPouch = true;
    }
    if (myItem) {
      myItem->parentInventoryGrid = object->transform().parent();
      // RemoveFromGrid clears parentInventoryGrid but leaves this one, so the last grid stays
      // known after the item is out.
      myItem->lastParentInventoryGrid = object->transform().parent();
    }
  }
  if (myItem) PetMaster::AddToPetInventory(*myItem);

  CreateBorder();
  RebuildAfterChange();
  if (GameManager::main) GameManager::main->UpdateFinishButton();
  ItemMovementManager::CheckAllForValidPlacementPublic();
  AchievementAbstractor::Instance().ConsiderBagAchievements();
}

// Takes the item out of the grid but does not move it. Callers must change the position
// afterwards, because the slots to show again are looked up under the item's current position.
void ItemMovement::RemoveFromGrid() {
  GetGridObject();
  // Effects still resolving see the item's cells until the sequence ends; an item set aside
  // (inactive) has already left its cells.
  if (GameFlowManager::main && GameFlowManager::main->isCheckingEffects && gameObject().activeInHierarchy()) {
    // A second removal within the same sequence replaces the wait already running, so one clearing
    // at most is pending.
    StopCoroutine(removeAtEndCoroutine);
    removeAtEndCoroutine = StartCoroutine(RemoveAtEnd());
  } else {
    gridObject->ClearGridPositions();
  }

  hoverTime = 0;
  RemoveAllHighlights();
  RemoveCard();

  ItemPouch::RemoveItemFromPouches(&gameObject(), wasInPouch);
  if (myItem) {
    myItem->parentInventoryGrid = {};
    PetMaster::RemoveFromPetInventory(*myItem);
  }

  if (!itemsReplacedByThisCurse.empty()) {
    // Pushed items return only to spots with no item whose inGrid is true. The curse still stands
    // on their cells, so it has to count as out while they are tried, or it would block them all.
    // The flag is then set again so that onRemove can fire below.
    inGrid = false;
    // The loop walks a copy, because each return runs AddToGrid with its triggers, and a change to
    // the list during that would break a loop over the list itself.
    for (const auto& pushed : std::vector(itemsReplacedByThisCurse)) {
      if (pushed) pushed->MoveBackAfterCursePlacement();
    }
    itemsReplacedByThisCurse.clear();
    inGrid = true;
  }

  // An item that was already out fires nothing, so repeated removals do not repeat the trigger.
  if (inGrid && !inPouch) Fire(Trigger::onRemove, myItem.get());

  inGrid = false;
  inPouch = false;
  if (GameManager::main) GameManager::main->SetItemsAllowToTake();
  // What held while the item was active ends as it leaves.
  if (myItem) myItem->RemoveModifiers({Item2::Modifier::Length::whileActive}, -1);

  Objects grids, items;
  TestAtPosition(transform().position(), grids, items, 1, false, wasInPouch);
  ReenableSpritesOfSlotsBelow(grids);
  if (itemBackgroundBordersParent) {
    for (engine::Transform* tile : std::vector(itemBackgroundBordersParent->children())) DiscardChild(*tile);
  }

  RebuildAfterChange();
  ItemMovementManager::CheckAllForValidPlacementPublic();
  if (GameManager::main) GameManager::main->UpdateFinishButton();
}

// Looks at the flag once a frame and clears the cells when the sequence is over, or when the game
// flow manager is gone.
engine::Coroutine ItemMovement::RemoveAtEnd() {
  while (GameFlowManager::main && GameFlowManager::main->isCheckingEffects) co_await engine::NextFrame();
  GetGridObject();
  gridObject->ClearGridPositions();
}

// Records where the item stood, then sends it out to the floor. The spot must be stored before
// Move starts, since MoveBackAfterCursePlacement restores it when the curse leaves. An item pushed
// twice by one curse is listed once.
void ItemMovement::MoveAwayFromCurse(ItemMovement& curse) {
  if (std::none_of(curse.itemsReplacedByThisCurse.begin(), curse.itemsReplacedByThisCurse.end(),
                   [&](const auto& m) { return m.get() == this; })) {
    curse.itemsReplacedByThisCurse.emplace_back(this);
  }
  curseThatMovedThisAway = &curse;
  mySpot = transform().localPosition();
  myStoredRotation = transform().eulerAngles();
  RemoveFromGrid();
  moveOutOfGridRoutine = StartCoroutine(Move(transform().position(), 0));
}

void ItemMovement::MoveBackAfterCursePlacement() {
  // Ends the glide to the floor, which would otherwise go on moving the item after it has been put
  // back.
  StopAllCoroutines();
  const engine::Transform* parent = transform().parent();
  // The spot was stored relative to the parent but the test needs a world position. With an
  // unrotated, unscaled parent at (2, 0), a stored (1, 1) is tested at (3, 1).
  const Vector3 spot = parent ? parent->TransformPoint(mySpot) : mySpot;
  Objects grids, items;
  TestAtPosition(spot, grids, items, 1, false, true);
  // Its spot is taken: it stays where it was pushed.
  if (std::any_of(items.begin(), items.end(), [](engine::GameObject* o) {
        // Only items in the grid hold the spot; one lying loose over it does not.
        const ItemMovement* m = o->GetComponent<ItemMovement>();
        return m && m->inGrid;
      })) {
    return;
  }
  transform().SetLocalPosition(mySpot);
  transform().SetEulerAngles(myStoredRotation);
  curseThatMovedThisAway = {};
  isTransiting = false;
  if (mousePreview) mousePreview->SetLocalPosition({0, 0, 0});
  if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
  SetPictureShown(true);
  AddToGrid(false);
}

// Moves the item by the offset without testing the target, so the caller must know that it fits.
// The item is at its new cells at once; only the preview glides there from the old position, and
// onMoveFinish fires before that glide starts.
void ItemMovement::SimpleMove(Vector2 direction) {
  const Vector3 from = transform().position();
  RemoveFromGrid();
  transform().Translate({direction.x, direction.y, 0});
  AddToGrid(false);
  Fire(Trigger::onMoveFinish, myItem.get());
  if (mousePreview) mousePreview->SetPosition(from);
  SetPictureShown(false);
  StartCoroutine(MoveOverTime(12));
}

// Moves the item as far as it can go along direction, which is the whole offset from where it
// stands, not a step. Returns recursion + 1 if it moved and recursion if not, however many cells
// it crossed; didMove tells the same. startPos is where the preview's glide begins.
int ItemMovement::MoveItem(Vector2 direction, int recursion, Vector3 startPos, bool& didMove, bool anyObject) {
  didMove = false;
  const int need = GetSpacesNeeded();
  ItemPouch* pouch = ItemPouch::FindPouchForItem(&gameObject());

  Objects grids, inTheWay;
  TestAtPositionOutOfGrid(Vector2(transform().position()) + direction, grids, inTheWay, 1, false, pouch != nullptr,
                          pouch == nullptr);
  const bool isHazard = myItem && HasType(*myItem, Item2::ItemType::Hazard);
  std::vector<Item2*> blockers;
  for (engine::GameObject* object : inTheWay) {
    Item2* other = object->GetComponent<Item2>();
    const ItemMovement* movement = object->GetComponent<ItemMovement>();
    if (!other || !movement || !movement->inGrid || object == &gameObject()) continue;
    // Hazards and items pass through each other.
    if (HasType(*other, Item2::ItemType::Hazard) != isHazard) continue;
    blockers.push_back(other);
  }

  // With anyObject, a single blocker stops the move. Without it, only heavy, locked or buoyant
  // ones do, and the others are pushed out below.
  bool free = anyObject ? blockers.empty() : std::none_of(blockers.begin(), blockers.end(), [](Item2* b) {
    return b->CheckForStatusEffect(ItemStatus::heavy) || b->CheckForStatusEffect(ItemStatus::locked) ||
           b->CheckForStatusEffect(ItemStatus::buoyant);
  });
  if (pouch) {
    // An item in a pouch may move only over pouch squares, so it cannot fall out of its pouch.
    free = free && std::all_of(grids.begin(), grids.end(), [](engine::GameObject* g) {
             const GridSquare* s = g->GetComponent<GridSquare>();
             return s && s->isPouch;
           });
  }
  const int runic = GridSquare::IsRunicSquareInList(grids);
  const bool illusoryAllowed = Item2::GetItemWithStatusEffect(ItemStatus::allowsItemsInIllusorySpaces, nullptr, false) != nullptr;
  // Every cell needs a square, which also ends the recursion at the edge of the grid. For a
  // two-cell item on two squares, a runic value of 1 passes only if some item allows illusory
  // spaces, and a value of 2 is refused either way.
  const bool canMove = !(runic >= 1 && !illusoryAllowed) && int(grids.size()) == need && runic < int(grids.size()) && free;
  if (!canMove) return recursion;

  // Fall (or float) as far as the cells allow, and land there in one move.
  const float length = direction.magnitude();
  const Vector2 unit = length <= 1e-5f ? Vector2{} : direction / length;
  bool deeperMoved = false;
  // Tries one unit further before anything has moved, so all levels measure from the same
  // position. From (0, -1) it tries (0, -2), then (0, -3); if that last one is refused, the (0,
  // -2) level makes the move and the outer level only reports it.
  MoveItem(direction + unit, recursion, startPos, deeperMoved, false);
  if (deeperMoved) {
    didMove = true;
    return recursion + 1;
  }

  RemoveFromGrid();
  transform().Translate({direction.x, direction.y, 0});
  GameManager* run = GameManager::main;
  for (Item2* blocker : blockers) {
    ItemMovement* pushed = blocker->GetComponent<ItemMovement>();
    if (!pushed) continue;
    // In this state the pushed item is remembered and comes back when this one leaves; otherwise
    // it is simply sent to the floor. Either way it leaves the grid before this item is added, so
    // that its removal cannot undo what AddToGrid marks.
    if (run && run->inSpecialReorg && run->inventoryPhase != GameManager::InventoryPhase::open) {
      pushed->MoveAwayFromCurse(*this);
    } else {
      pushed->RemoveFromGrid();
      pushed->moveOutOfGridRoutine = pushed->StartCoroutine(pushed->Move(transform().position(), 0));
    }
  }
  AddToGrid(pouch == nullptr);
  if (mousePreview) mousePreview->SetPosition(startPos);
  SetPictureShown(false);
  StartCoroutine(MoveOverTime(12));
  // The sound lands with the glide.
  if (SoundManager::main && direction.y != 0) {
    // The delay matches the glide's 12: an offset of three cells gives 3 / 12 = 0.25. Sideways
    // moves make no sound here.
    SoundManager::main->PlaySFX(direction.y < 0 ? "thud" : "float", length / 12);
  }
  didMove = true;
  return recursion + 1;
}

void ItemMovement::MoveOutOfGrid(bool findNewPosition, bool moveToMouse) {
  SetPictureShown(false);
  // The item takes the preview's place first and the preview's offset is zeroed after. In the
  // other order the preview would already be back on the item and the drop position lost.
  if (moveToMouse && mousePreview) transform().SetPosition(mousePreview->position());
  if (mousePreview) mousePreview->SetLocalPosition({0, 0, 0});
  if (returnsToOutOfInventoryPosition) {
    const engine::Transform* parent = transform().parent();
    const Vector3 spot = parent ? parent->TransformPoint(outOfInventoryPosition) : outOfInventoryPosition;
    moveOutOfGridRoutine = StartCoroutine(Move(spot, outOfInventoryRotation, 0));
  } else if (findNewPosition) {
    moveOutOfGridRoutine = StartCoroutine(Move(transform().position(), 0));
  } else if (transform().localPosition().y < -3) {
    moveOutOfGridRoutine = StartCoroutine(Move(transform().position(), transform().eulerAngles(), 0));
  }
}

void ItemMovement::LookForSpace(Vector2 searchPosition, int recursiveIterations) {
  // Scans right along a row of the floor, then the next row down, until nothing is in the way:
  // no square, no item and, in the first two passes over the floor, no piece of the bag's frame,
  // which stands beyond the squares. A spot on the frame is passed over without counting as a
  // try, so that a large frame (the free-form bag's) does not use the tries up before the rows
  // below it.
  constexpr int kPassesAvoidingTheFrame = 2;
  int passes = 0;
  for (int iteration = recursiveIterations;;) {
    // Gives up after too many taken spots and accepts an overlap, shifted by 0.2 so that the item
    // does not lie exactly on the last spot tried.
    if (iteration > 60) {
      transform().SetPosition({searchPosition.x + 0.2f, searchPosition.y, 0});
      return;
    }
    if (searchPosition.y < -3) {
      searchPosition = {-5.5f, 5.35f - size.y};
      // Pass 0 is the part of the floor from the given start downwards; passes 1 and 2 are the
      // full ones that still avoid the frame.
      ++passes;
    }
    Objects grids, items;
    TestAtPositionOutOfGrid(searchPosition, grids, items, 1, true, true, false);
    const bool taken = !grids.empty() || !items.empty();
    // The pass limit is also what ends the loop when the frame covers every free spot, since those
    // spots do not raise iteration.
    const bool onFrame = !taken && passes <= kPassesAvoidingTheFrame && ModularBackpack::AnyFrameCovers(searchPosition, size);
    if (!taken && !onFrame) break;
    if (taken) ++iteration;
    searchPosition.x += 1;
    // The row ends when the right edge would pass 6. For a width of 2, x = 5 still fits; x = 5.5
    // starts the next row at -4.5, which puts the left edge at -5.5.
    if (searchPosition.x + size.x / 2 > 6) searchPosition = {size.x / 2 - 5.5f, searchPosition.y - 1};
  }
  transform().SetPosition({searchPosition.x, searchPosition.y, 0});
  const Vector2 limited = LimitPosition(searchPosition);
  transform().SetPosition({limited.x, limited.y, 0});
}

// Does nothing for an item already under the item parent, so it can be called again.
void ItemMovement::SetupParent() {
  const engine::Transform* parent = transform().parent();
  if (parent && parent->gameObject().tag == "ItemParent") return;
  if (moveToItemTransform) {
    if (GameManager::main && GameManager::main->itemsParent) transform().SetParent(GameManager::main->itemsParent.get());
  } else {
    canvasGroup = gameObject().GetComponentInParent<engine::CanvasGroup>();
  }
}

void ItemMovement::SetupPositionAndParent() {
  // Comes first because a change of parent can change the local position, and the z set below must
  // hold under the final parent.
  SetupParent();
  Vector3 local = transform().localPosition();
  local.z = 0;
  // Hazards, blessings and items played over others draw over what they lie on.
  if (myItem && (HasType(*myItem, Item2::ItemType::Hazard) || HasType(*myItem, Item2::ItemType::Blessing) ||
                 myItem->CheckForStatusEffect(ItemStatus::canBePlayedOverOtherItems))) {
    local.z = -0.3f;
  }
  transform().SetLocalPosition(local);
}
