// Carving: a carving's visibility, its place below its hand slot and its delayed joining.
#include "heroes/carving.h"

#include "backpack/item_movement.h"
#include "heroes/ui_carving_spacer.h"
#include "heroes/zodo.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

namespace {

/// Where carvings out of the hand wait, far off the board.
constexpr engine::Vector3 kHidden{999, 999, 999};
/// Where a carving is parked between a jump and its first frame on show.
constexpr engine::Vector3 kParked{-999, -999, 0};
/// A drawn carving hangs this far below its slot.
constexpr float kBelowSlot = 1.5f;
// Replaces the slot's own z: a slot at x 2, y -3.4 puts its carving at (2, -4.9, -4).
constexpr float kHandZ = -4;

}  // namespace

void Carving::Start() {
  vuzi = engine::FindObjectOfType<Zodo>();
  itemMovement = GetComponent<ItemMovement>();
  item_ = GetComponent<Item2>();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (engine::GameObject* inventory = engine::GameObject::FindWithTag("Inventory")) inventoryTransform = &inventory->transform();
}

// Looks up its components itself, so it also works before Start has run. If the movement, its
// preview or the renderer is missing, nothing is changed.
void Carving::ResetFirstFrames() {
  if (!itemMovement) itemMovement = GetComponent<ItemMovement>();
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (!itemMovement || !itemMovement->mousePreview || !spriteRenderer) return;
  spriteRenderer->SetEnabled(true);
  firstFrames = 0.1f;
  // Stopped before the flags are cleared, so a movement still running cannot go on under the fresh
  // state.
  itemMovement->StopAllCoroutines();
  itemMovement->inGrid = false;
  itemMovement->isAnimating = false;
  itemMovement->isTransiting = false;
  itemMovement->isPlayedCard = false;
  itemMovement->mousePreview->gameObject().SetActive(false);
  transform().SetLocalScale({1, 1, 1});
}

void Carving::MoveToCardViewer() {
  transform().SetPosition(kParked);
  ResetFirstFrames();
  // While this is set, Update does not hide an undrawn carving and LateUpdate does not pull it to
  // a slot.
  moveToCardViewer = true;
  if (item_) item_->SetColor();
}

void Carving::EndMoveToCardViewer() {
  ResetFirstFrames();
  transform().SetPosition(kParked);
  // From here Update judges the carving by the deck again: if it is not drawn, it goes to kHidden
  // on the next update.
  moveToCardViewer = false;
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (spriteRenderer) {
    spriteRenderer->sortingOrder = 0;
    spriteRenderer->maskInteraction = engine::SpriteMaskInteraction::None;
  }
}

// Only a hand spacer is told to remove itself; a pile view tile is merely forgotten. Clearing the
// reference makes repeated calls harmless, as Update calls this on each pass while the item is
// destroyed and OnDestroy calls it once more.
void Carving::RemoveUI() {
  if (myUIlocation) {
    if (auto* spacer = myUIlocation->gameObject().GetComponent<UICarvingSpacer>()) spacer->Remove();
  }
  myUIlocation = {};
}

void Carving::AddToDeckAfterDelay() {
  // Keeps a single wait alive: calls at 0 s and 0.3 s add the carving once, at about 0.8 s.
  if (addCardToDeckCoroutine) StopCoroutine(addCardToDeckCoroutine);
  addCardToDeckCoroutine = StartCoroutine(AddToDeck());
}

engine::Coroutine Carving::AddToDeck() {
  co_await engine::WaitForSeconds(0.5f);
  if (vuzi) vuzi->AddNewCarvingToUndrawn(gameObject());
  addCardToDeckCoroutine = {};
}

void Carving::Update() {
  // Carvings exist only in runs of the deck hero.
  if (!vuzi) {
    engine::Destroy(&gameObject());
    return;
  }
  if (!item_ || !itemMovement || !spriteRenderer) return;
  if (!vuzi->IsDrawn(gameObject()) && !moveToCardViewer) {
    spriteRenderer->transform().SetPosition(kHidden);
    // While setMyColor is true the carving stays active, though off the board, and the rest of
    // Update still runs. Otherwise it is switched off here and gets no further updates until
    // something activates it.
    if (!item_->setMyColor) {
      itemMovement->StopAllMovements();
      gameObject().SetActive(false);
      return;
    }
  }
  if (item_->destroyed) RemoveUI();
  const engine::SpriteRenderer* preview = itemMovement->mousePreviewRenderer.get();
  // The turn is changed only while neither the carving nor its preview can be seen, so no jump in
  // rotation shows.
  if (preview && !spriteRenderer->isVisible() && !preview->isVisible() && !itemMovement->inGrid) {
    transform().SetEulerAngles(itemMovement->isDragging ? itemMovement->startRotation : engine::Vector3{});
  }
}

void Carving::LateUpdate() {
  if (firstFrames > 0 || moveToCardViewer) {
    // Runs down in the pile view too, and may fall below zero; ResetFirstFrames sets it back to
    // 0.1, about five frames at 0.02 s each.
    firstFrames -= engine::Time::deltaTime();
    return;
  }
  if (!itemMovement || itemMovement->isDragging || itemMovement->isPlayedCard || !myUIlocation) return;
  const engine::Vector3 slot = myUIlocation->position();
  transform().SetPosition({slot.x, slot.y - kBelowSlot, kHandZ});
}
