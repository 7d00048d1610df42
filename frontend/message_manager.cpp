// MessageManager: the town's pop-ups, and the clearing of stray structures.
#include "frontend/message_manager.h"

#include "core/pop_up_manager.h"
#include "core/singleton.h"
#include "frontend/floating_pop_up.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "town/overworld_structure.h"

// Destroys stray town structures once as the scene starts, unless testing mode is on, and raises
// floating texts on request. Texts use this object's own prefab when it has one and otherwise go
// to PopUpManager::main.
void MessageManager::Start() {
  if (Singleton::Instance && Singleton::Instance->isTestingMode) return;
  // Only structures placed under the town's building holder belong to the loaded town.
  for (Overworld_Structure* structure : engine::FindObjectsOfType<Overworld_Structure>()) {
    const engine::Transform* parent = structure->transform().parent();
    // A structure at the scene's root has no parent, so that test must come before the tag is
    // read.
    if (!parent || parent->gameObject().tag != "Buildings") engine::Destroy(&structure->gameObject());
  }
}

void MessageManager::CreatePopUp(std::string_view text) {
  if (!popUpPrefab) {
    if (PopUpManager::main) PopUpManager::main->CreatePopUp(text);
    return;
  }
  const engine::Vector2 at = floating_pop_up::CursorOnCanvas();
  CreatePopUp(text, at.x, at.y, 1);
}

void MessageManager::CreatePopUp(std::string_view text, float localPoint_x, float localPoint_y, float speed) {
  if (popUpPrefab) {
    floating_pop_up::Create(*popUpPrefab, text, localPoint_x, localPoint_y, speed);
  } else if (PopUpManager::main) {
    // This route takes the text alone: the point and speed given by the caller are dropped.
    PopUpManager::main->CreatePopUp(text);
  }
}
