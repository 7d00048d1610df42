#include "frontend/tutorial_manager.h"

#include <algorithm>

#include "core/tutorial_pop_up_manager.h"
#include "platform/text/text.h"

TutorialManager* TutorialManager::main = nullptr;

void TutorialManager::Awake() { main = this; }

void TutorialManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void TutorialManager::ConsiderTutorial(std::string_view name) {
  const std::string trimmed(engine::Text::Trim(name));
  if (std::find(completedTutorials->begin(), completedTutorials->end(), trimmed) != completedTutorials->end()) return;
  if (TutorialPopUpManager::main) TutorialPopUpManager::main->DisplayTutorial(trimmed);
}
