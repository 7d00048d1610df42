#pragma once
// ScrollCard: the window in which the item menu shows an item's or a mission's detail card, with
// a keyword card for every keyword the card names. A press outside its window closes it and hands
// the item menu back to the player.
#include "platform/core/component.h"

class Card;
class IsPointerEnter;
namespace engine {
class Scrollbar;
}

class ScrollCard : public engine::Cloneable<ScrollCard> {
 public:
  engine::Ref<engine::GameObject> myCard;
  bool resizedYet = false;
  engine::Ref<engine::Scrollbar> myScrollbar;
  /// Where the cards go; the viewer itself when unset.
  engine::Ref<engine::Transform> content;
  engine::Ref<Card> card;
  /// The pointer-over marker of the content's parent: a press outside it closes the window.
  engine::Ref<IsPointerEnter> pointerEnter;
  /// Where the keyword cards go.
  engine::Ref<engine::Transform> grid;
  bool setSize = false;
  /// Seconds since the window started.
  float timer = 0;

  /// Pins the card and puts it into the content at the origin, a little larger.
  void GetCard(engine::GameObject& card);
  /// Removes the window with its cards; the item menu's state returns to no menu.
  void Close();

 protected:
  void Start() override;
  void Update() override;
};
