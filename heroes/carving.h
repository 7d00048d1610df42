#pragma once
// Carving: the component of a carving item, the card-like item of the carving-deck hero. It knows
// its deck, its slot in the hand strip and the price of playing it, and keeps itself out of sight
// while it is not in the hand: a drawn carving hangs below its slot and follows it.
#include <memory>
#include <vector>

#include "items/item2.h"
#include "items/record_copy.h"
#include "platform/core/component.h"

namespace engine {
class CanvasGroup;
class SpriteRenderer;
}  // namespace engine
class ItemMovement;
class Zodo;

class Carving : public engine::Cloneable<Carving> {
 public:
  enum class Status : int { drawnInCombat, drawnOutofCombat };

  /// Authored; the deck does not read it.
  Status status = Status::drawnInCombat;
  /// Its slot: a hand-strip spacer while in the hand, a tile while shown in a pile view.
  engine::Ref<engine::Transform> myUIlocation;
  engine::Ref<ItemMovement> itemMovement;
  /// Authored; the deck does not read it.
  bool isSummoned = false;
  engine::Ref<engine::Transform> inventoryTransform;
  /// Seconds during which the carving does not follow its slot.
  float firstFrames = 0.1f;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<Zodo> vuzi;
  /// Authored; the deck does not read it.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  /// The prices paid to play it.
  Item2::CostList summoningCosts;
  /// A pending delayed addition to the deck.
  engine::CoroutineHandle addCardToDeckCoroutine;
  /// True while the carving is shown in a pile view.
  bool moveToCardViewer = false;

  [[nodiscard]] Item2* item() const { return item_.get(); }
  void SetItem(Item2* item) { item_ = item; }

  /// Makes the carving ready to be shown again after a jump: visible, at scale 1, out of every
  /// movement and drag state.
  void ResetFirstFrames();
  /// Shown in a pile view: parked off screen, reset and recoloured.
  void MoveToCardViewer();
  void EndMoveToCardViewer();
  /// Its hand slot shrinks away and is forgotten.
  void RemoveUI();
  /// Joins the deck's draw pile after 0.5 s; a second call restarts the wait.
  void AddToDeckAfterDelay();

  /// A copy owns its prices.
  [[nodiscard]] std::unique_ptr<engine::Component> Clone() const override {
    auto copy = Cloneable::Clone();
    auto& carving = static_cast<Carving&>(*copy);
    carving.summoningCosts = RecordCopy::CopyAll(carving.summoningCosts);
    carving.addCardToDeckCoroutine = {};
    return copy;
  }

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override { RemoveUI(); }

 private:
  engine::Coroutine AddToDeck();
  engine::Ref<Item2> item_;
};
