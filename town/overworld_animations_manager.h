#pragma once
// Overworld_Animations_Manager: the town's emotes over a townsperson's head. So far what a
// conversation asks of it; the emotes' pictures and animation come with the town.
#include "platform/core/component.h"

class Overworld_Animations_Manager : public engine::Cloneable<Overworld_Animations_Manager> {
 public:
  enum class Animation_Type : int { love, hungry, mad, sad };

  /// The town's manager; none outside the town.
  static inline Overworld_Animations_Manager* main = nullptr;

  /// Shows the emote at the conversation's current townsperson speaker.
  void ShowAnimation(Animation_Type type) { (void)type; }

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
