/*
 * Ties the town's arrow flag and a local arrow object to this object's enabled state. Each
 * collaborator is checked separately, so a missing one skips only its own step.
 */
#include "presentation/tutorial_arrow_widgets.h"

#include "town/overworld_manager.h"
#include "town_people/arrow_tutorial_manager.h"

void EnableArrow::OnEnable() {
  if (Overworld_Manager::main) Overworld_Manager::main->isArrowShow = true;
  if (target && ArrowTutorialManager::instance) ArrowTutorialManager::instance->PointArrow(target.get());
  if (arrow) arrow->SetActive(true);
}

void EnableArrow::OnDisable() {
  if (Overworld_Manager::main) Overworld_Manager::main->isArrowShow = false;
  if (arrow) arrow->SetActive(false);
}
