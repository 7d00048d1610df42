#pragma once
// How a renderer is shaded: a named material with named float values that the game reads and
// writes (the item outline's "_Thick"). Renderers share a material until one asks for its own.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "nlohmann/json_fwd.hpp"
#include "platform/core/math.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(std::string materialName) : name(std::move(materialName)) {}

  /// Reads {"name": ..., "floats": {"_Thick": 1.5, ...}}; bad fields are logged and skipped.
  static std::shared_ptr<Material> FromJson(const nlohmann::json& json);

  std::string name;
  /// The tint the shader applies (the puzzle run's red and blue outlines).
  Color color = Color::white();
  [[nodiscard]] bool HasProperty(std::string_view property) const;
  /// 0 for a property the material does not have.
  [[nodiscard]] float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);

 private:
  std::map<std::string, float, std::less<>> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
