#include "heroes/energy_ball.h"

#include <algorithm>
#include <string>

#include "combat/game_flow_manager.h"
#include "heroes/energy_emitter.h"
#include "heroes/ve8_manager.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "presentation/sound_manager.h"

std::vector<EnergyBall*> EnergyBall::energyBalls;
bool EnergyBall::startedByEnergyBall = false;

void EnergyBall::SortNewestFirst() {
  std::stable_sort(energyBalls.begin(), energyBalls.end(),
                   [](const EnergyBall* a, const EnergyBall* b) { return a->energyBallNum < b->energyBallNum; });
  std::reverse(energyBalls.begin(), energyBalls.end());
}

void EnergyBall::OnEnable() {
  // The first ball of a firing starts from cold emitters.
  if (energyBalls.empty()) ResetAllHeat();
  if (std::find(energyBalls.begin(), energyBalls.end(), this) == energyBalls.end()) energyBalls.push_back(this);
  if (VE8Manager::instance) energyBallNum = VE8Manager::instance->energyBallNum++;
  SortNewestFirst();
}

void EnergyBall::OnDisable() {
  std::erase(energyBalls, this);
  SortNewestFirst();
  if (energyBalls.empty() && VE8Manager::instance) VE8Manager::instance->energyBallNum = 0;
}

EnergyBall* EnergyBall::GetCurrentEnergyBall() {
  for (auto ball = energyBalls.rbegin(); ball != energyBalls.rend(); ++ball) {
    if (*ball && (*ball)->gameObject().activeInHierarchy() && !(*ball)->isDestroying) return *ball;
  }
  return nullptr;
}

void EnergyBall::DestroyEnergy() {
  if (isDestroying) return;
  isDestroying = true;
  StartCoroutine(Dissipate());
}

engine::Coroutine EnergyBall::Dissipate() {
  if (SoundManager::main) SoundManager::main->PlaySFX("elecDissipate");
  co_await engine::WaitForSeconds(0.5f);
  // Effects the ball set off still read it until they have resolved.
  while (GameFlowManager::main && GameFlowManager::main->isCheckingEffects) co_await engine::NextFrame();
  engine::Destroy(&gameObject());
}

void EnergyBall::AddSpecialMovement(engine::Vector2 movement, Item2& item) {
  const engine::Vector2 at = transform().position();
  if (itemEffectingMovements && !specialMovementsToPerform.empty()) {
    const float current = (engine::Vector2(itemEffectingMovements->transform().position()) - at).magnitude();
    const float asking = (engine::Vector2(item.transform().position()) - at).magnitude();
    if (asking >= current) return;
  }
  itemEffectingMovements = &item;
  specialMovementsToPerform.assign(1, movement);
  engine::Debug::Log("方向 (" + std::to_string(movement.x) + ", " + std::to_string(movement.y) + ")");
}

void EnergyBall::ClearSpecialMovement() {
  specialMovementsToPerform.clear();
  itemEffectingMovements = {};
}

void EnergyBall::ResetAllHeat() {
  for (Item2* item : Item2::GetAllItemsInGrid()) {
    if (EnergyEmitter* emitter = item->GetComponent<EnergyEmitter>()) emitter->ResetHeat();
  }
}

void EnergyBall::EndAllEnergyBalls() {
  while (!energyBalls.empty()) {
    EnergyBall* first = energyBalls.front();
    energyBalls.erase(energyBalls.begin());
    if (first) first->DestroyEnergy();
  }
}
