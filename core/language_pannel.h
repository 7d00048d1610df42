#pragma once
// LanguagePannel: the options screen's list of language buttons, made once from the authored
// list of language names (in the order of the language numbers).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

class LanguagePannel : public engine::Cloneable<LanguagePannel> {
 public:
  engine::Ref<engine::GameObject> buttonPrefab;
  engine::Ref<engine::Transform> content;
  std::vector<std::string> languages;
  bool Inited = false;

 protected:
  void OnEnable() override;
};
