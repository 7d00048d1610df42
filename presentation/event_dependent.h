#pragma once
// EventDependent: an object shown only during its holiday. Once the scene's holiday is known it
// is decided for good: outside its holiday the object is switched off and stays off.
#include "platform/core/component.h"
#include "presentation/event_manager.h"

class EventDependent : public engine::Cloneable<EventDependent> {
 public:
  EventManager::EventType eventType = EventManager::EventType::None;
  bool setup = false;

 protected:
  void Start() override { Decide(); }
  void Update() override { Decide(); }

 private:
  void Decide();
};
