#pragma once
// ReplacementText: a label shown in the current language from its localisation key, in the
// language's font and size; the language manager re-applies every one of them when the
// language changes.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class GlyphMetrics;
class TextLabel;
}  // namespace engine

class ReplacementText : public engine::Cloneable<ReplacementText> {
 public:
  using Font = std::shared_ptr<const engine::GlyphMetrics>;
  struct FontReplacement {
    Font fontToReplace;
    Font replacementFont;
  };

  std::string key;
  /// The key is the label's authored text.
  bool setKeyFromStartingText = false;
  std::string nonKeyPrefix;
  std::string nonKeySuffix;
  std::vector<FontReplacement> fontReplacements;
  /// The size in the first language and in the Chinese ones; -1 keeps the label's.
  int englishFontSize = -1;
  int chineseFontSize = -1;
  /// Applied to the key's text each time it is shown (a count put in for "/x"), or none.
  std::function<std::string(std::string)> textPreprocessor;
  bool setup = false;

  /// Re-texts the first text label under it in the current language, with its font and size.
  void ReplaceText();

  /// Makes the label show the key's text from now on, in whatever language is chosen.
  static ReplacementText& Show(engine::GameObject& label, std::string key);
  /// Shows a text its caller looked up already: a table text follows a language change from now
  /// on, a composed one stays as it is.
  static void ShowLookedUp(engine::TextLabel& label, std::string_view text);

 protected:
  void Start() override;
  void OnEnable() override;
};
