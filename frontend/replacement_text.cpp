// ReplacementText: label text by key.
#include "frontend/replacement_text.h"

#include "core/langauge_manager.h"
#include "platform/ui/text_label.h"

void ReplacementText::ReplaceText() {
  if (key.empty()) return;
  const std::string text = LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
  if (auto* label = gameObject().GetComponent<engine::TextLabel>()) label->SetText(prefix + text + suffix);
}
