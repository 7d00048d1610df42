/*
 * Rolls a number by stacking number texts on a strip and sliding the strip until the last one
 * reaches the counter's own position. ChangeTo builds the stack and starts the coroutine, which
 * ends in EndScroll, where all but the last text are removed. The last child must therefore be the
 * newest number, and Start supplies the first one, without which ChangeTo does nothing.
 */
#include "frontend/counter.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

void Counter::Start() {
  rectTransform = GetComponent<engine::RectTransform>();
  if (const auto* canvas = GetComponentInParent<engine::Canvas>()) scale = canvas->transform().localScale().y;
  InstantChangeTo(value);
}

engine::GameObject* Counter::AddNumber(int shown, engine::Vector3 at) {
  if (!numberPrefab || !numbersParent) return nullptr;
  engine::GameObject* number = engine::Instantiate(*numberPrefab, numbersParent.get());
  number->transform().SetPosition(at);
  if (auto* label = number->GetComponentInChildren<engine::TextLabel>()) label->SetText(std::to_string(shown));
  return number;
}

void Counter::InstantChangeTo(int newValue) {
  value = newValue;
  if (numbersParent) AddNumber(newValue, numbersParent->position());
  EndScroll();
}

// The children must go at once, since the loop waits for the count to fall. The strip is moved
// before its remaining child, because moving the parent carries the child along.
void Counter::EndScroll() {
  if (!numbersParent) return;
  while (numbersParent->childCount() > 1) engine::DestroyImmediate(&numbersParent->GetChild(0)->gameObject());
  numbersParent->SetPosition(transform().position());
  if (numbersParent->childCount() == 1) numbersParent->GetChild(0)->SetPosition(transform().position());
}

void Counter::ChangeTo(int newValue) {
  if (newValue == value || !numbersParent || numbersParent->childCount() == 0) return;
  // A roll cut short leaves its strip and texts where they are; the new stack continues from the
  // last text's present position.
  StopCoroutine(rolling_);
  const engine::Vector3 from = numbersParent->GetChild(numbersParent->childCount() - 1)->position();
  const float height = rectTransform ? rectTransform->sizeDelta().y * transform().lossyScale().y : 1;
  const int step = newValue > value ? 1 : -1;
  // Larger numbers stack above the one shown, smaller ones below.
  for (int shown = value + step, k = 1;; shown += step, ++k) {
    // From 5 to 8 with a height of 50 and spacing 0.7, the texts 6, 7 and 8 stand 35, 70 and 105
    // above the 5.
    AddNumber(shown, {from.x, from.y + float(step * k) * spacingDifference * height, from.z});
    if (shown == newValue) break;
  }
  value = newValue;
  rolling_ = StartCoroutine(Roll());
}

engine::Coroutine Counter::Roll() {
  isRunning = true;
  const auto last = [this]() -> engine::Transform* {
    return numbersParent && numbersParent->childCount() > 0 ? numbersParent->GetChild(numbersParent->childCount() - 1) : nullptr;
  };
  const float home = transform().position().y;
  // The direction is fixed once, from the side the last number starts on. The loop stops when that
  // number reaches or passes home, and EndScroll takes out the overshoot.
  const bool above = last() && last()->position().y > home;
  for (engine::Transform* number = last(); number && (above ? number->position().y > home : number->position().y < home);
       number = last()) {
    engine::Vector3 at = numbersParent->position();
    const float moved = speed * scale * engine::Time::deltaTime();
    at.y += above ? -moved : moved;
    numbersParent->SetPosition(at);
    co_await engine::NextFrame{};
  }
  EndScroll();
  isRunning = false;
}
