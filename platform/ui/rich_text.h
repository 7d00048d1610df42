#pragma once
// The rich-text markup the game writes, read by one parser into styled characters:
//   <color=#RRGGBBAA> <color=#RRGGBB> <color=red> <color="red"> <#RRGGBB> ... </color>
//   <size=80%> <size=24> ... </size>      <br>
//   <b> <i> <u> <s> and their closing tags
//   <cspace=0.1em> <cspace=2> ... </cspace>   extra space after each character
//   <sprite name=coin> <sprite name="coin"> <sprite="Icons" name="coin">
// Anything else between angle brackets is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct RichCharacter {
  char32_t codepoint = 0;   // '\n' for a line break; 0 for an inline sprite
  int sourceIndex = 0;      // byte offset of the character (or its tag) in the source text
  Color color = Color::white();
  float size = 0;           // pixels
  bool bold = false, italic = false, underline = false, strikethrough = false;
  float characterSpacing = 0;  // extra advance in pixels
  std::string spriteName;   // set for an inline sprite
  bool isSprite() const { return !spriteName.empty(); }
};

/// Reads `text` (UTF-8) with `baseColor` and `baseSize`; without markup every character is
/// taken as written.
std::vector<RichCharacter> ParseRichText(std::string_view text, Color baseColor, float baseSize, bool markup = true);

/// A colour written as "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name; false if neither.
bool ParseRichTextColor(std::string_view value, Color& out);

}  // namespace engine
