#pragma once
// SimpleHoverTextShowMobile: on a phone nothing hovers, so a small tip button (beside a battle
// button, for instance) opens the tip card instead. The tip's text and the number on the button
// are worked out from the game state each time: a cost, a damage, a count of curses.
#include <string>

#include "platform/core/component.h"

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

class SimpleHoverTextShowMobile : public engine::Cloneable<SimpleHoverTextShowMobile> {
 public:
  /// The localisation key of the tip.
  std::string textToDisplay;
  engine::Ref<engine::Button> m_tipbutton;
  /// The tip as last built.
  std::string text;
  /// The small number on the tip button.
  engine::Ref<engine::TextLabel> num_Text;
  /// The open tip card, or none.
  engine::Ref<engine::GameObject> previewCard;
  /// A tip card has been opened at least once.
  bool isShow = false;
  /// The tip card: a rich-text label is filled with the tip.
  engine::Ref<engine::GameObject> cardPrefab;
  /// Where tip cards are placed.
  engine::Ref<engine::Transform> cardTransform;

  /// Builds `text` and the number label from the current game state.
  void ShowCardLanguage();
  void ShowCard();
  void RemoveCard();
  void SetText(std::string key) { textToDisplay = std::move(key); }

 protected:
  void Start() override;
  void Update() override;
};
