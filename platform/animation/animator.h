#pragma once
// Plays an AnimatorController on its object: each layer is in one state whose clip moves,
// turns, scales, tints and swaps the sprites of the object and its children, colours and fades
// their UI graphics and canvas groups, and switches components and objects on and off (a fade,
// a banner, a window's "Out" state that hides its box); parameters and triggers move layers
// between states; clip events call the object's event receivers.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/core/component.h"

namespace engine {

class GameObject;

/// A component that wants the clip events of the Animator on its object.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEventInfo& event) = 0;
};

struct AnimatorStateInfo {
  std::string name;
  /// Seconds in the state over the clip length: grows past 1 as a loop repeats.
  float normalizedTime = 0;
  float length = 0;
  /// The state's own speed (with its speed parameter), without the animator's.
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view stateName) const { return name == stateName; }
};

struct AnimatorClipInfo {
  AnimationClipPtr clip;
  float weight = 1;
};

class Animator : public Cloneable<Animator> {
 public:
  /// Multiplies every state's speed.
  float speed = 1;

  const AnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }
  /// Swaps the controller: parameters take their defaults and each layer starts its default state.
  void SetController(AnimatorControllerPtr controller);

  /// Switches to a state now (layer -1: the first layer that has it), at a normalised time.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  [[nodiscard]] bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  [[nodiscard]] float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  [[nodiscard]] int GetInteger(std::string_view name) const;
  [[nodiscard]] bool HasParameter(std::string_view name) const;

  [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  [[nodiscard]] std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
  /// The length of a clip of the controller by name (0 when it has none).
  [[nodiscard]] float GetClipLength(std::string_view clipName) const;

  /// Moves every layer on by `seconds` of game time (Update does this each frame).
  void Advance(float seconds);

 protected:
  /// An animator enabled again after being disabled starts over, as the scenes are authored to
  /// expect: parameters at their defaults, each layer in its default state, so an object that its
  /// own "out" clip hid shows again when it is next shown, whatever was played while it was hidden.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// What one track moves: its object and, for a component's property, that component.
  struct Binding {
    Ref<GameObject> object;
    Ref<Component> component;
  };
  struct LayerState {
    int state = -1;
    float time = 0;              // seconds of clip time played in the state
    bool eventsFromStart = true; // events at the state's start time are still due
    std::vector<Binding> bindings;  // per track of the state's clip
  };
  void Enter(size_t layer, int state, float normalizedTime);
  void Bind(size_t layer);
  void ApplyPose(size_t layer);
  bool FireEvents(size_t layer, float from, float to);
  bool TakeTransition(size_t layer);
  bool ConditionHolds(const AnimatorCondition& condition) const;
  float StateSpeed(const AnimatorState& state) const;
  int Parameter(std::string_view name, AnimatorParameterType type) const;

  AnimatorControllerPtr controller_;
  std::vector<float> values_;
  std::vector<LayerState> layers_;
  bool restartOnEnable_ = false;
};

/// Controllers and clips from content/animations/, loaded once by name.
class AnimationLibrary {
 public:
  static AnimationLibrary& current();
  /// "<name>.controller.json"; null (logged) when missing.
  AnimatorControllerPtr Controller(const std::string& name);
  /// "<name>.anim.json"; null (logged) when missing.
  AnimationClipPtr Clip(const std::string& name);

 private:
  std::vector<std::pair<std::string, AnimatorControllerPtr>> controllers_;
  std::vector<std::pair<std::string, AnimationClipPtr>> clips_;
};

}  // namespace engine
