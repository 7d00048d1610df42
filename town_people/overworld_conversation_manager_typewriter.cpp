// Overworld_ConversationManager: the typewriter that reveals and speaks a line.
#include "town_people/overworld_conversation_manager.h"

#include "core/langauge_manager.h"
#include "platform/text/utf16.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"
#include "town_people/conversation_speech.h"
#include "town_people/overworld_npc.h"

namespace {

constexpr float kPitchSpread = 0.07f;
constexpr char kVowels[] = {'a', 'e', 'i', 'o', 'u'};

}  // namespace

// Draws a new random spread on each call, so successive sounds differ slightly. For Dadod and
// townspeople the spread scales with the voice: a pitch of 1.2 varies by up to 0.084. The scene
// pitch varies by a flat 0.07 and takes precedence over the townsperson's.
float Overworld_ConversationManager::SpeechBasePitch() const {
  const auto spread = [] { return engine::Random::Cosmetic().Range(-kPitchSpread, kPitchSpread); };
  if (currentActor && currentActor->displayName == "Dadod") return currentActor->talkPitch + spread() * currentActor->talkPitch;
  if (GameManager::main) return gameScenePitch + spread();
  if (currentNPCSpeaker) return currentNPCSpeaker->voicePitch + spread() * currentNPCSpeaker->voicePitch;
  return 0.9f;
}

// Takes the text by value, because the routine goes on across frames after the caller's string may
// be gone.
engine::Coroutine Overworld_ConversationManager::ShowConversationOverTime(std::string text, float stepTime) {
  for (engine::TextLabel* label : {conversationText.get(), bigConversationText.get()}) {
    if (!label) continue;
    label->SetText(text);
    label->maxVisibleCharacters = 0;
    if (LangaugeManager::main) LangaugeManager::main->SetFont(label->transform());
  }
  if (bigConversationText) bigConversationText->gameObject().SetActive(true);
  while (conversationPanelCanvasGroup && conversationPanelCanvasGroup->alpha != 1) co_await engine::NextFrame();

  for (const ConversationSpeech::Step& step : ConversationSpeech::Steps(engine::Text::ToUtf16(text))) {
    SetVisibleCharacters(step.visibleCharacters);
    if (step.vowel) {
      // A '*' step has no vowel of its own and gets a random one; the result is a name such as
      // "speech_3_a".
      const char vowel = step.vowel == '*' ? kVowels[engine::Random::Cosmetic().Range(0, 5)] : step.vowel;
      const std::string sound = "speech_" + std::to_string(engine::Random::Cosmetic().Range(1, 8)) + "_" + vowel;
      if (SoundManager::main) SoundManager::main->PlaySFXPitched(sound, SpeechBasePitch() + step.pitchOffset, true);
    }
    if (step.waitSteps > 0) co_await engine::WaitForSeconds(stepTime * step.waitSteps);
  }
  // Uses the full UTF-16 length, so the whole line shows even if the last step stopped short of
  // it.
  SetVisibleCharacters(engine::Text::Utf16Length(text));
  // ShrinkAndDiableAfterDelay polls this handle to learn that the line is finished.
  showingTextRoutine = {};
}

float Overworld_ConversationManager::LinearListInterpolation(const std::vector<float>& values, float pos) {
  return ConversationSpeech::LinearListInterpolation(values, pos);
}
