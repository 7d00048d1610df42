// RunTallyer: new lines and the scroll that keeps the newest in view.
#include "frontend/run_tallyer.h"

#include <algorithm>

#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace {
// The share of the animation done after `elapsed` seconds, used for both growing and scrolling:
// 0.15 s of 0.6 s gives 0.25.
float Progress(float elapsed) { return std::clamp(elapsed / RunTallyer::kGrowTime, 0.0f, 1.0f); }
}  // namespace

void RunTallyer::AddNewText(const std::string& text) {
  if (!textPrefab || !textParent) return;
  engine::GameObject* line = engine::Instantiate(*textPrefab, textParent.get());
  if (auto* label = line->GetComponentInChildren<engine::TextLabel>()) label->SetText(text);
  // The height must be 0 before `Grow` starts, because `Grow` takes the height it finds as its
  // starting point.
  if (auto* rect = line->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({kLineWidth, 0});
  StartCoroutine(Grow(line));
}

engine::Coroutine RunTallyer::Grow(engine::Ref<engine::GameObject> line) {
  auto* rect = line->GetComponent<engine::RectTransform>();
  auto* group = line->GetComponent<engine::CanvasGroup>();
  const float start = rect ? rect->sizeDelta().y : 0;
  // The line may be destroyed while the coroutine waits. `rect` and `group` are plain pointers to
  // its components, so `line` is tested after every wait before they are used.
  for (float elapsed = 0; line && elapsed < kGrowTime; elapsed += engine::Time::deltaTime()) {
    const float t = Progress(elapsed);
    if (group) group->alpha = t;
    if (rect) rect->SetSizeDelta({kLineWidth, start + t * (kLineHeight - start)});
    co_await engine::NextFrame{};
  }
  if (!line) co_return;
  // The loop stops before the share reaches 1, so the full opacity and height are set here.
  if (group) group->alpha = 1;
  if (rect) rect->SetSizeDelta({kLineWidth, kLineHeight});
}

void RunTallyer::Update() {
  // A developer's key: it adds a sample line to see the list grow.
  if (!Singleton::Instance || !Singleton::Instance->developmentMode || !engine::Input::GetKeyDown(engine::KeyCode::Alpha5)) {
    return;
  }
  AddNewText("+5 Treasure");
  if (!textParent) return;
  // Every line counts at full height, even one still growing: 13 lines need 390 and fit in 405,
  // while 14 need 420 and scroll to a top margin of -15.
  const float overflow = float(textParent->childCount()) * kLineHeight - kVisibleHeight;
  if (overflow <= 0) return;
  // Two scrolls running together would both write the margin. The new one starts from wherever the
  // stopped one left it.
  StopCoroutine(changeHeight);
  changeHeight = StartCoroutine(ScrollTo(-overflow));
}

engine::Coroutine RunTallyer::ScrollTo(float top) {
  auto* layout = textParent ? textParent->gameObject().GetComponent<engine::VerticalLayoutGroup>() : nullptr;
  if (!layout) co_return;
  const float start = layout->padding.top;
  for (float elapsed = 0; elapsed < kGrowTime; elapsed += engine::Time::deltaTime()) {
    // The margin is a whole number of units, cut toward zero.
    layout->padding.top = float(int(start + Progress(elapsed) * (top - start)));
    layout->SetDirty();
    co_await engine::NextFrame{};
  }
  layout->padding.top = top;
  layout->SetDirty();
}
