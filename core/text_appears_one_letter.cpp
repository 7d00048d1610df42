/*
 * Steps a label's maxVisibleCharacters up or down in a coroutine that starts afresh whenever the
 * component is enabled.
 */
#include "core/text_appears_one_letter.h"

#include "platform/text/utf16.h"
#include "platform/ui/text_label.h"

void TextAppearsOneLetter::OnEnable() {
  if (!text) text = GetComponent<engine::TextLabel>();
  if (!text) return;
  // Counted as the label's text is stored: in 16-bit units, markup included.
  const int length = engine::Text::Utf16Length(text->text());
  text->maxVisibleCharacters = invert ? length : 1;
  // An earlier run must stop first, or two coroutines would write the same count.
  StopCoroutine(running_);
  running_ = invert ? StartCoroutine(Type(length, 0, -1)) : StartCoroutine(Type(0, length, 1));
}

engine::Coroutine TextAppearsOneLetter::Type(int from, int to, int step) {
  // The end test follows the wait, so an empty label (0 to 0) finishes after one step.
  for (int shown = from;; shown += step) {
    if (text) text->maxVisibleCharacters = shown;
    co_await engine::WaitForSeconds(timeBetweenLetters);
    if (shown == to) break;
  }
}
