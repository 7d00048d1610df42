#pragma once
// LoadTutorial: lets any object of a scene ask for a tutorial pop-up when it starts.
#include <string>

#include "platform/core/component.h"

class LoadTutorial : public engine::Cloneable<LoadTutorial> {
 public:
  std::string tutorialName;

 protected:
  void Start() override;
};
