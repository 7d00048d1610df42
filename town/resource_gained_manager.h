#pragma once
// ResourceGainedManager: in the dungeon scene of a story run, the panels of what the town's
// structures yield as the hero leaves a floor: one panel per resource that yields anything.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "town/overworld_resource_manager.h"

class ResourceGainedManager : public engine::Cloneable<ResourceGainedManager> {
 public:
  static inline ResourceGainedManager* main = nullptr;

  engine::Ref<engine::GameObject> resourceGainedPanelPrefab;
  engine::Ref<engine::Transform> resourceGainedPanelParent;

  /// One panel per yield entry of the store whose amount is not 0 (story mode only).
  void ShowResourcePanels();
  /// One panel of a single named amount ("Gold").
  void ShowResourcePanel(Overworld_ResourceManager::ResourceType type, int amount, float speed);

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }

 private:
  class ResourceGainedPanel* NewPanel();
};
