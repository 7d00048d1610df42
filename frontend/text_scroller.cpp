/*
 * Shows a message in a label, either whole or letter by letter. Both display methods first stop
 * the coroutine held in `typing_`, so a new message replaces the one being typed. `Type` then
 * uncovers one letter at a time and has `Enlarge` stretch the newest one a little less each frame.
 */
#include "frontend/text_scroller.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/ui/text_label.h"

void TextScroller::Start() {
  DisplayMessageInstant("Hello there. I feel a bit silly for reverseing this whole tinh.");
  DisplayMessage("Hello there. I feel a bit silly for reverseing this whole tinh.");
  DisplayMessage("Oh my. What a grand adventure!");
}

void TextScroller::DisplayMessageInstant(const std::string& text) {
  StopCoroutine(typing_);
  if (textUI) {
    textUI->SetText(text);
    textUI->maxVisibleCharacters = 99999;
  }
  isPlaying = false;
}

void TextScroller::DisplayMessage(const std::string& text) {
  StopCoroutine(typing_);
  if (!textUI) return;
  textUI->SetText(text);
  textUI->maxVisibleCharacters = 0;
  typing_ = StartCoroutine(Type());
}

engine::Coroutine TextScroller::Type() {
  isPlaying = true;
  const int length = textUI ? textUI->textInfo().characterCount : 0;
  for (int i = 0; i < length && textUI; ++i) {
    textUI->maxVisibleCharacters = i + 1;
    for (float t = 0; t < speedPerLetter && textUI; t += engine::Time::deltaTime()) {
      // The mesh is rebuilt before each stretch, so `Enlarge` starts from the letter's true
      // corners and the offsets do not add up over the frames.
      textUI->ForceMeshUpdate();
      // With 0.05 seconds per letter, the corners stand 10 units out at t = 0 and 5 units out at t
      // = 0.025.
      Enlarge(i, kGrowth * (1 - std::clamp(t / speedPerLetter, 0.0f, 1.0f)));
      co_await engine::NextFrame{};
    }
  }
  // Puts the last letter back to its true size, since the loop ends on a stretched mesh.
  if (textUI) textUI->ForceMeshUpdate();
  isPlaying = false;
}

void TextScroller::Enlarge(int character, float by) {
  engine::TextInfo& info = textUI->textInfo();
  if (character >= int(info.characterInfo.size())) return;
  const engine::TextCharacterInfo& letter = info.characterInfo[size_t(character)];
  if (!letter.isVisible || letter.materialReferenceIndex >= int(info.meshInfo.size())) return;
  std::vector<engine::Vector3>& corners = info.meshInfo[size_t(letter.materialReferenceIndex)].vertices;
  // The letter's four corners lie in a row from `vertexIndex`, so the last one must exist too.
  if (letter.vertexIndex + 3 >= int(corners.size())) return;
  // Bottom-left, top-left, top-right, bottom-right: each goes out from the letter's middle.
  const float dx[] = {-by, -by, by, by};
  const float dy[] = {-by, by, by, -by};
  for (int corner = 0; corner < 4; ++corner) {
    engine::Vector3& at = corners[size_t(letter.vertexIndex + corner)];
    at.x += dx[corner];
    at.y += dy[corner];
  }
  textUI->UpdateVertexData();
}
