/*
 * Titles the menu with a mission's name, keeps that mission, and hands it to the context menu
 * manager when the view button is clicked. A click before UpdatePanel passes on whatever `mission`
 * holds, which is null by default.
 */
#include "cards/context_misson_menu.h"

#include "cards/context_menu_manager.h"
#include "frontend/replacement_text.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "run/missions.h"

void ContextMissonMenu::UpdatePanel(const std::shared_ptr<Missions>& shown) {
  mission = shown;
  // The mission's name comes translated already.
  if (titleText && mission) titleText->SetText(mission->MissionTranslationName());
  for (ReplacementText* label : gameObject().GetComponentsInChildren<ReplacementText>(true)) label->ReplaceText();
}

void ContextMissonMenu::Start() {
  if (viewButton) viewButton->onClick.AddListener([this] { OnViewClick(); });
}

void ContextMissonMenu::OnViewClick() {
  if (ContextMenuManager::main) ContextMenuManager::main->OpenMissonCard(mission);
}
