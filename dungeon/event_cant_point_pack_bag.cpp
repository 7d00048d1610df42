/*
 * Sets a shared flag on the game manager at Start and clears it at OnDestroy, without counting
 * instances.
 */
#include "dungeon/event_cant_point_pack_bag.h"

#include "run/game_manager.h"

void EventCantPointPackBag::Start() {
  if (GameManager::main) GameManager::main->isEventCantPoint = true;
}

void EventCantPointPackBag::OnDestroy() {
  if (GameManager::main) GameManager::main->isEventCantPoint = false;
}
