#include "frontend/options.h"

#include "core/singleton.h"
#include "platform/core/object_registry.h"
#include "run/game_manager.h"

void Options::EndEvent() {
  if (ended_) return;
  ended_ = true;
  if (Singleton::Instance) Singleton::Instance->showingOptions = false;
  if (GameManager* run = GameManager::main) {
    run->SetAllItemColliders(true);
    run->viewingEvent = false;
  }
  engine::Destroy(&gameObject());
}
