#pragma once
// ReplacementText: a label shown in the current language from its localisation key; the
// language manager re-applies every one of them when the language changes.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace engine {
class TextLabel;
}

class ReplacementText : public engine::Cloneable<ReplacementText> {
 public:
  std::string key;
  std::string prefix;
  std::string suffix;
  /// Applied to the key's text each time it is shown (a count put in for "/x"), or none.
  std::function<std::string(std::string)> textPreprocessor;

  /// Re-renders the label (a text label on the same object) in the current language.
  void ReplaceText();

  /// Makes the label show the key's text from now on, in whatever language is chosen.
  static ReplacementText& Show(engine::GameObject& label, std::string key);
  /// Shows a text its caller looked up already: a table text follows a language change from now
  /// on, a composed one stays as it is.
  static void ShowLookedUp(engine::TextLabel& label, std::string_view text);
};
