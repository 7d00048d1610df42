/*
 * Without a manager or a level-up in progress this returns false silently; otherwise it tells the
 * player and returns true.
 */
#include "run/level_up_refusal.h"

#include "backpack/level_up_manager.h"
#include "combat/combat_calls.h"
#include "run/game_manager.h"

bool RefuseWhileLevelingUp(GameManager& run) {
  if (!LevelUpManager::main || !LevelUpManager::main->levelingUp) return false;
  run.CreatePopUp(combat::GetTextByKey("gm42b"));
  combat::PlaySound("cantMoveHere");
  return true;
}
