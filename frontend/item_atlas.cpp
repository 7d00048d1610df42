#include "frontend/item_atlas.h"

#include "platform/core/object_registry.h"
#include "run/game_manager.h"

void ItemAtlas::EndEvent() {
  if (ended_) return;
  ended_ = true;
  if (GameManager* run = GameManager::main) {
    run->isItemAtlasOpen = false;
    run->viewingEvent = false;
  }
  engine::Destroy(&gameObject());
}
