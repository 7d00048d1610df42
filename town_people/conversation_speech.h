#pragma once
// How a line of a conversation is revealed and spoken: the text cut into sentences, each with the
// melody its last character asks for, and the steps of the typewriter (what shows, which vowel
// speaks at which pitch offset, how long each step waits). Characters are counted as the engine's
// text functions count them (UTF-16 code units).
#include <string>
#include <string_view>
#include <vector>

namespace ConversationSpeech {

/// The text cut after every ".", "!", "?" or "," that white space or the end follows; each piece
/// keeps its characters (the white space starts the next); empty and blank pieces are dropped.
[[nodiscard]] std::vector<std::u16string> SplitSentences(std::u16string_view text);

/// The melody of a sentence by its last character: "!" 50 48 45 44 50 60 45, "," 45 42 50, an
/// ellipsis 50 50 48 42 41, "?" 45 42 45 55 60, anything else 50 45.
[[nodiscard]] std::vector<float> MelodyOf(std::u16string_view sentence);

/// A sentence with no lower-case Latin vowel ("a", "e", "i", "o", "u", "y") is spoken in the
/// non-English way: every other position speaks a random vowel.
[[nodiscard]] bool IsNonEnglish(std::u16string_view sentence);

/// One step of the typewriter.
struct Step {
  /// Characters shown from this step on.
  int visibleCharacters = 0;
  /// The vowel spoken, "a" to "u" ("y" speaks as "i"); '*' a random one; 0 none.
  char vowel = 0;
  /// Added to the speaker's base pitch: (melody value - 50) / 25.
  float pitchOffset = 0;
  /// The wait after it, in steps of the typewriter: 0 (the next step in the same frame), 1 after
  /// a spoken vowel, 1.1 after punctuation, 1.2 between sentences.
  float waitSteps = 0;
};

/// The typewriter's steps for a whole text, in order.
[[nodiscard]] std::vector<Step> Steps(std::u16string_view text);

/// The melody curve: `values` read at `pos` (0 to 1). Throws std::invalid_argument "The list must
/// contain at least two values for interpolation." for fewer than two values.
[[nodiscard]] float LinearListInterpolation(const std::vector<float>& values, float pos);

}  // namespace ConversationSpeech
