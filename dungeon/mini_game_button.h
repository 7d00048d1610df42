#pragma once
// MiniGameButton: a control of a mini-game dialog, bound by the authored layout to the game
// above it: the wheel's spin, the dice board's roll, the drop board's drop, or leaving.
#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"

class MiniGameButton : public engine::Cloneable<MiniGameButton>, public engine::IPointerClickHandler {
 public:
  enum class Action : int { Spin, Roll, Drop, Leave };

  Action action = Action::Leave;

  /// Does the action on the game above.
  void Press() const;
  void OnPointerClick(engine::PointerEventData& eventData) override;
};
