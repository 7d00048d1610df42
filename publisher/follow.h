#pragma once
// Follow: keeps its object on another object's position.
#include "platform/core/component.h"
#include "platform/core/transform.h"

class Follow : public engine::Cloneable<Follow> {
 public:
  engine::Ref<engine::Transform> follow;

 protected:
  void LateUpdate() override {
    if (follow) transform().SetPosition(follow->position());
  }
};
