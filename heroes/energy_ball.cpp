#include "heroes/energy_ball.h"

#include <algorithm>

#include "platform/core/object_registry.h"

std::vector<EnergyBall*> EnergyBall::energyBalls;
bool EnergyBall::startedByEnergyBall = false;

void EnergyBall::OnEnable() {
  if (std::find(energyBalls.begin(), energyBalls.end(), this) == energyBalls.end()) energyBalls.push_back(this);
}

void EnergyBall::OnDisable() { std::erase(energyBalls, this); }

EnergyBall* EnergyBall::GetCurrentEnergyBall() { return energyBalls.empty() ? nullptr : energyBalls.back(); }

void EnergyBall::EndAllEnergyBalls() {
  for (EnergyBall* ball : std::vector<EnergyBall*>(energyBalls)) engine::Destroy(&ball->gameObject());
}
