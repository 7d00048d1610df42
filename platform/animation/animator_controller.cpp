/*
 * Builds controllers from JSON and finds their states, clips and parameters by name. The file
 * links its items by name, and loading turns most of these links into indices, so order matters:
 * parameters come before layers, and a layer's states before its default state and transitions.
 * Items that cannot be resolved are logged, and mostly left out, so that the indices which remain
 * are valid for the animator, which uses them unchecked.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace engine {

// The first state wins when names repeat. Transitions and the animator keep the index, so states
// must not be reordered or removed after loading.
int AnimatorLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return int(i);
  }
  return -1;
}

// Lists clips in layer and state order, with a clip used by several states once. Sameness is
// judged by pointer, not by name.
std::vector<AnimationClipPtr> AnimatorController::animationClips() const {
  std::vector<AnimationClipPtr> clips;
  for (const auto& layer : layers) {
    for (const auto& state : layer.states) {
      if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) clips.push_back(state.clip);
    }
  }
  return clips;
}

// Matches the clip's own name, not the state's. The list is rebuilt on every call, so a caller
// that asks often should keep the result.
AnimationClipPtr AnimatorController::FindClip(std::string_view clipName) const {
  for (const auto& clip : animationClips()) {
    if (clip->name == clipName) return clip;
  }
  return nullptr;
}

// The index also serves for the animator's value list; -1 means there is no such parameter.
int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == parameterName) return int(i);
  }
  return -1;
}

namespace {

// Leaves the output untouched when the text is not in the table, so callers must test the result.
template <class Enum, size_t N>
bool Lookup(const std::string& text, const std::pair<const char*, Enum> (&table)[N], Enum& out) {
  for (const auto& [name, value] : table) {
    if (text == name) {
      out = value;
      return true;
    }
  }
  return false;
}

constexpr std::pair<const char*, AnimatorParameterType> kParameterTypes[] = {
    {"trigger", AnimatorParameterType::Trigger}, {"bool", AnimatorParameterType::Bool},
    {"float", AnimatorParameterType::Float}, {"int", AnimatorParameterType::Int}};
constexpr std::pair<const char*, AnimatorConditionMode> kModes[] = {
    {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
    {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
    {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string name,
                                                                 const ClipResolver& clips) {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = std::move(name);
  const std::string where = "Animator controller " + controller->name + ": ";
  // Gives back a controller without layers, not null.
  if (!json.is_object()) {
    Debug::LogError(where + "expected an object");
    return controller;
  }
  for (const auto& p : json.value("parameters", nlohmann::json::array())) {
    AnimatorParameter parameter;
    parameter.name = p.value("name", "");
    if (!Lookup(p.value("type", ""), kParameterTypes, parameter.type)) {
      Debug::LogWarning(where + "parameter " + parameter.name + " has an unknown type");
      // Conditions that name a dropped parameter are not understood later on, so their transitions
      // go as well.
      continue;
    }
    if (auto d = p.find("default"); d != p.end()) {
      // Values are held as floats: true becomes 1, a number is taken as it is, and anything else,
      // such as a string, becomes 0.
      parameter.defaultValue = d->is_boolean() ? (d->get<bool>() ? 1.0f : 0.0f) : d->is_number() ? d->get<float>() : 0.0f;
    }
    controller->parameters.push_back(std::move(parameter));
  }
  for (const auto& l : json.value("layers", nlohmann::json::array())) {
    AnimatorLayer layer;
    layer.name = l.value("name", "Base Layer");
    for (const auto& s : l.value("states", nlohmann::json::array())) {
      AnimatorState state;
      state.name = s.value("name", "");
      std::string clipName = s.value("clip", "");
      if (!clipName.empty()) {
        // A state whose clip is not found is kept, so transitions to and from it still resolve; it
        // just moves nothing.
        state.clip = clips ? clips(clipName) : nullptr;
        if (!state.clip) Debug::LogWarning(where + "state " + state.name + " has no clip " + clipName);
      }
      state.speed = s.value("speed", 1.0f);
      state.speedParameter = s.value("speedParameter", "");
      layer.states.push_back(std::move(state));
    }
    // A layer must have a state to start in. Dropping one shifts those after it: if the first is
    // dropped, the second becomes layer 0.
    if (layer.states.empty()) {
      Debug::LogWarning(where + "layer " + layer.name + " has no states");
      continue;
    }
    // An unknown default gives -1, which is raised to 0, the first state.
    layer.defaultState = std::max(0, layer.FindState(l.value("defaultState", layer.states.front().name)));
    for (const auto& t : l.value("transitions", nlohmann::json::array())) {
      AnimatorTransition transition;
      std::string from = t.value("from", "any"), to = t.value("to", "");
      // Both any and an unknown name end up as -1, so the check below looks at the text to tell
      // them apart. A state called any cannot be named as a source.
      transition.from = from == "any" ? -1 : layer.FindState(from);
      transition.to = layer.FindState(to);
      if ((from != "any" && transition.from < 0) || transition.to < 0) {
        Debug::LogWarning(where + "transition " + from + " -> " + to + " names a missing state");
        continue;
      }
      transition.hasExitTime = t.value("hasExitTime", false);
      // By default the exit time is one full play of the clip.
      transition.exitTime = t.value("exitTime", 1.0f);
      bool understood = true;
      for (const auto& c : t.value("conditions", nlohmann::json::array())) {
        AnimatorCondition condition;
        condition.parameter = c.value("parameter", "");
        condition.threshold = c.value("threshold", 0.0f);
        // A condition without a mode means if, so naming a trigger or bool is enough. Parameters
        // are complete by now, so a name not found here stays unknown.
        if (!Lookup(c.value("mode", "if"), kModes, condition.mode) || controller->FindParameter(condition.parameter) < 0) {
          understood = false;
          break;
        }
        transition.conditions.push_back(std::move(condition));
      }
      // A transition missing one of its conditions would fire too often: leave it out.
      if (!understood) {
        Debug::LogWarning(where + "transition " + from + " -> " + to + " has a condition that is not understood");
        continue;
      }
      layer.transitions.push_back(std::move(transition));
    }
    controller->layers.push_back(std::move(layer));
  }
  return controller;
}

}  // namespace engine
