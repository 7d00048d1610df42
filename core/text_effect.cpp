/*
 * Shifts the last visible letter of a label vertically after the frame's updates, by an amount
 * that depends on how long that letter has been the newest. The count of visible letters comes
 * from the label itself, so whatever advances it drives the effect.
 */
#include "core/text_effect.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/ui/text_label.h"

void TextEffect::Start() {
  if (!text) text = GetComponent<engine::TextLabel>();
}

void TextEffect::LateUpdate() {
  if (!text) return;
  text->ForceMeshUpdate();  // offsets apply to fresh vertices
  engine::TextInfo& info = text->textInfo();
  const int visible = text->maxVisibleCharacters;
  // The effect ends before the last two letters.
  if (visible == 0 || visible > int(info.characterInfo.size()) || visible >= info.characterCount - 1) return;
  const engine::TextCharacterInfo& newest = info.characterInfo[size_t(visible - 1)];
  if (newest.vertexIndex <= 0 || !newest.isVisible) return;
  // An unchanged count means the same letter is still moving; a new count restarts the clock for
  // the next one.
  if (visible == maxVisibleCharacters) {
    time += float(engine::Time::deltaTime());
  } else {
    time = 0;
    maxVisibleCharacters = visible;
  }
  // Without invert and with wigglyAmount 5, the letter starts 20 units low, is 5 low after one
  // second and rests from about 1.33 seconds on.
  const float offset = invert ? std::max(-3 * wigglyAmount * time, 0.0f)
                              : -std::max(4 * wigglyAmount - 3 * wigglyAmount * time, 0.0f);
  if (size_t(newest.materialReferenceIndex) >= info.meshInfo.size()) return;
  std::vector<engine::Vector3>& vertices = info.meshInfo[size_t(newest.materialReferenceIndex)].vertices;
  if (size_t(newest.vertexIndex) + 4 > vertices.size()) return;
  for (int corner = 0; corner < 4; ++corner) vertices[size_t(newest.vertexIndex + corner)].y += offset;
  text->UpdateVertexData();
}
