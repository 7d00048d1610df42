/*
 * Registers with GameEntry before OnAwake, so overrides run already registered.
 */
#include "publisher/component_base.h"

#include "publisher/game_entry.h"

void ComponentBase::Awake() {
  GameEntry::RegisterComponent(this);
  OnAwake();
}
