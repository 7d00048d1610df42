/*
 * Compares its own holiday with the manager's once, retrying each frame until a manager instance
 * exists.
 */
#include "presentation/event_dependent.h"

#include "platform/core/game_object.h"

void EventDependent::Decide() {
  if (setup || !EventManager::instance) return;
  setup = true;
  if (EventManager::instance->eventType != eventType) gameObject().SetActive(false);
}
