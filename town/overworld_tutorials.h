#pragma once
// OverworldTutorials: the hint panels and pointer arrows of the town's first steps (pull down
// the old shop, build the store, talk to Reza).
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class Overworld_Manager;

class OverworldTutorials : public engine::Cloneable<OverworldTutorials> {
 public:
  engine::Ref<engine::GameObject> destroyStoreTutorial, destroyStoreTip, tellReza1Tutorial, tellReza2Tutorial,
      buildStoreTutorial, arrowReza, arrowStore;
  engine::Ref<Overworld_Manager> overworldManager;

  void OpenTip();
  void ShowDestroyStoreTutorial(bool show);
  void ShowTellReza1Tutorial(bool show);
  void ShowTellReza2Tutorial(bool show);
  void ShowBuildStoreTutorial(bool show);

 protected:
  void Update() override;
};
