#pragma once
// MetaProgressHandler: adapts a scene to the player's progress as it starts: authored reactions
// run when their progress condition holds, markers are added, and a moment later reactions run
// for town structures built (or not built).
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "saves/meta_progress_save_manager.h"

namespace engine {
class GameObject;
}

class MetaProgressHandler : public engine::Cloneable<MetaProgressHandler> {
 public:
  struct MetaProgressEvent {
    MetaProgressSaveManager::MetaProgressCondition condition;
    std::function<void()> eventToPerform;
  };
  struct BuildingEvent {
    /// A town structure template: its kind is counted.
    engine::Ref<engine::GameObject> building;
    bool buildingBuilt = true;
    std::function<void()> eventToPerform;
  };

  std::vector<MetaProgressSaveManager::Marker> markersToAdd;
  std::vector<MetaProgressEvent> events;
  std::vector<BuildingEvent> buildingEvents;

 protected:
  void Start() override;

 private:
  engine::Coroutine CheckBuildings();
};
