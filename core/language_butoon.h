#pragma once
// LanguageButoon: one button of the language list; pressing it selects its language.
#include "platform/core/component.h"

class LanguageButoon : public engine::Cloneable<LanguageButoon> {
 public:
  int index = -1;

  /// Selects the button's language; the language already chosen is not loaded again.
  void ChangeLanguage();

 protected:
  void Awake() override;
};
