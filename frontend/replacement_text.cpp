// ReplacementText: label text by key.
#include "frontend/replacement_text.h"

#include "core/langauge_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/text_label.h"

void ReplacementText::ReplaceText() {
  if (key.empty()) return;
  std::string text = LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
  if (textPreprocessor) text = textPreprocessor(std::move(text));
  if (auto* label = gameObject().GetComponent<engine::TextLabel>()) label->SetText(prefix + text + suffix);
}

ReplacementText& ReplacementText::Show(engine::GameObject& label, std::string key) {
  auto* text = label.GetComponent<ReplacementText>();
  if (!text) text = label.AddComponent<ReplacementText>();
  text->key = std::move(key);
  text->ReplaceText();
  return *text;
}

void ReplacementText::ShowLookedUp(engine::TextLabel& label, std::string_view text) {
  label.SetText(std::string(text));
  if (std::string key = LangaugeManager::main ? LangaugeManager::main->FindKeyOfText(text) : ""; !key.empty()) {
    Show(label.gameObject(), std::move(key));
  }
}
