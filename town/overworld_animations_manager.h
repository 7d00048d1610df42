#pragma once
// Overworld_Animations_Manager: the emotion bubble over the townsperson who is speaking.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class Overworld_Animations_Manager : public engine::Cloneable<Overworld_Animations_Manager> {
 public:
  enum class Animation_Type : int { love, hungry, mad, sad };
  struct Animation {
    Animation_Type animation_Type = Animation_Type::love;
    engine::Ref<engine::GameObject> bubble;
  };

  static inline Overworld_Animations_Manager* main = nullptr;
  std::vector<Animation> animations;

  /// Hides every bubble, moves over the speaker and shows the first bubble of the type.
  void ShowAnimation(Animation_Type type);

 protected:
  void Awake() override {
    if (!main) main = this;
  }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
