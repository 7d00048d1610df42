#pragma once
// NewCharacterSelector: the hero selector before a run. It shows the chosen hero's portrait,
// name and description, a button per costume the player may wear (locked costumes left out in
// story mode), and goes on to the run-type selector (quick play) or the mission selector (story
// mode). Everything chosen goes into the global state.
#include <memory>
#include <string>
#include <vector>

#include "frontend/command_button.h"
#include "heroes/character.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class TextLabel;
class Transform;
}  // namespace engine

class NewCharacterSelector : public engine::Cloneable<NewCharacterSelector> {
 public:
  using CharacterName = Character::CharacterName;

  CharacterName selectedCharacterName = CharacterName::Any;
  std::shared_ptr<Character> selectedCharacter;
  /// The heroes offered, in display order.
  std::vector<std::shared_ptr<Character>> characterList;
  engine::Ref<engine::Animator> characterSelectAnimator;
  engine::Ref<engine::Image> characterPortrait;
  engine::Ref<engine::TextLabel> characterName;
  engine::Ref<engine::TextLabel> characterDescription;
  engine::Ref<engine::Transform> costumeParent;
  /// A button with a child animator (the costume's figure) and a child picture.
  engine::Ref<engine::GameObject> costumeButtonPrefab;
  /// The highlight that glides to the chosen costume.
  engine::Ref<engine::Transform> targetTransform;
  engine::Ref<engine::GameObject> goAdventuringButton;
  engine::Ref<engine::GameObject> runTypeSelectorPrefab;
  engine::Ref<engine::GameObject> missionSelectorPrefab;
  engine::Ref<engine::Transform> chosenCostume;

  void ChooseCharacter(const std::shared_ptr<Character>& character);
  void ChooseCostume(engine::Transform& t, int num);
  void ChooseCostumeWithBlip(engine::Transform& t, int num);
  /// On to the run-type selector, or in story mode the mission selector.
  void StartGame();
  /// Closes the selector in the town.
  void CloseWindow();
  /// Draws a hero's entry black and takes its button away.
  void LockCharacter(engine::Transform& t);

  /// What the selector's buttons carry out, by name ("ChooseCharacter" takes the hero's name).
  static const CommandButton<NewCharacterSelector>::Commands& Commands();

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Fill(const std::shared_ptr<Character>& character);
  void StartCostumes(const std::shared_ptr<Character>& character);
  engine::Coroutine BuildCostumes(std::shared_ptr<Character> character);
  void StandStill(engine::Animator& animator);
  engine::Coroutine StillPose(engine::Ref<engine::Animator> animator);

  engine::CoroutineHandle building_;
};
