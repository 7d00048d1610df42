#pragma once
// StartLoadingResources: the first scene's quick start, which opens the title scene at once.
// The engine reports to no analytics or performance service, so there is none to switch off.
#include <string>

#include "platform/core/component.h"

class StartLoadingResources : public engine::Cloneable<StartLoadingResources> {
 public:
  /// The scene it opens; the battle scene stands in until the title screen exists.
  std::string firstScene = "MainMenu";

 protected:
  void Start() override;
};
