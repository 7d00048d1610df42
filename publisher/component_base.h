#pragma once
// ComponentBase: a component of the publisher shell. It registers itself with GameEntry by its
// class as its object wakes, is started once when the entry starts, and gets OnUpdate from the
// entry every frame with the frame's scaled and real time steps.
#include "platform/core/component.h"

class ComponentBase : public engine::Component {
 public:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate(float /*deltaTime*/, float /*realDeltaTime*/) {}
  virtual void OnClear() {}

 protected:
  void Awake() final;
};
