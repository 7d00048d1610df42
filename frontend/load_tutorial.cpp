/*
 * On start, passes a non-empty tutorialName to TutorialManager, if one exists.
 */
#include "frontend/load_tutorial.h"

#include "frontend/tutorial_manager.h"

void LoadTutorial::Start() {
  if (TutorialManager::main && !tutorialName.empty()) TutorialManager::main->ConsiderTutorial(tutorialName);
}
