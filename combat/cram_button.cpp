/*
 * Sells presses for action points during the player's turn and shows the current price. A click
 * goes through Press, which checks control style, phase and AP, then pays, raises the price and
 * refreshes the display. Hovering is separate: enter and exit set a flag, and Update keeps the
 * wiggle going from it.
 */
#include "combat/cram_button.h"

#include <string>

#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/digital_cursor.h"
#include "heroes/vaduzur.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/transform.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

namespace {

using Phase = GameFlowManager::BattlePhase;

bool PointerStyle() {
  return DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor;
}

}  // namespace

void CramButton::Start() {
  gameFlowManager = GameFlowManager::main;
  if (!vaduzur) vaduzur = engine::FindObjectOfType<Vaduzur>();
  if (energyTransform) {
    energyTransform->SetLocalEulerAngles(engine::Vector3::zero());
    // Searches inactive children too, since UpdateCost switches the price object off at 0.
    if (!energyNumberText) energyNumberText = energyTransform->gameObject().GetComponentInChildren<engine::TextLabel>(true);
  }
}

void CramButton::UpdateCost() {
  if (energyTransform) energyTransform->gameObject().SetActive(currentEnergyCost != 0);
  if (energyNumberText && currentEnergyCost != 0) energyNumberText->SetText(std::to_string(currentEnergyCost));
}

void CramButton::Press() {
  if (!PointerStyle() || !gameFlowManager) return;
  switch (gameFlowManager->battlePhase) {
    case Phase::playerAction:
    case Phase::enemyTurn: return;
    case Phase::outOfBattle:
    case Phase::petTurn: UpdateCost(); return;
    case Phase::playerTurn: break;
  }
  Player* hero = Player::main;
  // The old price is paid before it rises. With 3 AP, presses cost 0, 1 and 2 and leave 3, 2 and
  // 0; the fourth would cost 3 and brings the pop-up, leaving the price as it is.
  if (hero && hero->AP >= currentEnergyCost) {
    hero->ChangeAP(-currentEnergyCost);
    ++currentEnergyCost;
    UpdateCost();
  } else if (GameManager::main) {
    GameManager::main->CreatePopUp(combat::GetTextByKey("gm15"));
  }
}

void CramButton::ResetAllCramButtonCosts() {
  for (CramButton* button : engine::FindObjectsOfType<CramButton>()) {
    button->currentEnergyCost = 0;
    button->UpdateCost();
  }
}

void CramButton::OnPointerClick(engine::PointerEventData&) { Press(); }

void CramButton::OnPointerEnter(engine::PointerEventData&) { pointerResting_ = true; }

void CramButton::OnPointerExit(engine::PointerEventData&) {
  // Cleared before the style check, so the flag can't stay set when the control style changed
  // while the pointer was resting.
  pointerResting_ = false;
  if (!PointerStyle()) return;
  if (vaduzur) vaduzur->EndCramHighlights();
  if (animator) animator->Play("cramStatic");
}

void CramButton::Update() {
  // Keeps wiggling while the pointer rests, without restarting the wiggle every frame.
  if (pointerResting_ && PointerStyle() && animator && !animator->GetCurrentAnimatorStateInfo(0).IsName("cramWiggle")) {
    animator->Play("cramWiggle");
  }
}
