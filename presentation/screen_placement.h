#pragma once
// Small placement behaviours of authored objects: FindCanvas moves its object under the canvas of
// a tag (else the scene's first canvas) when it starts; SetPosY sets its local height then;
// DestroyIfGameObjectDisabled removes its object once the object it watches is gone or off.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class FindCanvas : public engine::Cloneable<FindCanvas> {
 public:
  std::string canvasTag = "UI Canvas";

 protected:
  void Start() override;
};

class SetPosY : public engine::Cloneable<SetPosY> {
 public:
  float posY = 0;

 protected:
  void Start() override;
};

class DestroyIfGameObjectDisabled : public engine::Cloneable<DestroyIfGameObjectDisabled> {
 public:
  engine::Ref<engine::GameObject> gameObjectToCheck;

 protected:
  void Update() override;
};
