#pragma once
// ReplacementText: a label shown in the current language from its localisation key.
#include <functional>
#include <string>

#include "platform/core/component.h"

class ReplacementText : public engine::Cloneable<ReplacementText> {
 public:
  std::string key;
  std::string prefix;
  std::string suffix;
  /// Applied to the key's text each time it is shown (a count put in for "/x"), or none.
  std::function<std::string(std::string)> textPreprocessor;

  /// Re-renders the label (a text label on the same object) in the current language.
  void ReplaceText();
};
