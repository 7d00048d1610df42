// BootHelper: destroys its listed objects.
#include "frontend/boot_helper.h"

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"

void BootHelper::KillBootSceneGOs() {
  for (const auto& object : objectsToKill) {
    // An object that is already gone is skipped.
    if (object) engine::Destroy(object.get());
  }
}
