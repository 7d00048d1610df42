#pragma once
// CramButton: the Vaduzur hero's cram button. Each paid press in a battle costs one action point
// more than the last (0, 1, 2, ...); the price returns to 0 when the battle ends.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/event_handlers.h"

namespace engine {
class Animator;
class TextLabel;
}
class GameFlowManager;
class Vaduzur;

class CramButton : public engine::Cloneable<CramButton>,
                   public engine::IPointerClickHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
 public:
  engine::Ref<GameFlowManager> gameFlowManager;
  /// "cramWiggle" while the pointer rests on the button, "cramStatic" otherwise.
  engine::Ref<engine::Animator> animator;
  engine::Ref<Vaduzur> vaduzur;
  /// Which way the button points; the press does not read it.
  engine::Vector2 cramDirection;
  /// The price display.
  engine::Ref<engine::Transform> energyTransform;
  engine::Ref<engine::TextLabel> energyNumberText;
  /// In action points.
  int currentEnergyCost = 0;

  /// Hides the price display at 0, shows the price otherwise.
  void UpdateCost();
  /// Pays the price and raises it during the player's turn.
  void Press();
  void ShowCramHightlight() {}
  /// When a battle ends.
  static void ResetAllCramButtonCosts();

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool pointerResting_ = false;
};
