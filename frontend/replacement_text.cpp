// ReplacementText: label text by key.
#include "frontend/replacement_text.h"

#include "core/langauge_manager.h"
#include "platform/ui/text_label.h"

void ReplacementText::ReplaceText() {
  if (key.empty()) return;
  std::string text = LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
  if (textPreprocessor) text = textPreprocessor(std::move(text));
  if (auto* label = gameObject().GetComponent<engine::TextLabel>()) label->SetText(prefix + text + suffix);
}
