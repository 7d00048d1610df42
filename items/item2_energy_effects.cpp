// Energy effects: a component of the energy circuit changes, steers or turns the energy balls
// it reaches, in one step without waits.
#include <cmath>

#include "backpack/grid_object.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "heroes/energy_ball.h"
#include "heroes/ve8_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/numbers.h"
#include "platform/core/templates.h"

namespace {

using Energy = Item2::EnergyEffect;
using engine::Vector2;
using engine::Vector3;

// Works component by component, not as a dot product, so a zero in b removes that axis: {2, 3}
// with {0, -1} gives {0, -3}.
Vector2 Scaled(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// An empty result is normal and means the effect touches nothing. The balls come back as handles,
// which ApplyEnergyEffect tests again before it uses each one.
std::vector<engine::Ref<EnergyBall>> ChooseBalls(const Energy& energyEffect, Item2& owner) {
  std::vector<engine::Ref<EnergyBall>> balls;
  switch (energyEffect.energiesToEffect) {
    case Energy::EnergiesToEffect::trigger: {
      EnergyBall* current = EnergyBall::GetCurrentEnergyBall();
      if (!current) break;
      // Cells are compared rather than positions, so a ball anywhere within the owner's cell
      // counts as being on it.
      const bool onOwner = GridObject::WorldToCell(current->transform().position()) ==
                           GridObject::WorldToCell(owner.transform().position());
      if (onOwner || energyEffect.worksWithForeignCurrentEnergyBall) balls.emplace_back(current);
      break;
    }
    case Energy::EnergiesToEffect::newEnergy: {
      VE8Manager* circuit = VE8Manager::instance;
      if (!circuit || !circuit->ve8energyFlowPrefabBackup) break;
      const Vector3 at = owner.transform().position();
      engine::GameObject* made = engine::Instantiate(*circuit->ve8energyFlowPrefabBackup, {at.x, at.y, at.z - 0.01f}, 0,
                                                     owner.transform().parent());
      if (EnergyBall* ball = made->GetComponent<EnergyBall>()) {
        // ChangeEnergy mostly adds to the present value, so a new ball must start from 0: with the
        // standard value and num2 = 3 it ends at 3.
        ball->energyValue = 0;
        balls.emplace_back(ball);
      }
      break;
    }
    case Energy::EnergiesToEffect::allEnergies:
      // The list is copied because ChangeEnergy may destroy a ball while the caller is still going
      // through the result.
      balls.assign(EnergyBall::energyBalls.begin(), EnergyBall::energyBalls.end());
      break;
    case Energy::EnergiesToEffect::none:
    case Energy::EnergiesToEffect::storedEnergy: break;
  }
  return balls;
}

// The currentAP case replaces the ball's energy, while the other cases add to it. The standard and
// charge amounts go through RoundToInt; the AP and trigger amounts are rounded up.
void ChangeEnergy(const Energy& energyEffect, Item2& owner, EnergyBall& ball) {
  switch (energyEffect.value) {
    case Energy::Value::standard: ball.energyValue += engine::Numbers::RoundToInt(energyEffect.num2); break;
    case Energy::Value::currentItem2Charges:
      ball.energyValue += engine::Numbers::RoundToInt(energyEffect.num2 * float(owner.currentCharges));
      // The charges are spent on the first ball handled, so a later ball of the same effect adds
      // num2 * 0.
      owner.currentCharges = 0;
      break;
    case Energy::Value::currentAP:
      if (!Player::main) break;
      // A dry run of the circuit starts from the AP of a fresh turn.
      if (VE8Manager::instance && VE8Manager::instance->isTesting) {
        Player::main->AP = 0;
        Player::main->SetAPForNewTurn();
      }
      // With num2 = 0.5 and 3 AP the product 1.5 rounds up to 2, whatever energy the ball had
      // before.
      ball.energyValue = int(std::ceil(energyEffect.num2 * float(Player::main->AP)));
      break;
    case Energy::Value::triggerEnergyValue:
      if (const EnergyBall* current = EnergyBall::GetCurrentEnergyBall()) {
        // The current ball may be the very ball being changed: with num2 = 1 and energy 4 it ends
        // at 8. Rounding up also holds for losses: num2 = -0.5 and energy 5 give -2, which leaves
        // 3.
        ball.energyValue += int(std::ceil(energyEffect.num2 * float(current->energyValue)));
      }
      break;
  }
  // Exactly 0 keeps the ball; only a value below 0 ends it.
  if (ball.energyValue < 0) ball.DestroyEnergy();
}

Vector2 SlideStep(const Energy& energyEffect, Item2& owner, const EnergyBall& ball, Vector2 v) {
  switch (energyEffect.specialMovementType) {
    case Energy::MovementType::global: return v;
    case Energy::MovementType::localToThisRotation: return owner.transform().TransformDirection({v.x, v.y, 0});
    // The entrance direction acts as a mask and a sign: v = {1, 1} with a ball moving {0, -1}
    // gives {0, -1}.
    case Energy::MovementType::localToEntranceDirection: return Scaled(v, EnergyBall::publicCurrentDirection);
    case Energy::MovementType::relative: {
      const Vector2 toOwner = Vector2(owner.transform().position()) - Vector2(ball.transform().position());
      // At almost no distance there is no direction to normalize. The zero step returned here is
      // dropped by the caller.
      if (toOwner.magnitude() < 1e-5f) return {0, 0};
      const Vector2 unit = toOwner.normalized();
      // Rounding snaps the direction to whole cells. With the owner 3 right and 1 up, the unit
      // vector is about {0.95, 0.32} and becomes {1, 0}; a true diagonal, {0.71, 0.71}, becomes
      // {1, 1}.
      return Scaled(v, {engine::Numbers::RoundHalfEven(unit.x), engine::Numbers::RoundHalfEven(unit.y)});
    }
  }
  return v;
}

/// The angle a ball facing up turns to when it came in by that side.
float EntranceAngle(Vector2 direction) {
  if (direction == Vector2{-1, 0}) return 90;
  if (direction == Vector2{1, 0}) return 270;
  if (direction == Vector2{0, 1}) return 0;
  if (direction == Vector2{0, -1}) return 180;
  // A direction off the four axes, {0, 0} for example, is treated like an upward one.
  return 0;
}

// Rotations are set, not added to the ball's present one, so repeating the same turn changes
// nothing. An owner at 90 with a rotationAmount of 180 turns the ball to 270.
void Turn(const Energy& energyEffect, Item2& owner, EnergyBall& ball) {
  switch (energyEffect.movementType) {
    case Energy::MovementType::global: ball.transform().SetRotationZ(energyEffect.rotationAmount); break;
    case Energy::MovementType::localToThisRotation:
      ball.transform().SetRotationZ(owner.transform().rotationZ() + energyEffect.rotationAmount);
      break;
    case Energy::MovementType::localToEntranceDirection:
      ball.transform().SetRotationZ(EntranceAngle(EnergyBall::publicCurrentDirection) + energyEffect.rotationAmount);
      break;
    case Energy::MovementType::relative: break;
  }
}

}  // namespace

// Each ball has its energy changed first, then its steps added, then its rotation set. The shared
// pointer is taken by value, so the record lives as long as the coroutine does.
engine::Coroutine Item2::ApplyEnergyEffect(std::shared_ptr<EnergyEffect> energyEffect) {
  if (energyEffect) {
    const EnergyEffect& effect = *energyEffect;
    for (const engine::Ref<EnergyBall>& ball : ChooseBalls(effect, *this)) {
      if (!ball) continue;
      if (effect.effect == EnergyEffect::Effect::changeEnergy) ChangeEnergy(effect, *this, *ball);
      if (effect.specialMovementToApply == EnergyEffect::SpecialMovementToApply::slide) {
        for (Vector2 v : effect.specialMovementAmount) {
          // A pull toward the owner gives the ball on it no step: it goes on its way rather than
          // standing on the owner and using it again.
          const Vector2 step = SlideStep(effect, *this, *ball, v);
          // The squared limit 1e-10 is a length of 1e-5, the same distance below which SlideStep
          // sees no direction.
          if (step.sqrMagnitude() > 1e-10f) ball->AddSpecialMovement(step, *this);
        }
      }
      if (effect.applyRotation) Turn(effect, *this, *ball);
    }
  }
  // Reached on a null effect and on an empty choice of balls too, so the wait for this routine
  // ends even when nothing was changed.
  if (GameFlowManager::main) GameFlowManager::main->isWaitingForItemRoutine = false;
  co_return;
}
