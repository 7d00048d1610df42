#pragma once
// ToyeCarvingCard: the carving deck's pile view window. While it is shown the item menu knows a
// pile is being viewed; its close button removes it.
#include "platform/core/component.h"

namespace engine {
class Button;
}

class ToyeCarvingCard : public engine::Cloneable<ToyeCarvingCard> {
 public:
  engine::Ref<engine::Button> closeButton;

  void Close();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
