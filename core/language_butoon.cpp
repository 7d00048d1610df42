/*
 * Hooks a button's click to a language change, handing the live manager the index that
 * LanguagePannel gave the button.
 */
#include "core/language_butoon.h"

#include "core/langauge_manager.h"
#include "platform/ui/button.h"

void LanguageButoon::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { ChangeLanguage(); });
}

void LanguageButoon::ChangeLanguage() {
  LangaugeManager* manager = LangaugeManager::main;
  if (manager && manager->chosenLanguageNum != index) manager->ChooseLanague(index);
}
