#pragma once
// Overworld_ResourceDisplayPanel: a row of resource amounts (a price, a yield, a refund), one
// display per amount that is not 0, amounts the store cannot pay in red. An empty list hides it.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "town/overworld_resource_manager.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

class Overworld_ResourceDisplayPanel : public engine::Cloneable<Overworld_ResourceDisplayPanel> {
 public:
  using Resources = Overworld_ResourceManager::Resources;

  /// The population the town needs first (the panel of a structure to destroy).
  engine::Ref<engine::TextLabel> popRequirementText;
  engine::Ref<engine::Image> backgroundImage;
  /// Positive amounts get a "+" (a gain, not a price).
  bool showPlus = false;
  /// A template carrying an Overworld_ResourceDisplay.
  engine::Ref<engine::GameObject> resourcePrefab;
  /// The amounts shown.
  Resources resources;

  /// Shows the list's amounts that are not 0; the caller's list is not changed.
  void SetupResources(const Resources& shown);
  void SetupResources(const Resources& shown, int populationRequirement);
  void SetColor(engine::Color color);

 protected:
  void Start() override { Setup(); }

 private:
  void Setup();
};
