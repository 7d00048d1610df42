#pragma once
// An animation clip: keyframed tracks on the animated object or a child (by path), plus events
// at clip times. Clips are data under content/animations/ ("<name>.anim.json"):
//
//   { "length": 0.5, "loop": false,
//     "tracks": [ { "path": "", "property": "position", "keys": [ {"t": 0, "v": [0, 0, 0]},
//                                                                {"t": 0.25, "v": [0, 0.3, 0]} ] },
//                 { "path": "Body", "property": "sprite", "keys": [ {"t": 0, "v": "sprites/hero_0.png"} ] } ],
//     "events": [ {"t": 0.25, "function": "PerformActionEffect", "string": ""} ] }
//
// Properties: "position", "scale" (local, [x, y, z]), "rotation" (local z degrees), "color"
// ([r, g, b, a], the sprite renderer's colour), "sprite" (content path of an image),
// "graphicColor" ([r, g, b, a], the UI graphic's colour: an image's or a label's),
// "graphicAlpha" (that colour's alpha alone), "canvasGroupAlpha", "enabled" (a component's
// enabled flag, 0 or 1; the track names the component's type: "component": "Image") and
// "active" (the object's active flag, 0 or 1). Numbers are interpolated linearly; sprites and
// flags hold from one key until the next. Values hold before the first key and after the last.
// The length defaults to the last key or event time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nlohmann/json_fwd.hpp"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace engine {

enum class AnimatedProperty {
  Position, Scale, Rotation, Color, Sprite,
  GraphicColor, GraphicAlpha, CanvasGroupAlpha, Enabled, Active,
};

struct AnimationTrack {
  std::string path;  // "" for the animated object itself, else a child path "a/b"
  AnimatedProperty property = AnimatedProperty::Position;
  std::string component;  // "enabled": the type name of the component it switches
  struct Key {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
    SpritePtr sprite;
  };
  std::vector<Key> keys;  // by time
};

/// A call made when the clip's time passes `time`: the function name and its argument.
struct AnimationEventInfo {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

class AnimationClip {
 public:
  using SpriteResolver = std::function<SpritePtr(const std::string&)>;
  /// Reads the format above; bad tracks and keys are logged and skipped.
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string name,
                                                 const SpriteResolver& sprites);

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEventInfo> events;  // by time

  /// The track's value at a time (the four floats; a sprite through `sprite`).
  static void Sample(const AnimationTrack& track, float time, float out[4], SpritePtr* sprite);
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
