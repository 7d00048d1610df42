#pragma once
// ReplacementText: a label shown in the current language from its localisation key.
#include <string>

#include "platform/core/component.h"

class ReplacementText : public engine::Cloneable<ReplacementText> {
 public:
  std::string key;
  std::string prefix;
  std::string suffix;

  /// Re-renders the label (a text label on the same object) in the current language.
  void ReplaceText();
};
