#pragma once
// BootHelper: removes the start-up scene's objects once they have done their work.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class GameObject;
}

class BootHelper : public engine::Cloneable<BootHelper> {
 public:
  std::vector<engine::Ref<engine::GameObject>> objectsToKill;

  void KillBootSceneGOs();
};
