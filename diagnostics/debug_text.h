#pragma once
// debugtext: a label showing the item menu's state: the selected item's name and, after "__",
// the menu's state ("noMenu", "menuOpen", "menuClosing", "viewingCard").
#include <string>

#include "platform/core/component.h"

namespace engine {
class TextLabel;
}

class debugtext : public engine::Cloneable<debugtext> {
 public:
  engine::Ref<engine::TextLabel> text;
  std::string str;

 protected:
  void Update() override;
};
