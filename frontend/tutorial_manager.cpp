#include "frontend/tutorial_manager.h"

TutorialManager* TutorialManager::main = nullptr;

void TutorialManager::Awake() { main = this; }

void TutorialManager::OnDestroy() {
  if (main == this) main = nullptr;
}
