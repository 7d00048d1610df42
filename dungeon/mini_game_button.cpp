/*
 * Turns a click into a call on the game found among the button's parents, looked up anew at each
 * press. An action that does not fit that game does nothing.
 */
#include "dungeon/mini_game_button.h"

#include "dungeon/lady_luck_master.h"
#include "dungeon/match2_card_master.h"
#include "dungeon/plinko_master.h"
#include "dungeon/wheel_master.h"

void MiniGameButton::OnPointerClick(engine::PointerEventData&) { Press(); }

void MiniGameButton::Press() const {
  auto* wheel = GetComponentInParent<WheelMaster>();
  auto* dice = GetComponentInParent<LadyLuckMaster>();
  auto* plinko = GetComponentInParent<PlinkoMaster>();
  switch (action) {
    case Action::Spin:
      if (wheel) wheel->Spin();
      break;
    case Action::Roll:
      if (dice) dice->RollDice();
      break;
    case Action::Drop:
      if (plinko) plinko->BeginDrop();
      break;
    case Action::Leave:
      // Leaving is common to all four games, so each kind is tried and those not found are
      // skipped.
      if (wheel) wheel->EndEvent();
      if (dice) dice->EndEvent();
      if (plinko) plinko->EndEvent();
      if (auto* cards = GetComponentInParent<Match2CardMaster>()) cards->EndEvent();
      break;
  }
}
