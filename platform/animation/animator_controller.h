#pragma once
// The state machine an Animator runs: parameters, and per layer the states (each playing a
// clip at a speed) and the transitions between them. Controllers are data under
// content/animations/ ("<name>.controller.json"):
//
//   { "parameters": [ {"name": "attack", "type": "trigger"}, {"name": "speed", "type": "float", "default": 1} ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [ {"name": "Idle", "clip": "Player_Idle"},
//                   {"name": "Attack", "clip": "Player_Attack", "speed": 1.5, "speedParameter": "speed"} ],
//       "transitions": [ {"from": "any", "to": "Attack", "conditions": [ {"parameter": "attack", "mode": "if"} ]},
//                        {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1} ] } ] }
//
// Parameter types: "trigger", "bool", "float", "int". Condition modes: "if", "ifNot" (bool and
// trigger), "greater", "less", "equals", "notEqual" (with "threshold"). A transition with exit
// time waits until the state's normalised time reaches it. Transitions switch at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nlohmann/json_fwd.hpp"
#include "platform/animation/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Float, Int };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  int from = -1;  // state index; -1: from any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
};

struct AnimatorState {
  std::string name;
  AnimationClipPtr clip;
  float speed = 1;
  std::string speedParameter;  // a float parameter multiplying the speed, if named
};

struct AnimatorLayer {
  std::string name;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int FindState(std::string_view stateName) const;
};

class AnimatorController {
 public:
  using ClipResolver = std::function<AnimationClipPtr(const std::string&)>;
  /// Reads the format above; unknown states and parameters are logged and left out.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string name,
                                                      const ClipResolver& clips);

  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  /// Every clip its states play, once each.
  [[nodiscard]] std::vector<AnimationClipPtr> animationClips() const;
  [[nodiscard]] AnimationClipPtr FindClip(std::string_view clipName) const;
  [[nodiscard]] int FindParameter(std::string_view parameterName) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
