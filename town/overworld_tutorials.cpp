/*
 * Switches the hint panels and arrows on request, and keeps the demolition tip hidden while the
 * town is in its DESTROYING state.
 */
#include "town/overworld_tutorials.h"

#include "town/overworld_manager.h"
#include "town_people/arrow_tutorial_manager.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}
void HideArrow() {
  if (ArrowTutorialManager::instance) ArrowTutorialManager::instance->HideArrow();
}
}  // namespace

void OverworldTutorials::Update() {
  if (!overworldManager) {
    overworldManager = Overworld_Manager::main;
    return;
  }
  if (!overworldManager->IsState(Overworld_Manager::State::DESTROYING)) return;
  Show(destroyStoreTip, false);
  HideArrow();
}

void OverworldTutorials::OpenTip() { Show(destroyStoreTip, true); }

void OverworldTutorials::ShowDestroyStoreTutorial(bool show) {
  Show(destroyStoreTutorial, show);
  Show(arrowStore, show);
}

void OverworldTutorials::ShowTellReza1Tutorial(bool show) {
  HideArrow();
  Show(tellReza1Tutorial, show);
  Show(arrowReza, show);
}

void OverworldTutorials::ShowTellReza2Tutorial(bool show) {
  Show(tellReza2Tutorial, show);
  // Both talk hints share this arrow, so the last call decides: showing this hint and then hiding
  // the first leaves this panel without an arrow.
  Show(arrowReza, show);
}

void OverworldTutorials::ShowBuildStoreTutorial(bool show) { Show(buildStoreTutorial, show); }
