#pragma once
// Overworld_NPC_UI_Button: one entry of the town's list of townspeople. It shows the person's
// name and portrait (greyed while they have nothing new to say); a press walks the hero to them
// when a path reaches them, and says "gm39" otherwise.
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine
class Overworld_NPC;

class Overworld_NPC_UI_Button : public engine::Cloneable<Overworld_NPC_UI_Button> {
 public:
  /// Left of this no path search is tried: the person is off the town's map.
  static constexpr float kOffTheMapX = -23.5f;

  engine::Ref<Overworld_NPC> npc;
  engine::Ref<engine::Image> npcImage;
  engine::Ref<engine::TextLabel> npcName;

  void Setup(Overworld_NPC& person);
  /// Bound to the entry's button.
  void PressButton();
  engine::Coroutine FindPath();
  void MoveToNPC();

 protected:
  void Awake() override;

 private:
  void Refuse();
  engine::CoroutineHandle findPathCoroutine;
};
