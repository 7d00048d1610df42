#pragma once
// NewItemWindow: the unlock announcement. Its title names what was unlocked and its content holds
// a pinned card for each thing: the items' cards, a hero's, a town structure's, a mission's, a
// lore entry's, a costume's figure or a picture card.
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
class SellingTile;

namespace engine {
class Animator;
class AnimatorController;
class GameObject;
class TextLabel;
class Transform;
}  // namespace engine

class NewItemWindow : public engine::Cloneable<NewItemWindow> {
 public:
  engine::Ref<engine::Animator> animatorForCostume;
  engine::Ref<engine::Transform> contentTransform;
  engine::Ref<engine::TextLabel> itemNameText;
  engine::Ref<engine::GameObject> newCharacterCardPrefab;
  engine::Ref<engine::GameObject> simpleCardPrefab;
  engine::Ref<engine::GameObject> newMissionPrefab;
  engine::Ref<engine::GameObject> simpleImageCardPrefab;
  engine::Ref<engine::GameObject> loreCardPrefab;
  engine::SpritePtr particlesSprite;
  engine::SpritePtr constructionSprite;
  engine::Ref<engine::Animator> animator;

  void SetItems(const std::vector<Item2*>& items);
  void SetCharacter(const Character& character);
  void SetBuilding(Overworld_Structure& structure);
  void SetBuilding(SellingTile& tile);
  void SetMission(Missions& mission);
  void SetLore(const std::string& lore);
  void SetCostume(const std::shared_ptr<const engine::AnimatorController>& controller);
  void SetSimpleImageCard(const engine::SpritePtr& s, const std::string& unlockName, const std::string& cardName,
                          const std::string& text);
  void ToggleInventory();

 protected:
  void Start() override;

 private:
  void ClearContent();
  void SetTitle(const std::string& key);
  /// A copy of the card template under the content, pinned, scale 1 and fully opaque.
  engine::GameObject* AddCard(const engine::Ref<engine::GameObject>& prefab);
};
