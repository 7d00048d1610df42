#pragma once
// DeckButton: a pile button of the carving deck: opens the view of the draw, discard or banished
// pile, or shows and hides the hand.
#include "core/custom_input_handler.h"
#include "platform/ui/event_handlers.h"

class DeckButton : public engine::Cloneable<DeckButton, CustomInputHandler>, public engine::IPointerClickHandler {
 public:
  /// 0 the draw pile, 1 the discard pile, 2 the banished pile, 3 the hand.
  int type = 0;

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  /// A mouse click, heard while the cursor is mouse-driven.
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  void Press() const;
};
