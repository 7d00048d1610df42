// ConversationSpeech: the sentence cut, the melodies and the typewriter's steps.
#include "town_people/conversation_speech.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <utf8proc.h>

#include "platform/text/text.h"

namespace ConversationSpeech {
namespace {

bool IsCutMark(char16_t c) { return c == u'.' || c == u'!' || c == u'?' || c == u','; }

/// Letters (upper, lower, title, modifier, other) and decimal digits, as one UTF-16 unit reads.
bool IsLetterOrDigit(char16_t c) {
  // A character outside the basic plane takes two surrogate units. Neither counts as a letter
  // here, so in an English sentence it gives two pauses of 1.1.
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  const auto category = utf8proc_category(utf8proc_int32_t(c));
  // The range test relies on utf8proc numbering its five letter categories in a row, from LU to
  // LO.
  return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

bool IsBlank(std::u16string_view piece) {
  return std::all_of(piece.begin(), piece.end(), [](char16_t c) { return engine::Text::IsWhiteSpace(c); });
}

/// The vowel a lower-cased character speaks, or 0.
char VowelOf(char16_t c) {
  // Capitals are folded too, so the "A" of "A cat" speaks like the "a" in "cat".
  if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
  switch (c) {
    case u'a': case u'e': case u'i': case u'o': case u'u':
      return char(c);
    case u'y':
      return 'i';
    default:
      return 0;
  }
}

}  // namespace

std::vector<std::u16string> SplitSentences(std::u16string_view text) {
  std::vector<std::u16string> pieces;
  size_t start = 0;
  const auto cut = [&](size_t end) {
    const std::u16string_view piece = text.substr(start, end - start);
    if (!piece.empty() && !IsBlank(piece)) pieces.emplace_back(piece);
    start = end;
  };
  for (size_t at = 1; at <= text.size(); ++at) {
    // Looking at the next character keeps "3.5" whole and cuts "Well... yes" only after the third
    // dot, so MelodyOf still sees the full ellipsis.
    if (IsCutMark(text[at - 1]) && (at == text.size() || engine::Text::IsWhiteSpace(text[at]))) cut(at);
  }
  // Takes the tail that ends without a mark. If the loop has already cut at the end, the piece is
  // empty and is dropped.
  cut(text.size());
  return pieces;
}

// Each melody has at least two values, as LinearListInterpolation demands; Steps relies on that.
std::vector<float> MelodyOf(std::u16string_view sentence) {
  const char16_t last = sentence.empty() ? u'\0' : sentence.back();
  if (last == u'!') return {50, 48, 45, 44, 50, 60, 45};
  if (last == u',') return {45, 42, 50};
  if (last == u'.' && sentence.ends_with(u"...")) return {50, 50, 48, 42, 41};
  if (last == u'?') return {45, 42, 45, 55, 60};
  return {50, 45};
}

bool IsNonEnglish(std::u16string_view sentence) { return sentence.find_first_of(u"aeiouy") == std::u16string_view::npos; }

std::vector<Step> Steps(std::u16string_view text) {
  std::vector<Step> steps;
  const auto sentences = SplitSentences(text);
  int shown = 0;
  for (const auto& sentence : sentences) {
    const auto melody = MelodyOf(sentence);
    const bool nonEnglish = IsNonEnglish(sentence);
    const int length = static_cast<int>(sentence.size());
    // The loop runs one step past the last character, so "Hi!" makes four steps. The extra step
    // has no character to read, hence the `exists` test before indexing.
    for (int i = 0; i <= length; ++i) {
      Step step;
      step.visibleCharacters = ++shown;
      const bool exists = i < length;
      if (!(exists && IsLetterOrDigit(sentence[i])) && !nonEnglish) {
        step.waitSteps = 1.1f;
      } else {
        // When nonEnglish is false, the test above has already shown that the character exists and
        // is a letter or digit, so the index is in range. A consonant gives 0 and keeps a wait of
        // 0, so it appears in the same frame as the step after it.
        step.vowel = nonEnglish ? (i % 2 == 1 ? 0 : '*') : VowelOf(sentence[i]);
        if (step.vowel) {
          // In "Hi!" the "i" is at 1 of 3, which reads the third of seven values, 45, and gives
          // (45 - 50) / 25 = -0.2. SplitSentences drops empty pieces, so length is never 0.
          step.pitchOffset = (LinearListInterpolation(melody, float(i) / float(length)) - 50) / 25;
          step.waitSteps = 1;
        }
      }
      steps.push_back(step);
    }
    if (sentence != sentences.back()) steps.push_back({shown, 0, 0, 1.2f});
  }
  return steps;
}

float LinearListInterpolation(const std::vector<float>& values, float pos) {
  if (values.size() < 2) throw std::invalid_argument("The list must contain at least two values for interpolation.");
  pos = std::clamp(pos, 0.0f, 1.0f);
  const int count = static_cast<int>(values.size());
  const float s = pos * float(count - 1);
  const int k = static_cast<int>(std::nearbyint(s));  // halves to even, the default rounding mode
  // Returning here also keeps k + 1 inside the list below.
  if (k >= count - 1) return values.back();
  if (k <= 0) return values.front();
  // For {45, 42, 50} at 0.6, s is 1.2, k is 1 and t is 0.2, giving 43.6. At 0.4, s is 0.8, k is
  // again 1 and the clamp makes t 0, giving 42.
  const float t = std::clamp(s - float(k), 0.0f, 1.0f);
  return values[k] + t * (values[k + 1] - values[k]);
}

}  // namespace ConversationSpeech
