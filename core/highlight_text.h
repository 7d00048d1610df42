#pragma once
// HighlightText: on card texts, effect lines and tooltips, puts the keyword's icon in front of
// every keyword when the text starts, registers a single-icon text's keyword for the card
// viewer's explanation cards, and tells the keyword glossary which keyword lies under the cursor.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class TextLabel;
}

class HighlightText : public engine::Cloneable<HighlightText> {
 public:
  /// The first label on this object or below it, found when the component starts.
  engine::Ref<engine::TextLabel> text;
  bool disableEmoji = false;

  /// `text` lower-cased, with the icon `emojiName` in front of every whole-word occurrence of
  /// the lower-cased localised text of `key`.
  [[nodiscard]] static std::string ReplaceText(std::string_view text, std::string_view key, std::string_view emojiName);
  /// The keyword pass over the label: all 42 keywords in their fixed order.
  void ShowEmojis();
  /// The keyword pass over a text (what ShowEmojis writes back).
  [[nodiscard]] static std::string WithEmojis(std::string_view text);
  void AddAttributeDic();
  /// The attribute key a text registers: its icon numbers joined must name a keyword that has
  /// one ("1" and "8" join to "18"); "" otherwise.
  [[nodiscard]] static std::string_view AttributeKeyOf(std::string_view text);
  /// The keyword under the cursor, by word or by icon; "" for none.
  [[nodiscard]] std::string GetWord();
  /// Each piece between an occurrence of `start` and the nearest following `end` on the same line.
  [[nodiscard]] static std::vector<std::string> ExtractBetweenTags(std::string_view text, std::string_view start,
                                                                   std::string_view end);
  /// Adds the localised text of `key` to the card viewer's explanation list once.
  static void StringToFomat(std::string_view key);

 protected:
  void Start() override;
};
