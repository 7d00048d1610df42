// TxtGameLoging: ".", "..", "...", "." again, a step every `timeFresh` seconds.
#include "publisher/txt_game_loging.h"

#include "platform/core/time.h"
#include "platform/ui/text_label.h"

namespace {
void Say(const engine::Ref<engine::TextLabel>& label, const char* text) {
  if (label) label->SetText(text);
}
}  // namespace

// The caption, the timer and the step are set together, because Update takes step 0 to mean that
// one dot is showing.
void TxtGameLoging::OnEnable() {
  Say(txtGameLoging, "游戏登录中.");
  timer = 0;
  intFresh = 0;
}

void TxtGameLoging::Update() {
  timer += engine::Time::deltaTime();
  if (timer < timeFresh) return;
  // Time beyond the step is dropped, not carried over, so a slow frame moves the caption one step
  // at most.
  timer = 0;
  switch (intFresh) {
    case 0:
      Say(txtGameLoging, "游戏登录中..");
      ++intFresh;
      break;
    case 1:
      Say(txtGameLoging, "游戏登录中...");
      ++intFresh;
      break;
    default:
      Say(txtGameLoging, "游戏登录中.");
      intFresh = 0;
      break;
  }
}
