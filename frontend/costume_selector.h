#pragma once
// CostumeSelector: the hero carousel. A strip of hero panels glides from hero to hero, a
// highlight follows the chosen costume button, an embedded run-type panel offers the modes, and a
// locked mode is refused; starting loads the scene "Game".
#include <memory>
#include <vector>

#include "frontend/command_button.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class RunType;

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class CostumeSelector : public engine::Cloneable<CostumeSelector> {
 public:
  /// The width of a hero panel on the strip.
  static constexpr float kPanelWidth = 950;
  static constexpr float kGlideSeconds = 0.2f;

  /// One child per hero, in hero-number order.
  engine::Ref<engine::RectTransform> characterScroller;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Animator> animator;
  /// The embedded run-type panel, carrying the run-type selector.
  engine::Ref<engine::GameObject> runTypeMaster;
  engine::Ref<engine::GameObject> characterSelectMaster;
  std::vector<engine::Ref<engine::GameObject>> characterIcons;
  engine::Ref<engine::GameObject> characterMenu;
  /// The run type when none is chosen.
  std::shared_ptr<RunType> standardRun;

  int characterNumber = 0;
  int maxCharacterNumber = 0;
  engine::Ref<engine::Transform> targetDestination;
  bool isChanging = false;

  void Show(bool show);
  void Setup();
  void ChooseNextCharacter(int change);
  void SelectCostume(engine::Transform& t);
  void SelectCostumeQuietly(engine::Transform& t);
  void SetCostume();
  void RunTypeButtonPressed();
  void BackFromRunTypeMenu();
  void StartGame();
  void CloseMenu();

  /// What the carousel's buttons carry out ("ChooseNextCharacter" takes the hero number,
  /// "SelectCostume" the costume button's place among its siblings).
  static const CommandButton<CostumeSelector>::Commands& Commands();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine Glide(engine::Vector2 start, engine::Vector2 end);
  /// The costume button at the global costume number, else the first; none when there is none.
  void SelectStoredCostumeQuietly();
  [[nodiscard]] std::vector<engine::GameObject*> CostumeButtons() const;
};
