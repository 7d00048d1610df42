#pragma once
// ScrollCard: the viewer of detail cards the item menu opens. It holds the cards in its content
// and, when tapped, closes and hands the item menu back to the player.
#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"

class ScrollCard : public engine::Cloneable<ScrollCard>, public engine::IPointerClickHandler {
 public:
  /// Where the cards go; the viewer itself when unset.
  engine::Ref<engine::Transform> content;

  /// Pins the card and puts it into the content at the origin, a little larger.
  void GetCard(engine::GameObject& card);
  /// Removes the viewer with its cards; the item menu's state returns to no menu.
  void Close();
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
};
