#pragma once
// SimpleHoverText: the card of explanatory lines that shows while the cursor rests on a control
// or symbol, with live numbers put in (a cost, a damage, a count of curses or gold). The card
// comes after 0.3 s of rest and goes when the cursor leaves, after `delayTime` real seconds.
#include <optional>
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

class Card;
namespace engine {
class TextLabel;
}

class SimpleHoverText : public engine::Cloneable<SimpleHoverText, CustomInputHandler> {
 public:
  /// The value of `num` meaning there is no number.
  static constexpr int kNoNumber = -999;
  /// Seconds of rest before the card shows.
  static constexpr float kRest = 0.3f;

  /// Localisation keys, one card line each.
  std::vector<std::string> textToDisplay;
  /// The number put in for "/x", or kNoNumber.
  int num = kNoNumber;
  /// When set, `num` is the whole number it shows.
  engine::Ref<engine::TextLabel> text;
  /// (0, 0) keeps the card template's size.
  engine::Vector2 cardSize;
  bool centered = false;
  /// Real seconds the card stays after the cursor leaves.
  float delayTime = 0;
  float timeToDisplayCard = 0;
  engine::Ref<engine::GameObject> previewCard;
  engine::Ref<Card> previewCardScript;
  /// The card shown; the scene's simple card when unset.
  engine::Ref<engine::GameObject> cardPrefab;

  /// Replaces the first line's key.
  void SetText(std::string x);
  /// The line of a key, its numbers put in: the table of live numbers for the keys that have
  /// them, else `number` for "/x" (none for kNoNumber).
  [[nodiscard]] static std::string LineFor(const std::string& key, int number);

  // ---- the live numbers, shared with the tip buttons of the touch screen ----
  /// What the reorganisation costs: 3, 2 for the pet hero, changed by the bag's items.
  [[nodiscard]] static int ReorganizeCost();
  [[nodiscard]] static int ClearCost();
  [[nodiscard]] static int ClearDamage();
  /// The forge counter of a card on screen (the last such card counts); 1 without one.
  [[nodiscard]] static int ForgeCountOnScreen();
  /// The whole number a label shows ("+3" reads 3), or none.
  [[nodiscard]] static std::optional<int> WholeNumber(std::string_view shown);

  void OnCursorHold() override;
  void OnCursorEnd() override;

 private:
  void BuildCard();
  engine::Coroutine RemoveCard();

  engine::CoroutineHandle removal_;
};
