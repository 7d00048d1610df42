#pragma once
// Overworld_Animations_Manager: the emotion bubble over the townsperson who is speaking.
#include <array>
#include <string_view>
#include <vector>

#include "heroes/authored_enum.h"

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

/// The emotions as conversations and the bubbles' template name them.
template <>
struct EnumNames<Overworld_Animations_Manager::Animation_Type> {
  static constexpr std::array<std::string_view, 4> names{"love", "hungry", "mad", "sad"};
};
