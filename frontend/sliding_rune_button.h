#pragma once
// SlidingRuneButton: one arrow of a sliding rune, which knows its way and what it belongs to.
#include "platform/core/component.h"
#include "platform/core/math.h"

class GameFlowManager;
class Item2;
class SlidingRune;
class Vaduzur;

class SlidingRuneButton : public engine::Cloneable<SlidingRuneButton> {
 public:
  engine::Ref<Vaduzur> vaduzur;
  engine::Vector2 direction;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<SlidingRune> slidingRune;
  engine::Ref<Item2> myItem;

 protected:
  void Start() override;
};
