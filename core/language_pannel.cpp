/*
 * Builds one button for each language name the first time the panel is enabled, numbering them by
 * place in the list.
 */
#include "core/language_pannel.h"

#include "core/language_butoon.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"

void LanguagePannel::OnEnable() {
  // Without a prefab Inited stays false, so a later enable tries again.
  if (Inited || !buttonPrefab) return;
  engine::Transform* parent = content ? content.get() : &transform();
  for (size_t position = 0; position < languages.size(); ++position) {
    engine::GameObject* button = engine::Instantiate(*buttonPrefab, parent);
    if (auto* label = button->GetComponentInChildren<engine::TextLabel>()) label->SetText(languages[position]);
    if (auto* language = button->GetComponentInChildren<LanguageButoon>()) language->index = int(position);
  }
  Inited = true;
}
