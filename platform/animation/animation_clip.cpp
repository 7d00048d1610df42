/*
 * Builds clips from JSON and reads the value of a track at a given time. Loading goes track by
 * track into a new clip and drops a bad key or track without giving up the rest. Keys and events
 * are sorted by time once they are read, which the binary search in sampling relies on. A track
 * left with no keys is not stored, so sampling can take the first key without a check.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace engine {
namespace {

bool ParseProperty(const std::string& text, AnimatedProperty& property) {
  static const std::pair<const char*, AnimatedProperty> names[] = {
      {"position", AnimatedProperty::Position},
      {"scale", AnimatedProperty::Scale},
      {"rotation", AnimatedProperty::Rotation},
      {"color", AnimatedProperty::Color},
      {"sprite", AnimatedProperty::Sprite},
      {"graphicColor", AnimatedProperty::GraphicColor},
      {"graphicAlpha", AnimatedProperty::GraphicAlpha},
      {"canvasGroupAlpha", AnimatedProperty::CanvasGroupAlpha},
      {"enabled", AnimatedProperty::Enabled},
      {"active", AnimatedProperty::Active}};
  for (const auto& [name, value] : names) {
    if (text == name) {
      property = value;
      return true;
    }
  }
  return false;
}

// How many numbers a key of this property needs. Rotation, the two alphas and the two flags fall
// to the default of 1; a sprite's 0 says that its value is not numeric.
int Components(AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale: return 3;
    case AnimatedProperty::Color:
    case AnimatedProperty::GraphicColor: return 4;
    case AnimatedProperty::Sprite: return 0;
    default: return 1;
  }
}

// Sprites and flags jump from key to key.
bool Stepped(AnimatedProperty property) {
  return property == AnimatedProperty::Sprite || property == AnimatedProperty::Enabled ||
         property == AnimatedProperty::Active;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string name,
                                                       const SpriteResolver& sprites) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  const std::string where = "Animation clip " + clip->name + ": ";
  // The caller gets an empty clip of length 0 here, not null.
  if (!json.is_object()) {
    Debug::LogError(where + "expected an object");
    return clip;
  }
  clip->loop = json.value("loop", false);
  // Latest time among the accepted keys and the events, used when the file gives no length: a last
  // key at 0.25 and an event at 0.4 make a length of 0.4.
  float lastTime = 0;
  for (const auto& track : json.value("tracks", nlohmann::json::array())) {
    AnimationTrack parsed;
    parsed.path = track.value("path", "");
    if (!ParseProperty(track.value("property", ""), parsed.property)) {
      Debug::LogWarning(where + "unknown property " + track.value("property", ""));
      continue;
    }
    if (parsed.property == AnimatedProperty::Enabled) {
      parsed.component = track.value("component", "");
      if (parsed.component.empty()) {
        Debug::LogWarning(where + "an \"enabled\" track names no component");
        continue;
      }
    }
    const int components = Components(parsed.property);
    for (const auto& key : track.value("keys", nlohmann::json::array())) {
      AnimationTrack::Key k;
      k.time = key.value("t", 0.0f);
      const auto value = key.find("v");
      if (value == key.end()) continue;
      if (parsed.property == AnimatedProperty::Sprite) {
        if (!value->is_string()) continue;
        // The key is kept even when the sprite is null, so the previous sprite does not hold past
        // this time.
        k.sprite = sprites ? sprites(value->get<std::string>()) : nullptr;
      } else if (components == 1 && value->is_number()) {
        // A single-number property accepts 1 as well as [1]. JSON true is not a number here, so a
        // flag has to be written as 0 or 1.
        k.value[0] = value->get<float>();
      } else if (value->is_array() && int(value->size()) >= components) {
        for (int i = 0; i < components; ++i) k.value[i] = (*value)[size_t(i)].is_number() ? (*value)[size_t(i)].get<float>() : 0;
      } else {
        Debug::LogWarning(where + "a key of " + track.value("property", "") + " has the wrong value");
        continue;
      }
      lastTime = std::max(lastTime, k.time);
      parsed.keys.push_back(std::move(k));
    }
    // The stable sort keeps file order among equal times, so two keys at 0.5 make a jump: times
    // below 0.5 lead to the first, and 0.5 itself already starts from the second.
    std::stable_sort(parsed.keys.begin(), parsed.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    if (!parsed.keys.empty()) clip->tracks.push_back(std::move(parsed));
  }
  for (const auto& event : json.value("events", nlohmann::json::array())) {
    AnimationEventInfo info;
    info.time = event.value("t", 0.0f);
    info.functionName = event.value("function", "");
    info.stringParameter = event.value("string", "");
    info.floatParameter = event.value("float", 0.0f);
    info.intParameter = event.value("int", 0);
    lastTime = std::max(lastTime, info.time);
    clip->events.push_back(std::move(info));
  }
  std::stable_sort(clip->events.begin(), clip->events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  clip->length = json.value("length", lastTime);
  return clip;
}

void AnimationClip::Sample(const AnimationTrack& track, float time, float out[4], SpritePtr* sprite) {
  const auto& keys = track.keys;
  // Finds the first key later than the time, so a key exactly at the time counts as reached. The
  // track must have at least one key.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& key) { return t < key.time; });
  const AnimationTrack::Key* a = next == keys.begin() ? &keys.front() : &*(next - 1);
  if (Stepped(track.property)) {
    if (sprite) *sprite = a->sprite;
    std::copy(std::begin(a->value), std::end(a->value), out);
    return;
  }
  const AnimationTrack::Key* b = next == keys.end() ? a : &*next;
  float span = b->time - a->time;
  // Before the first key both ends are that key, and after the last both are the last, so the span
  // is 0 and the value holds. With 0 at time 0 and 0.3 at 0.25, time 0.1 gives f = 0.4 and a value
  // of 0.12. Rotation is blended as a plain number too: halfway from 350 to 10 is 180.
  float f = span > 0 ? (time - a->time) / span : 0;
  for (int i = 0; i < 4; ++i) out[i] = Mathf::LerpUnclamped(a->value[i], b->value[i], Mathf::Clamp01(f));
}

}  // namespace engine
