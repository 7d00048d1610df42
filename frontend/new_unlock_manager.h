#pragma once
// NewUnlockManager: opens the windows that announce what the player has just unlocked (items, a
// hero, a town structure, a mission, a lore entry, a costume, a picture card). Windows are not
// queued: each opens at once, drawn over the ones before it.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

class Character;
class Item2;
class Missions;
class Overworld_Structure;

namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine

class NewUnlockManager : public engine::Cloneable<NewUnlockManager> {
 public:
  static inline NewUnlockManager* main = nullptr;

  engine::Ref<engine::GameObject> newItemWindowPrefab;
  engine::Ref<engine::GameObject> newCostumeWindowPrefab;

  engine::GameObject* OpenNewItemsWindow(const std::vector<Item2*>& items);
  void OpenNewItemWindow(Item2& item) { OpenNewItemsWindow({&item}); }
  engine::GameObject* OpenNewCharacterWindow(const Character& character);
  engine::GameObject* OpenNewConstructionWindow(Overworld_Structure& structure);
  engine::GameObject* OpenNewMissionWindow(Missions& mission);
  engine::GameObject* OpenNewLoreWindow(const std::string& lore);
  engine::GameObject* OpenNewCostumeWindow(const std::shared_ptr<const engine::AnimatorController>& controller);
  engine::GameObject* OpenNewSimpleImageWindow(const engine::SpritePtr& s, const std::string& unlockName,
                                               const std::string& cardName, const std::string& text);

 protected:
  void Awake() override;
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }

 private:
  /// A copy of the template on top of the window canvas (the "SecondaryCanvas", else the
  /// "UI Canvas", else any canvas; none: no parent).
  engine::GameObject* OpenWindow(const engine::Ref<engine::GameObject>& prefab);
};
