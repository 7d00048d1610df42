#pragma once
// ResourceGainedPanel: one resource's gain as the hero leaves a story floor: it grants the
// gain to the store once, then counts the parts up line by line (what the buildings make, what
// their efficiency adds, the floor's bonus) onto the held total, and closes.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "town/overworld_resource_manager.h"

namespace engine {
class Animator;
class Image;
class TextLabel;
}  // namespace engine

class ResourceGainedPanel : public engine::Cloneable<ResourceGainedPanel> {
 public:
  using ResourceType = Overworld_ResourceManager::ResourceType;

  struct Levels {
    int level = 0;
    float floorBonus = 0;
  };
  struct ResourceOrigin {
    std::string name;
    int amount = 0;
  };

  std::vector<Levels> levels;
  int floorNumber = 2;
  ResourceType resourceType = ResourceType::Food;
  std::vector<ResourceOrigin> resourceOrigins;
  int resourceAmountFromBuildings = 50;
  int resourceAmountFromEfficiencyBonus = 10;
  int resourceAmountFromFloor = 0;
  engine::CoroutineHandle showingRoutine;
  engine::Ref<engine::TextLabel> titleText;
  engine::Ref<engine::TextLabel> totalNumberText;
  engine::Ref<engine::Animator> totalNumberTextAnimation;
  engine::Ref<engine::TextLabel> totalHeldNumberText;
  engine::Ref<engine::Animator> totalHeldNumberTextAnimation;
  engine::Ref<engine::TextLabel> currentNumberText;
  engine::Ref<engine::Animator> currentNumberTextAnimation;
  engine::Ref<engine::TextLabel> explanationText;
  engine::Ref<engine::Transform> explanationParent;
  engine::Ref<engine::GameObject> explanationPrefab;
  engine::Ref<engine::Image> resourceImage;
  engine::SpritePtr foodSprite, buildingMaterialSprite, treasureSprite;
  float speed = 1;
  int runningTotal = 0;
  int startingNumber = 0;

  void SetResource(ResourceType type, int fromBuildings, int fromEfficiency);
  void SetResource(ResourceType type, std::vector<ResourceOrigin> origins);
  void SetResource(ResourceType type, ResourceOrigin origin) { SetResource(type, std::vector{std::move(origin)}); }
  void SetSpeed(float newSpeed) { speed = newSpeed; }
  void SetSymbol();
  void ShowTotalNumber(int amount);
  /// The floor's bonus on a gain: the table's entry of the floor, else its last entry's.
  [[nodiscard]] static int FloorBonus(const std::vector<Levels>& table, int floor, int gain);

 private:
  void Restart();
  engine::Coroutine Show();
  engine::Coroutine ExplanationLine(std::string label, float amount);
  /// Granted once: a restarted panel replays its lines only.
  bool granted_ = false;
};
