// ItemMovement: the drag state machine. A granted request picks the item up; the per-frame step
// carries it on the lattice under the pointer (or the pad's cursor) and ends the drag on the
// input's release, second click, "confirm" or "cancel"; the drop places it through the
// placement rules, and in battle the combat drop plays a carving or uses a movable item.
#include <algorithm>
#include <cmath>

#include "backpack/connection_manager.h"
#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "backpack/item_movement_manager.h"
#include "backpack/item_pouch.h"
#include "backpack/path_finding.h"
#include "cards/context_menu_manager.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/context_controls_display.h"
#include "core/digital_cursor.h"
#include "core/singleton.h"
#include "dungeon/chest.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/store.h"
#include "frontend/tutorial_manager.h"
#include "heroes/carving.h"
#include "heroes/item2_enum_names.h"
#include "heroes/special_item_cleansing_flame.h"
#include "heroes/specific_condition_to_use.h"
#include "heroes/ve8_manager.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

using engine::Vector2;
using engine::Vector3;
using ItemStatus = Item2::ItemStatusEffect::Type;
using Phase = GameManager::InventoryPhase;
using Trigger = Item2::Trigger::ActionTrigger;

namespace {

/// A merchant under the dropped item buys it, while its event has bought at most two items.
bool SoldToMerchantAt(Item2& item, Store& shop) {
  const Vector3 at = item.transform().position();
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({at.x, at.y})) {
    const Store* merchant = hit->GetComponent<Store>();
    if (!merchant) continue;
    const DungeonEvent* event = merchant->dungeonEvent.get();
    if (event && event->GetEventPropertyValue(DungeonEvent::EventProperty::Type::boughtItems) > 2) continue;
    // The first merchant that buys the item ends the search, so it is not sold twice; after a
    // failed purchase the next one under the item is tried.
    if (shop.BuyPlayerItem(item)) return true;
  }
  return false;
}

/// A key dropped on chests unlocks and opens each of them.
void UnlockChestsAt(Item2& key) {
  const Vector3 at = key.transform().position();
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({at.x, at.y})) {
    // There is no early exit here: overlapping chests are all opened by the one key.
    if (Chest* chest = hit->GetComponent<Chest>()) chest->UnlockAndOpen(key);
  }
}

bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

bool MovableInCombat(const Item2& item) {
  return item.CheckForStatusEffect(ItemStatus::canBeMovedInCombat) ||
         item.CheckForStatusEffect(ItemStatus::canBeMovedInCombatButReturnsToOriginalPosition);
}

// Without a cursor object the input counts as a pointer, so the mouse and touch rules apply.
bool PadCursor() { return DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::controller; }

bool CursorInput(std::string_view name) { return DigitalCursor::main && DigitalCursor::main->GetInputDown(name); }

// Touch counts as the primary button; a touch in its ending frame no longer holds.
bool PrimaryHeld() {
  if (engine::Input::GetMouseButton(0)) return true;
  if (engine::Input::touchCount() == 0) return false;
  const engine::TouchPhase phase = engine::Input::system().GetTouch(0).phase;
  return phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled;
}

// The pointer in the world: the first touch when one is down, else the mouse.
Vector2 PointerWorld() {
  const Vector2 screen = engine::Input::touchCount() > 0 ? engine::Input::system().GetTouch(0).position
                                                         : engine::Input::mousePosition();
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera the screen position is returned unchanged, in screen units.
  return camera ? Vector2(camera->ScreenToWorldPoint({screen.x, screen.y, 0})) : screen;
}

void ShowRotateButton(const engine::Ref<engine::GameObject>& button, bool show) {
  if (button && button->activeSelf() != show) button->SetActive(show);
}

void RefreshControlHints() {
  if (DigitalCursor::main) DigitalCursor::main->UpdateContextControls();
}

/// Picking up, dropping and cancelling start the hints afresh.
void RestartControlHints() {
  // The old hints go first, since the refresh is meant to build on an empty display.
  if (ContextControlsDisplay::main) ContextControlsDisplay::main->ClearAllControls();
  RefreshControlHints();
}

}  // namespace

void ItemMovement::OnEnable() {
  // Enabling can happen repeatedly, so the search keeps the shared list free of duplicates.
  if (std::find(allItems.begin(), allItems.end(), this) == allItems.end()) allItems.push_back(this);
  // An item disabled in the middle of a drag or an animation would otherwise wake up still marked
  // as busy and refuse to be picked up.
  isMovingItem = isAnimating = isTransiting = isHovering = isDragging = isStoppingDrag = wasRotated = false;
  isShowingHighlights = false;
}

void ItemMovement::OnDestroy() {
  // Both shared lists hold plain pointers, so a destroyed item has to leave them or later loops
  // would touch freed memory.
  std::erase(allItems, this);
  std::erase(itemsThatCannotBeSwappedAgain, this);
}

void ItemMovement::MakeReferences() {
  if (!myItem) myItem = GetComponent<Item2>();
  if (!player) player = GameManager::main ? GameManager::main->player : engine::Ref<Player>{};
}

void ItemMovement::Start() {
  // During the circuit's testing the item skips its whole setup, including its position and
  // parent.
  if (VE8Manager::instance && VE8Manager::instance->isTesting) return;
  gridObject = {};
  MakeReferences();
  bounceTime = engine::Random::Cosmetic().value();
  if (!cardPrefab && Singleton::Instance) cardPrefab = Singleton::Instance->cardPrefabstandby;
  SetupAfterSavingAndLoading();
  SetupPositionAndParent();
  if (myItem && HasType(*myItem, Item2::ItemType::Treat) && TutorialManager::main) {
    TutorialManager::main->ConsiderTutorial("PetTreats");
  }
}

void ItemMovement::SetPictureShown(bool shown) {
  if (spriteRenderer) spriteRenderer->SetEnabled(shown);
}

void ItemMovement::Update() {
  const float dt = engine::Time::deltaTime();
  if (isTouchDown) touchDownTime += dt;
  if (!myItem) myItem = GetComponent<Item2>();
  if (!myItem) return;
  GameManager* run = GameManager::main;
  if (GameFlowManager::main && GameFlowManager::main->selectedItem.get() == myItem.get()) HoveringAnimation();
  // StartDrag refuses while the run holds another item, so a leftover reference to this one would
  // block all other pick-ups. It is therefore dropped whenever this item is not being carried.
  if ((!isDragging || isStoppingDrag) && run && run->draggingItem.get() == &gameObject()) run->draggingItem = {};

  // The card timer.
  if (previewCard) {
    timeViewingCard += dt;
    // The hints are refreshed once per card, after it has been up for 0.1 s. updatedControls stops
    // repeats until the card is gone.
    if (timeViewingCard > 0.1f && !updatedControls) {
      updatedControls = true;
      RefreshControlHints();
    }
  } else {
    timeViewingCard = 0;
    updatedControls = false;
  }

  if (myItem->destroyed) {
    SetPictureShown(false);
    if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
    isDragging = false;
  }
  if (isTransiting) {
    // An item in transit cannot be carried, and the rest of the step is skipped so that nothing
    // else moves it.
    isDragging = false;
    return;
  }
  // A rotation counts as a move for exactly one step, so the fit is judged again although the item
  // stands on the same spot.
  bool wasMoved = wasRotated;
  wasRotated = false;

  // The drop flag clears itself 0.15 s after a drop began.
  if (isStoppingDrag) {
    // -1 means the countdown has not begun: the first step only sets 0.15 and later ones subtract.
    // At 0.2 s a frame the flag clears on the second step, which can be earlier than the end of a
    // combat drop.
    if (isStoppingDragTimer == -1) {
      isStoppingDragTimer = 0.15f;
    } else if ((isStoppingDragTimer -= dt) < 0) {
      isStoppingDrag = false;
    }
  } else {
    isStoppingDragTimer = -1;
  }

  if (!isDragging || isStoppingDrag) {
    dragginForTime = 0;
    if (spriteRenderer && !isDragging && !myItem->destroyed && !isAnimating && !isStoppingDrag && !isMovingItem &&
        !isShowingHighlights) {
      // ShowDragVerdict hides the picture when the item is off the squares. An idle item gets it
      // back here, unless something else controls its look at the moment.
      SetPictureShown(true);
    }
    return;
  }

  // MoveToMouse rounds in the parent's local space, so the parent has to be settled before it.
  SetupParent();
  bool moved = false;
  Vector2 roundedPos;
  MoveToMouse(moved, roundedPos);
  wasMoved = wasMoved || moved;
  if (spriteRenderer) spriteRenderer->color.a = 0.6f;
  // The costly fit test runs only on a move or a rotation; a resting item just counts toward
  // opening a pouch.
  if (wasMoved) {
    ShowDragVerdict();
  } else {
    RestOverPouch(dt);
  }
  // Input is read after the move, so a second click or "confirm" drops the item on the place it
  // reached in this step.
  EndDragByInput();
  // Added after the input check: the first step of a drag sees 0, and the press that picked the
  // item up cannot also drop it.
  dragginForTime += dt;
}

// The held item shows on its picture whether it would fit where it stands.
void ItemMovement::ShowDragVerdict() {
  // StopDrag reads this to tell a pouch that was merely tapped from one that was carried around
  // and brought back.
  everMovedDuringThisDrag = true;
  if (!specialItemCleansingFlame) specialItemCleansingFlame = GetComponent<SpecialItemCleansingFlame>();
  const bool flame = specialItemCleansingFlame;
  // Highlights cost an area search and a mana path per stone: they are redrawn only here, when
  // the held item reaches a new place, never while it rests.
  if (!flame) RemoveAllHighlights();
  if (myItem->moveArea != Item2::Area::board) ShowSquaresForMovement();
  timeOnThisSpace = 0;
  considererPouchHere = false;
  Objects grids, items;
  TestAtPosition(transform().position(), grids, items, 1, false, true);
  // inPouch is worked out afresh at each new place, while wasInPouch is only ever set here. If the
  // item covers squares of several grids, the last square in the list decides the parent.
  inPouch = false;
  myItem->parentInventoryGrid = {};
  myItem->lastParentInventoryGrid = {};
  for (engine::GameObject* object : grids) {
    const GridSquare* square = object->GetComponent<GridSquare>();
    if (square && square->isPouch) wasInPouch = inPouch = true;
    myItem->parentInventoryGrid = object->transform().parent();
    myItem->lastParentInventoryGrid = object->transform().parent();
  }
  if (!spriteRenderer) return;
  if (grids.empty() && !flame) {
    // Off the squares the lattice picture is hidden; the preview, which MoveToMouse carries along
    // with the pointer, is not touched.
    SetPictureShown(false);
    return;
  }
  SetPictureShown(true);
  // Example: a three-cell item over two squares shows red, and over three squares with another
  // item there also red. Over three free squares it shows white. A cleansing flame fits anywhere.
  const bool fits = (items.empty() && int(grids.size()) == GetSpacesNeeded()) || flame;
  spriteRenderer->color = fits ? engine::Color{1, 1, 1, 0.6f} : engine::Color{1, 0, 0, 0.6f};
  const GameManager* run = GameManager::main;
  const bool inCombatMove = run && run->inventoryPhase == Phase::inCombatMove;
  // These may be usable even where the place is taken, so their highlights are drawn although the
  // picture is red.
  if (fits || (inCombatMove && myItem->CheckForStatusEffect(ItemStatus::canBePlayedOverOtherItems)) ||
      HasType(*myItem, Item2::ItemType::Carving) || HasType(*myItem, Item2::ItemType::Curse)) {
    AddHighlights();
  }
}

// A held item that rests 0.3 s on one place over an item of a pouch opens that pouch.
void ItemMovement::RestOverPouch(float dt) {
  timeOnThisSpace += dt;
  if (timeOnThisSpace <= 0.3f || considererPouchHere) return;
  // One attempt is made per place. The flag is set before the tests below, so a refused attempt is
  // not repeated until the item moves.
  considererPouchHere = true;
  const GameManager* run = GameManager::main;
  if (ItemPouch::AnyPouchesHovered() || (run && run->inventoryPhase == Phase::inCombatMove)) return;
  const Vector2 cursor = PadCursor() ? DigitalCursor::main->currentPosition : PointerWorld();
  for (engine::GameObject* object : PathFinding::GetObjectsAtVector(cursor)) {
    if (object == &gameObject()) continue;
    ItemPouch* pouch = object->GetComponentInParent<ItemPouch>();
    // A held pouch finds itself under the cursor; without this test it would open because of its
    // own weight on the spot.
    if (!pouch || &pouch->gameObject() == &gameObject()) continue;
    pouch->OpenPouch();
    return;
  }
}

void ItemMovement::EndDragByInput() {
  GameManager* run = GameManager::main;
  const bool clickTwice = Singleton::Instance && Singleton::Instance->clickOnceToPickupAndAgainToDrop;
  const bool pointer = !PadCursor();
  // Each drop goes through StopDrag, which then chooses between the normal placement and the
  // combat drop by the run's phase.
  auto drop = [&] {
    if (run) run->isShowCardButton = false;
    StartCoroutine(StopDrag());
  };
  const bool primaryDown = engine::Input::GetMouseButtonDown(0) ||
                           (engine::Input::touchCount() > 0 && engine::Input::system().GetTouch(0).phase == engine::TouchPhase::Began);
  // In hold mode letting go is the drop. A touch in its ending frame already counts as released.
  if (!PrimaryHeld() && pointer && !clickTwice) return drop();
  // The 0.1 s keeps one press from both lifting and dropping: at 0.05 s it is ignored, at 0.12 s
  // it drops. "confirm" works in both modes and with either input.
  if ((primaryDown && dragginForTime > 0.1f && pointer && clickTwice) || (CursorInput("confirm") && dragginForTime > 0.1f)) {
    return drop();
  }
  if (!CursorInput("cancel")) return;
  if (run && run->inventoryPhase == Phase::inCombatMove) {
    // Cancelling in combat puts the item back first and then drops it as usual. StopDragInCombat
    // sees that it barely moved, rejects the drop, and EndDrag restores the phase.
    transform().SetPosition(startPosition);
    transform().SetEulerAngles(startRotation);
    return drop();
  }
  // Outside combat a cancel skips StopDrag and places nothing: the item is moved out from where it
  // is. The held reference, colours, highlights and hints are therefore reset here.
  isDragging = false;
  if (run) run->draggingItem = {};
  isStoppingDrag = false;
  MoveOut(transform().position());
  Item2::SetAllItemColors();
  RemoveAllHighlights();
  myItem->SetColor();
  RestartControlHints();
}

void ItemMovement::StartDrag() {
  GameManager* run = GameManager::main;
  if (run) run->isShowCardButton = true;
  GameFlowManager* flow = GameFlowManager::main;
  if (isStoppingDrag || !run || run->dead || !flow) return;
  const Phase phase = run->inventoryPhase;
  // No pick-up while the battle flow is still working, except in a special reorganisation.
  if (!flow->IsComplete() && phase != Phase::specialReorganization) return;
  if (ItemMovementManager::main && (ItemMovementManager::main->isRunning || ItemMovementManager::main->isCheckingForPuzzle)) return;
  // Only one item is held at a time.
  if (run->draggingItem && run->draggingItem.get() != &gameObject()) return;
  // In a special reorganisation only the listed objects may be lifted, whichever caller asked for
  // the drag.
  if (phase == Phase::specialReorganization &&
      std::none_of(run->itemsForSpecialReorganization.begin(), run->itemsForSpecialReorganization.end(),
                   [&](const auto& o) { return o.get() == &gameObject(); })) {
    return;
  }
  if (phase == Phase::choose || !myItem || myItem->destroyed) return;
  if (HasType(*myItem, Item2::ItemType::Carving) && phase == Phase::open &&
      flow->battlePhase != GameFlowManager::BattlePhase::outOfBattle) {
    Refuse("gm43", false);
    return;
  }
  // A pick-up still pending from an earlier request is stopped, so two of them cannot run for one
  // item.
  StopCoroutine(dragCoroutine);
  dragCoroutine = StartCoroutine(StartDragWithoutChecks());
}

engine::Coroutine ItemMovement::StartDragWithoutChecks() {
  if (ContextMenuManager::main) ContextMenuManager::main->ClearState();
  if (!myItem) myItem = GetComponent<Item2>();
  GameManager* run = GameManager::main;
  GameFlowManager* flow = GameFlowManager::main;
  if (!myItem || !run || !flow) co_return;

  // The refusals below come before the item, the phase or the grid is changed, so a refused item
  // simply stays where it is. A locked item is held only while it is in the grid.
  if (myItem->IsLocked() && inGrid) {
    Refuse("gm32", true);
    co_return;
  }
  if (vaduzurLocked) {
    Refuse("gmVaduzur2", true);
    co_return;
  }
  if (!CanBeTakenFromLimitedItemGet()) {
    Refuse("gm9", true);
    co_return;
  }
  if (run->inventoryPhase == Phase::specialReorganization) {
    for (const auto& displaced : run->itemsReplacedBySpecialReorgItem) {
      if (!displaced) continue;
      // Items pushed aside by the last special drop go back to where their own drags began,
      // because the item that displaced them is being lifted again. The list is then emptied so
      // that they are not moved back twice.
      displaced->transform().SetPosition(displaced->startPosition);
      displaced->transform().SetEulerAngles(displaced->startRotation);
      displaced->AddToGrid(false);
    }
    run->itemsReplacedBySpecialReorgItem.clear();
  }
  // This phase marks the whole drag as a combat move. StopDrag and EndDragByInput branch on it,
  // and it goes back to locked when the drop ends.
  if (flow->battlePhase == GameFlowManager::BattlePhase::playerTurn && run->inventoryPhase == Phase::locked) {
    run->inventoryPhase = Phase::inCombatMove;
  }
  if (Store* shop = engine::FindObjectOfType<Store>(); shop && myItem->isOwned) shop->ShowSellText(*myItem);
  run->draggingItem = &gameObject();

  const int rotateInt = Singleton::Instance ? Singleton::Instance->rotateInt : 0;
  const bool open = run->inventoryPhase == Phase::open && !run->isItemAtlasOpen;
  const bool zodo = player && player->characterName == Character::CharacterName::Zodo;
  // With the inventory open, rotateInt 0 shows only rotateButton, 1 shows only rightRotateButton,
  // and 2 shows both. Zodo gets rotateButton in every phase.
  if (run->rotateButton && (zodo || (!run->rotateButton->activeSelf() && rotateInt != 1 && open))) {
    ShowRotateButton(run->rotateButton, true);
  }
  if (run->rightRotateButton && !run->rightRotateButton->activeSelf() && rotateInt >= 1 && open) {
    ShowRotateButton(run->rightRotateButton, true);
  }
  if (SoundManager::main) SoundManager::main->PlaySFX("pickup");
  RestartControlHints();

  // The angle snaps to the nearest quarter turn, and ties go to the even one: 93 becomes 90, 45
  // becomes 0 and 135 becomes 180.
  transform().SetEulerAngles({0, 0, engine::Numbers::RoundHalfEven(transform().eulerAngles().z / 90) * 90});
  if (mousePreviewRenderer && spriteRenderer) {
    mousePreviewRenderer->sprite = spriteRenderer->sprite;
    mousePreviewRenderer->sortingOrder = spriteRenderer->sortingOrder;
    mousePreviewRenderer->color = engine::Color::white();
    mousePreviewRenderer->SetEnabled(true);
  }
  if (spriteRenderer) spriteRenderer->color = {1, 1, 1, 0.6f};

  const ItemPouch* pouch = GetComponent<ItemPouch>();
  // StopDrag closes a tapped pouch only if it was closed before the press, so that state is noted
  // before the drag can change it.
  pouchWasOpenAtStart = pouch && pouch->open;
  everMovedDuringThisDrag = false;
  // Saved after the snap to a quarter turn and before the item leaves the grid. Cancelled and
  // rejected drops return to these two values.
  startRotation = transform().eulerAngles();
  startPosition = transform().position();

  // The held item keeps its offset from the pointer, unless the press was far off it. The pad's
  // cursor stands on the item, so it carries the item by its centre.
  difference = PadCursor() ? Vector2{} : Vector2(startPosition) - PointerWorld();
  // Example: an item of size 3 by 4 has a magnitude of 5. A press 4 away keeps its offset, while
  // one 6 away is reset and the item is carried by its centre.
  if (difference.magnitude() > size.magnitude()) difference = {};

  isDragging = true;
  RemoveCard();
  // Remembered first, because leaving the grid may change inGrid, and the pad branch below still
  // needs to know where the item came from.
  liftedFromGrid = inGrid;
  if (inGrid) RemoveFromGrid();
  if (PadCursor() && !liftedFromGrid && DigitalCursor::main) {
    GridSquare* nearest = GridSquare::GetClosestGridSquare(transform().position());
    // An item lifted from outside the grid sends the pad's cursor to the nearest square, or to the
    // item's parent when there is none.
    DigitalCursor::main->gameWorldDestinationTransform = nearest ? &nearest->transform() : transform().parent();
  }
  RemoveAllHighlights();
  AddHighlights();
}

void ItemMovement::MoveToMouse(bool& wasMoved, Vector2& roundedPos) {
  wasMoved = false;
  // The pad's cursor carries the held item wherever it goes; the pointer only while pressed.
  const bool pad = PadCursor();
  if (!pad && !PrimaryHeld()) {
    // The zero position is only a filler for a step without movement; callers must look at
    // wasMoved before using it.
    roundedPos = {};
    return;
  }
  const Vector2 point = pad ? DigitalCursor::main->currentPosition : PointerWorld();
  // The grip offset is rounded before it is added, and the limit is applied to the sum, so the
  // offset cannot carry the item past the limit.
  const Vector2 target = LimitPosition(point + RoundPosition(difference));
  const engine::Transform* parent = transform().parent();
  const Vector2 local = parent ? Vector2(parent->InverseTransformPoint({target.x, target.y, 0})) : target;
  roundedPos = RoundPosition(local);
  const Vector3 current = transform().localPosition();
  // The comparison can be exact because the position set below is itself the rounded one. While
  // the pointer moves without changing the rounded result, the item counts as resting.
  wasMoved = roundedPos.x != current.x || roundedPos.y != current.y;
  // The held item is drawn in front at a local z of -4.5; the end of the drag has to bring it
  // back.
  transform().SetLocalPosition({roundedPos.x, roundedPos.y, -4.5f});
  if (mousePreview) {
    const Vector3 at = mousePreview->position();
    // The preview takes the unrounded target and keeps its own z, so it follows the pointer
    // smoothly while the item jumps from place to place.
    mousePreview->SetPosition({target.x, target.y, at.z});
  }
}

engine::Coroutine ItemMovement::StopDrag() {
  GameManager* run = GameManager::main;
  if (run) {
    ShowRotateButton(run->rotateButton, false);
    ShowRotateButton(run->rightRotateButton, false);
  }
  // The cursor dispatch and the per-frame step can both ask for a drop. Only the first one gets
  // past this line until the flag clears.
  if (isStoppingDrag) co_return;
  isStoppingDrag = true;
  RemoveAllHighlights();
  Item2::SetAllItemColors();
  if (run) run->draggingItem = {};
  RestartControlHints();
  if (!myItem) co_return;

  if (run && run->inventoryPhase == Phase::inCombatMove) {
    if (GameFlowManager::main && GameFlowManager::main->isCheckingEffects) {
      // While effects are being worked out nothing may be used, so the item goes straight back.
      EndDrag();
    } else if (HasType(*myItem, Item2::ItemType::Carving) || MovableInCombat(*myItem)) {
      // At low frame rates the drop flag can clear itself before the combat drop decides, and a
      // second drop would play the item twice.
      if (isDroppingInCombat_) co_return;
      // This flag is cleared only after the awaited drop has finished, however long its waits
      // take, so it outlasts the timed isStoppingDrag.
      isDroppingInCombat_ = true;
      co_await StopDragInCombat();
      isDroppingInCombat_ = false;
      isDragging = false;
    } else {
      Vector3 local = transform().localPosition();
      // Items that cannot be used by moving are not placed again here; they only lose the raised z
      // and the look of a held item.
      transform().SetLocalPosition({local.x, local.y, 0});
      myItem->SetColor();
      if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
      SetPictureShown(true);
      isDragging = false;
    }
    co_return;
  }
  if (myItem->destroyed) co_return;

  Store* shop = engine::FindObjectOfType<Store>();
  if (shop && myItem->isOwned && !inPouch) {
    shop->HideSellText();
    // Selling is tried before placement. A sold item ends the drop here, so it never enters the
    // grid again.
    if (SoldToMerchantAt(*myItem, *shop)) {
      isDragging = false;
      isStoppingDrag = false;
      co_return;
    }
  }
  if (HasType(*myItem, Item2::ItemType::Key)) UnlockChestsAt(*myItem);
  // An item for sale must be affordable before it is placed.
  if (myItem->isForSale && run && shop && myItem->cost > run->goldAmount) {
    // Only a price above the hero's gold is refused; exactly enough passes. The item is moved out
    // before the placement rules could take it in.
    Refuse("gm35a", true);
    shop->CannotAfford();
    isDragging = false;
    MoveOut(transform().position());
    co_return;
  }
  // The placement rules decide and act here; afterwards inGrid tells whether the item ended up in
  // the backpack.
  IsAcceptablePlacement(*this, startPosition, transform().position(), true, 0);
  if (!inGrid) myItem->parentInventoryGrid = {};

  RemoveAllHighlights();
  isDragging = false;
  isStoppingDrag = false;
  SetupPositionAndParent();
  if (spriteRenderer) spriteRenderer->color = engine::Color::white();
  if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
  SetPictureShown(true);

  // A closed pouch picked up and put straight back, without moving, closes again.
  if (auto* pouch = GetComponent<ItemPouch>()) {
    const Vector3 at = transform().position();
    const bool samePlace = at.x == startPosition.x && at.y == startPosition.y;
    // The position alone is not enough, since an item can be carried away and brought back;
    // everMovedDuringThisDrag rules that out.
    if (samePlace && !everMovedDuringThisDrag && !pouchWasOpenAtStart && pouch->open &&
        !(run && run->inventoryPhase == Phase::locked)) {
      pouch->ClosePouch();
    }
  }

  // A short press opens the card once the drop is done.
  if (ContextMenuManager::main && touchDownTime < 0.3f && !(run && run->isItemAtlasOpen)) {
    // A press of 0.2 s opens the card and one of 0.4 s does not. An opening still waiting from an
    // earlier press is stopped, so only the latest one goes through.
    StopCoroutine(OpenCardRoutine);
    OpenCardRoutine = StartCoroutine(CroOpenCard());
    touchDownTime = 0;
  }
}

engine::Coroutine ItemMovement::StopDragInCombat() {
  GameManager* run = GameManager::main;
  GameFlowManager* flow = GameFlowManager::main;
  const int spacesNeeded = GetSpacesNeeded();
  Objects grids, items;
  TestAtPosition(transform().position(), grids, items, 1, false, true);
  bool acceptable = flow && flow->IsComplete();

  // The shape must lie wholly on squares: a four-cell item over only three of them is refused.
  if (int(grids.size()) != spacesNeeded) {
    Refuse("gm34", false);
    acceptable = false;
  }
  const Vector3 at = transform().position();
  // Less than 0.1 on both axes counts as put back and rejects the use. A combat cancel relies on
  // this.
  const bool barelyMoved = std::abs(at.x - startPosition.x) < 0.1f && std::abs(at.y - startPosition.y) < 0.1f;
  if (barelyMoved) acceptable = false;
  if (!barelyMoved && acceptable) {
    // Any skips the test, and Grid wants free squares or items that the item's own conditions
    // accept. With another type, one matching item underneath is enough.
    const Item2::ItemType needed = myItem->mustBePlacedOnItemTypeInCombat;
    std::vector<Item2*> under;
    for (engine::GameObject* o : items) {
      if (Item2* i = o->GetComponent<Item2>()) under.push_back(i);
    }
    if (needed != Item2::ItemType::Any && needed != Item2::ItemType::Grid) {
      acceptable = std::any_of(under.begin(), under.end(), [&](Item2* i) { return HasType(*i, needed); });
      if (!acceptable) RefuseSaying(Text("isCurseMBPO") + " " + Text(std::string(EnumName(needed))), false);
    } else if (needed == Item2::ItemType::Grid && !under.empty() &&
               !myItem->CheckForStatusEffect(ItemStatus::canBePlayedOverOtherItems)) {
      acceptable = SpecificConditionToUse::CanBePlayedOnSpaceWithTheseItems(
          myItem->gameObject().GetComponents<SpecificConditionToUse>(), under);
      if (!acceptable) Refuse("gm34", false);
    }
  }
  if (!barelyMoved && acceptable && myItem->moveArea != Item2::Area::board && run) {
    // Every covered square has to belong to the allowed area; a single square outside it rejects
    // the drop.
    for (engine::GameObject* square : grids) {
      if (!run->AreasForSpecialReorganizationIncludes(square->transform().localPosition(),
                                                      myItem->lastParentInventoryGrid.get())) {
        Refuse("gm34", false);
        acceptable = false;
      }
    }
  }
  Carving* carving = GetComponent<Carving>();
  if (carving) {
    // Placed for a moment, so that the summoning's price is read from the mana network it would join.
    GetGridObject();
    const bool wasInGrid = inGrid;
    // This is a copy, not a reference, because snapping to the grid replaces the list.
    // EndProvisionalPlacement puts the copy back.
    std::vector<engine::Vector2Int> cells = gridObject->GetGridPositions();
    inGrid = true;
    gridObject->SnapToGrid();
    if (ConnectionManager::main) ConnectionManager::main->FindManaNetworks();
    lockUse = true;
    const bool keepCells = int(grids.size()) == spacesNeeded && myItem->CheckForStatusEffect(ItemStatus::canBePlayedOverOtherItems);
    // Not awaited: it needs one end of frame and one fixed step, so it has finished before the six
    // waits below are over and before the real AddToGrid.
    StartCoroutine(EndProvisionalPlacement(wasInGrid, std::move(cells), keepCells));
  }

  co_await engine::NextFrame();
  co_await engine::NextFrame();
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();

  if (acceptable) {
    // A static list, so the pointer handed to CanBeUsedActive stays valid after this block.
    // Carvings are tested against their summoning costs, other items against their own; nothing
    // has been paid yet.
    static const std::vector<SpecificConditionToUse::ConditionTime> kOnDragEnd{SpecificConditionToUse::ConditionTime::onDragEnd};
    acceptable = carving ? myItem->CanBeUsedActive(true, carving->summoningCosts, false, false, &kOnDragEnd, false, true)
                         : myItem->CanBeUsedActive(true, myItem->costs, true, false, &kOnDragEnd, false, false);
  }
  if (run) run->ClearAreasForSpecialReorganization();
  if (!acceptable) {
    EndDrag();
    co_return;
  }

  if (SoundManager::main) SoundManager::main->PlaySFX("carvingPlay");
  // From here the item no longer follows the pointer, even though its use may still take many
  // frames.
  isStoppingDrag = isDragging = false;
  isPlayedCard = true;
  const Vector3 local = transform().localPosition();
  transform().SetLocalPosition({local.x, local.y, -0.05f});
  if (mousePreview) mousePreview->SetLocalPosition({0, 0, 0});
  if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(true);
  if (carving) carving->RemoveUI();
  // The real placement. The provisional cells are gone by now, unless the item was allowed to keep
  // them.
  AddToGrid(false);
  if (flow) flow->CheckConstants();
  if (run && spriteRenderer) {
    run->AddParticles(transform().position() + Vector3{0, 0, 1}, spriteRenderer.get(), run->carvingSummonParticles.get());
  }

  if (carving) {
    // A carving pays and triggers inside PlayCarving and does not go through UseItem, so this
    // branch has to restore the phase itself.
    PlayCarving(*carving);
    // The drop is over: the battle's usual phase returns, as after any other combat drop.
    if (run) {
      run->inSpecialReorg = false;
      run->inventoryPhase = Phase::locked;
    }
    co_return;
  }

  if (!flow) co_return;
  flow->CheckConstants();
  co_await flow->UseItem(myItem, false, false, Item2::PlayerAnimation::UseDefault, false, false);
  if (run) {
    run->inSpecialReorg = false;
    run->inventoryPhase = Phase::locked;
  }
  while (GameFlowManager::main && GameFlowManager::main->isCheckingEffects) co_await engine::NextFrame();
  // The use and the waits can destroy the item, so it is checked again before it is put back into
  // the grid.
  if (!myItem || myItem->destroyed) co_return;
  if (myItem->CheckForStatusEffect(ItemStatus::canBeMovedInCombat)) {
    co_await engine::WaitForFixedUpdate();
    co_await engine::WaitForFixedUpdate();
    AddToGrid(false);
  } else if (myItem->CheckForStatusEffect(ItemStatus::canBeMovedInCombatButReturnsToOriginalPosition)) {
    // The item leaves the grid while it still stands on the cells it holds, and only then goes
    // back to its start. It registers there after a fixed step, if it still exists.
    RemoveFromGrid();
    transform().SetPosition(startPosition);
    transform().SetEulerAngles(startRotation);
    co_await engine::WaitForFixedUpdate();
    if (myItem && !myItem->destroyed) AddToGrid(false);
  }
}

engine::Coroutine ItemMovement::EndProvisionalPlacement(bool wasInGrid, std::vector<engine::Vector2Int> cells, bool keepCells) {
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  GetGridObject();
  // The moment's cells leave the index before the remembered list returns; cleared afterwards
  // they would stay registered under an item that is no longer there.
  if (!keepCells) {
    gridObject->ClearGridPositions();
    // GetGridPositions hands out a reference, so this assignment replaces the grid object's own
    // list.
    gridObject->GetGridPositions() = std::move(cells);
  }
  inGrid = wasInGrid;
  // Released last, when the cells and inGrid are back to their earlier state, so a press cannot
  // use the item halfway through.
  lockUse = false;
}

void ItemMovement::PlayCarving(Carving& carving) {
  GameFlowManager* flow = GameFlowManager::main;
  if (flow) flow->AddCombatStat(GameFlowManager::CombatStat::Type::carvingsUsed, 1, myItem.get());
  // The only payment for a summoning, made before the triggers below so that their effects see
  // what the hero has left.
  Item2::DetractCosts(*myItem, carving.summoningCosts);
  if (Player* hero = Player::main) {
    if (hero->itemToInteractWith && spriteRenderer) hero->itemToInteractWith->sprite = spriteRenderer->sprite;
    if (hero->animator) hero->animator->Play("Player_UseItem");
  }
  // The order matters: early effects are worked out first, then the ordinary ones, then the late
  // ones.
  for (Trigger t : {Trigger::onSummonCarvingEarly, Trigger::onSummonCarving, Trigger::onSummonCarvingLate}) {
    if (flow) flow->ConsiderAllEffectsPublic(t, myItem.get(), {}, true, false);
  }
  Zodo* deck = Zodo::main;
  if (!deck) return;
  deck->ShowDamageValue();
  // The reverse hourglass turns once the hand is played out, and brings one more carving.
  if (deck->GetCarvingsInHandNotPlayed().empty() && Item2::GetItemStatusEffectBool(ItemStatus::reverseHourglass) &&
      Item2::UseAllItemsIndirectWithStatusEffect(ItemStatus::reverseHourglass, nullptr)) {
    // The conditions are tested in order, so the hourglass is spent only when no unplayed carving
    // is left in hand, and the draw follows only if it was really used.
    deck->DrawCarvingsFromUndrawn(1);
  }
}

void ItemMovement::EndDrag() {
  GameManager* run = GameManager::main;
  if (run) {
    ShowRotateButton(run->rotateButton, false);
    ShowRotateButton(run->rightRotateButton, false);
  }
  const bool carving = GetComponent<Carving>() != nullptr;
  if (!carving) {
    // The position and rotation return before AddToGrid, which would otherwise register the item
    // where it was dropped.
    transform().SetPosition(startPosition);
    transform().SetEulerAngles(startRotation);
    AddToGrid(false);
  }
  if (run) {
    if (run->inventoryPhase == Phase::inCombatMove) run->inventoryPhase = Phase::locked;
    run->inSpecialReorg = false;
  }
  if (mousePreviewRenderer) mousePreviewRenderer->SetEnabled(false);
  SetPictureShown(true);
  isPlayedCard = false;
  isDragging = false;
  if (myItem) myItem->SetColor();
  // A rejected carving is not put into the grid; it glides back instead, after the drag flags are
  // cleared.
  if (carving) StartCoroutine(MoveOverTime(12));
}

void ItemMovement::Rotate(float angle) {
  // Each item keeps its own cooldown: RotateAll asks every item in turn, and the held one may
  // come anywhere in the list.
  if (rotateCD < 0.2f) return;
  // The cooldown restarts even when the item then refuses to turn, so a held key asks at most once
  // per 0.2 s.
  rotateCD = 0;
  if (inGrid) {
    // An item in the grid keeps its rotation, since its cells are registered for the way it lies;
    // only its card closes.
    RemoveCard();
    return;
  }
  GameManager* run = GameManager::main;
  const ContextMenuManager* menu = ContextMenuManager::main;
  const bool menuOpen = menu && menu->currentState == ContextMenuManager::State::menuOpen;
  const bool menuOnOther = menuOpen && menu->selectedItem.get() != myItem.get();
  // Another item being reorganised, held or shown in the open menu has the rotation to itself, so
  // this one must not turn along with it.
  if (run && ((run->reorgnizeItem && run->reorgnizeItem.get() != &gameObject()) ||
              (run->draggingItem && run->draggingItem.get() != &gameObject()) || menuOnOther)) {
    RemoveCard();
    return;
  }
  const bool held = run && run->draggingItem.get() == &gameObject();
  if ((menuOpen || held) && myItem && !myItem->CheckForStatusEffect(ItemStatus::cannotBeRotated)) {
    transform().Rotate(angle);
    // Update picks this up in its next step and judges the fit again, although the item has not
    // changed its place.
    wasRotated = true;
  }
  RemoveCard();
}
