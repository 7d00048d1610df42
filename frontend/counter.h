#pragma once
// Counter: a number that rolls to a new value like a mechanical counter: the numbers between the
// old and the new one are stacked on a strip, which slides until the new one sits in the window.
#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class RectTransform;
}

class Counter : public engine::Cloneable<Counter> {
 public:
  engine::Ref<engine::RectTransform> rectTransform;
  /// The strip holding the number texts; its last child shows `value`.
  engine::Ref<engine::Transform> numbersParent;
  /// One number text.
  engine::Ref<engine::GameObject> numberPrefab;
  float speed = 3;
  float scale = 1;
  /// How far apart the stacked numbers stand, in heights of the counter.
  float spacingDifference = 0.7f;
  int value = 0;
  bool isRunning = false;

  /// Rolls to the value.
  void ChangeTo(int newValue);
  /// Shows the value at once.
  void InstantChangeTo(int newValue);
  /// Keeps only the last number and puts the strip back at the counter.
  void EndScroll();

 protected:
  void Start() override;

 private:
  engine::GameObject* AddNumber(int shown, engine::Vector3 at);
  engine::Coroutine Roll();
  engine::CoroutineHandle rolling_;
};
