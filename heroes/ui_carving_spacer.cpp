// UICarvingSpacer: the growing and shrinking slots of a strip.
#include "heroes/ui_carving_spacer.h"

#include "heroes/zodo.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

void UICarvingSpacer::Start() {
  vuzi = engine::FindObjectOfType<Zodo>();
  // -1 means no width was given yet. A SetWidth or CreateWidth that came before Start keeps its
  // value.
  if (startingWidth == -1) startingWidth = Width();
}

float UICarvingSpacer::Width() const {
  const auto* rect = GetComponent<engine::RectTransform>();
  return rect ? rect->sizeDelta().x : 0;
}

// Only the width changes; the slot keeps its height.
void UICarvingSpacer::ApplyWidth(float width) {
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetSizeDelta({width, rect->sizeDelta().y});
  // The strip lays its slots out again around the new width.
  engine::Transform* parent = transform().parent();
  if (auto* layout = parent ? parent->gameObject().GetComponent<engine::LayoutGroup>() : nullptr) layout->SetDirty();
}

void UICarvingSpacer::SetWidth(float width) {
  ApplyWidth(width);
  startingWidth = width;
}

// startingWidth must be set before the animation, which scales it. An inactive slot cannot animate
// and simply takes the full width.
void UICarvingSpacer::CreateWidth(float width) {
  startingWidth = width;
  ApplyWidth(width);
  if (gameObject().activeInHierarchy()) StartCoroutine(Animate(0, 1, false));
}

void UICarvingSpacer::Remove() {
  if (isDeleting) return;
  // An inactive object runs no coroutine, so a shrink would never reach its destroying end.
  if (!gameObject().activeInHierarchy()) {
    engine::DestroyImmediate(&gameObject());
    return;
  }
  isDeleting = true;
  // Stops a grow still under way, which would otherwise write the width against the shrink.
  StopAllCoroutines();
  // Start may not have run yet, and -1 would scale to negative widths.
  if (startingWidth < 0) startingWidth = Width();
  StartCoroutine(Animate(1, 0, true));
}

engine::Coroutine UICarvingSpacer::Animate(float from, float to, bool destroyAtEnd) {
  float timer = 0;
  while (true) {
    // A speed of 0 or less finishes in the first pass without dividing. With speed 0.25 and
    // startingWidth 100, a shrink at 0.1 s has progress 0.4 and width 60.
    const float progress = speed > 0 ? engine::Mathf::Clamp01(timer / speed) : 1;
    ApplyWidth(startingWidth * (from + (to - from) * progress));
    if (progress >= 1) break;
    co_await engine::NextFrame();
    timer += engine::Time::deltaTime();
  }
  if (destroyAtEnd) engine::Destroy(&gameObject());
}
