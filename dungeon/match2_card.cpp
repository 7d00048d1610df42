/*
 * Forwards a click to the Match2CardMaster above, which decides whether the card turns and then
 * calls FlipMe. FlipMe only plays the animation and toggles the flag; the item appears or vanishes
 * later, when the animation raises its event and OnAnimationEvent handles it.
 */
#include "dungeon/match2_card.h"

#include "dungeon/match2_card_master.h"
#include "platform/core/game_object.h"
#include "run/game_manager.h"

void Match2Card::Start() {
  animator = GetComponent<engine::Animator>();
  gameManager = GameManager::main;
  match2CardMaster = GetComponentInParent<Match2CardMaster>();
}

void Match2Card::Update() {
  // Put back every frame, so a move made elsewhere does not last.
  if (item) item->transform().SetLocalPosition(kItemPlace);
}

void Match2Card::OnPointerClick(engine::PointerEventData&) { OnFlip(); }

void Match2Card::OnFlip() {
  if (match2CardMaster) match2CardMaster->Flip(*this);
}

void Match2Card::FlipMe() {
  if (animator) animator->Play(flipped ? "Match2CardFlipDown" : "Match2CardFlipUp", 0, 0);
  flipped = !flipped;
}

void Match2Card::ShowItem() {
  if (!item) return;
  item->transform().SetLocalPosition(kItemPlace);
  item->SetActive(true);
}

void Match2Card::HideItem() {
  if (!item) return;
  item->transform().SetLocalPosition(kItemPlace);
  item->SetActive(false);
}

void Match2Card::OnAnimationEvent(const engine::AnimationEventInfo& event) {
  if (event.functionName == "ShowItem") {
    ShowItem();
  } else if (event.functionName == "HideItem") {
    HideItem();
  }
}
