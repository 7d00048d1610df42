#pragma once
// Building_Exists_Handler: authored content that reacts to what the town has built. Once the town
// has loaded, each event whose building kind stands (or, as it asks, does not) is fired; a
// structure on its way out no longer counts.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/ui_event.h"

class Building_Exists_Handler : public engine::Cloneable<Building_Exists_Handler> {
 public:
  struct BuildingEvent {
    engine::Ref<engine::GameObject> building;
    bool buildingExists = false;
    engine::UiEvent<> eventToPerform;
  };

  std::vector<BuildingEvent> events;

  void CheckEvents();

 protected:
  void Start() override { StartCoroutine(CheckOnceTheTownHasLoaded()); }

 private:
  engine::Coroutine CheckOnceTheTownHasLoaded();
};
