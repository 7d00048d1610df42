#pragma once
// ClickEvent: the early town's hint of where to click. It shows while its townsperson is away
// and the exclamation mark is up, and goes for good once the tutorial arrow has appeared, or when
// the town already has more than two townspeople about two seconds after it starts.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

class Overworld_NPC;

class ClickEvent : public engine::Cloneable<ClickEvent> {
 public:
  engine::Ref<engine::GameObject> exclamation;
  /// The hint.
  engine::Ref<engine::SpriteRenderer> clickEvent;
  /// The townsperson whose absence the hint is for.
  engine::Ref<engine::GameObject> zezeda;
  engine::Ref<engine::GameObject> arrowParent;
  /// Where the townspeople counted stand.
  engine::Ref<engine::Transform> NPCS;
  std::vector<Overworld_NPC*> _npcs;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine RemoveInABusyTown();
  void RemoveHint();
};
