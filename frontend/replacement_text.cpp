// ReplacementText: label text by key, in the language's font.
#include "frontend/replacement_text.h"

#include "core/langauge_manager.h"
#include "platform/core/game_object.h"
#include "platform/text/text.h"
#include "platform/ui/font_glyph_metrics.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"

// Puts a key's text into the label below this object, in the chosen language's font and size.
// `Start` trims and lower-cases the key and shows it, then sets `setup`; until then `OnEnable`
// does nothing, so no text is looked up under an unprepared key. Later enables show the text
// again, as the language may have changed meanwhile.
void ReplacementText::Start() {
  auto* label = GetComponentInChildren<engine::TextLabel>(true);
  if (setKeyFromStartingText && label) key = label->text();
  key = engine::Text::ToLower(engine::Text::Trim(key));
  ReplaceText();
  setup = true;
}

void ReplacementText::OnEnable() {
  if (setup) ReplaceText();
}

void ReplacementText::ReplaceText() {
  auto* label = GetComponentInChildren<engine::TextLabel>(true);
  if (!label) return;
  const LangaugeManager* language = LangaugeManager::main;
  std::string text = label->text();
  // With an empty key the label keeps its own text and still gets font, style and size. Without a
  // language manager the bare key stands between prefix and suffix.
  if (!key.empty()) text = nonKeyPrefix + (language ? language->GetTextByKey(key) : key) + nonKeySuffix;
  // A label in the world keeps its own font rules.
  const bool inWorld = label->gameObject().GetComponent<engine::WorldText>() != nullptr;
  if (language && language->chosenFont) {
    label->font = language->chosenFont;
    // The font is compared anew for each entry, so entries chain: with A to B followed by B to C,
    // a label in A ends in C.
    for (const FontReplacement& replacement : inWorld ? std::vector<FontReplacement>{} : fontReplacements) {
      if (label->font == replacement.fontToReplace) label->font = replacement.replacementFont;
    }
  }
  label->fontStyle = engine::FontStyles::Normal;
  if (textPreprocessor) text = textPreprocessor(std::move(text));
  label->SetText(text);
  if (inWorld) return;
  const int size = language && language->chosenLanguageNum == 1 ? chineseFontSize : englishFontSize;
  if (size > 0) label->fontSize = float(size);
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
