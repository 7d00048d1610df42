#pragma once
// Overworld_ResourceDisplay: one shown amount of a town resource, its icon and its number. The
// number counts toward a new target a step a frame (a tenth of what remains, one at a time for
// the last ten), with a blip each step and a pulse when the target moves.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "town/overworld_resource_manager.h"

namespace engine {
class Animator;
class Image;
class TextLabel;
}  // namespace engine
class Overworld_ResourceDisplayPanel;

class Overworld_ResourceDisplay : public engine::Cloneable<Overworld_ResourceDisplay> {
 public:
  using Resource = Overworld_ResourceManager::Resource;

  engine::SpritePtr foodSprite, buildingMaterialSprite, treasureSprite, giftsSprite, populationSprite;
  Overworld_ResourceManager::ResourceType type = Overworld_ResourceManager::ResourceType::Food;
  /// The target and the number shown now.
  int amount = 0;
  int displayAmount = 0;
  engine::Ref<engine::TextLabel> text;
  engine::Ref<engine::Image> image;
  /// Plays "pulseUp" and "pulseDown".
  engine::Ref<engine::Animator> animator;
  /// Put before the number (a plus before a gain, for instance).
  std::string prefix;

  /// Shows one amount at once, red when the store cannot pay it (unless the panel shows gains).
  void Setup(const Resource& resource, bool showPlus, bool showRedIfCantAfford, Overworld_ResourceDisplayPanel* panel);
  void SetAmount(int value);
  void SetAmountInstant(int value);
  void ChangeAmount(int delta);

  /// The number one counting step moves from `shown` toward `target`.
  [[nodiscard]] static int CountingStep(int shown, int target) noexcept;

 protected:
  void Update() override;

 private:
  void Pulse(bool down);
};
