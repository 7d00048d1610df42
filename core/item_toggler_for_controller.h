#pragma once
// ItemTogglerForController: where the pad cursor jumps when the stick is tilted in the dungeon.
// One search picks, among the items, backpack cells and (during a run) the combat and map
// objects on screen, the nearest one ahead within a 45 degree cone. The one component per scene
// also remembers the item the cursor last rested on and keeps two neighbour prompts.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class Item2;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ItemTogglerForController : public engine::Cloneable<ItemTogglerForController> {
 public:
  static inline ItemTogglerForController* main = nullptr;

  engine::Ref<Item2> followItem;
  /// Neighbours for the prompts; nothing assigns them but clearing, so the prompts stay hidden.
  engine::Ref<Item2> followItemLeft;
  engine::Ref<Item2> followItemRight;
  engine::Ref<engine::Transform> buttonPromptLeft;
  engine::Ref<engine::Transform> buttonPromptRight;
  float timeOut = 0.1f;
  float currentTimeOut = 0;

  /// The nearest candidate ahead of `start` in `direction`, skipping `ignoreItems`; or null.
  [[nodiscard]] static engine::GameObject* GetClosestItemOrGridInDirection(
      engine::Vector2 start, engine::Vector2 direction, const std::vector<engine::GameObject*>& ignoreItems);
  /// The candidates in the order they are gathered (which decides between equal distances).
  [[nodiscard]] static std::vector<engine::GameObject*> GatherCandidates();

  void SetItem(Item2* item);
  void SetItemIfUnset(Item2* item) {
    if (!followItem) SetItem(item);
  }
  void ResetItem();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
