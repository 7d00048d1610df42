#pragma once
// Overworld_ResourceDisplayPanel: the cost panel of town resources on a card. So far the list it
// shows; its badges come with the town.
#include <algorithm>
#include <vector>

#include "platform/core/component.h"
#include "town/overworld_resource_manager.h"

class Overworld_ResourceDisplayPanel : public engine::Cloneable<Overworld_ResourceDisplayPanel> {
 public:
  /// The resources shown, without those of amount 0.
  std::vector<Overworld_ResourceManager::Resource> shownResources;

  void SetupResources(const std::vector<Overworld_ResourceManager::Resource>& resources) {
    shownResources.clear();
    std::copy_if(resources.begin(), resources.end(), std::back_inserter(shownResources),
                 [](const auto& resource) { return resource.amount != 0; });
  }
};
