#pragma once
// ResourceComponent: the shell's access to templates shipped with the game, by path.
#include <string>

#include "publisher/component_base.h"

namespace engine {
class GameObject;
}

class ResourceComponent : public engine::Cloneable<ResourceComponent, ComponentBase> {
 public:
  /// The scene-object template at `assetName`, or none when the game ships none there.
  [[nodiscard]] engine::GameObject* LoadAsset(const std::string& assetName) const;
  /// Templates stay with the engine for its life, so there is nothing to release.
  void UnloadAsset(const engine::GameObject*) const {}
};
