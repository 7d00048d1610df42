#pragma once
// How a renderer is shaded: a named material with a shader, a tint and named float values that
// the game reads and writes. The "Sprite" shader multiplies the renderer's colour by the tint;
// the "Outline" shader draws the sprite as it is and an outline of the tint's colour around its
// opaque pixels, "_Thick" texels wide. Renderers share a material until one asks for its own.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "nlohmann/json_fwd.hpp"
#include "platform/core/math.h"
#include "platform/render/draw_list.h"

namespace engine {

enum class MaterialShader { Sprite, Outline };

class Material {
 public:
  Material() = default;
  explicit Material(std::string materialName) : name(std::move(materialName)) {}

  /// Reads {"name": ..., "shader": "Sprite" | "Outline", "color": [r, g, b, a],
  /// "floats": {"_Thick": 1.5, ...}}; bad fields and unknown keys are logged and skipped.
  static std::shared_ptr<Material> FromJson(const nlohmann::json& json);

  std::string name;
  MaterialShader shader = MaterialShader::Sprite;
  /// The tint the shader applies (the puzzle run's red and blue outlines).
  Color color = Color::white();

  /// What the material does to a quad of a renderer of this colour: its tint, its outline.
  void Shade(DrawQuad& quad) const;
  [[nodiscard]] bool HasProperty(std::string_view property) const;
  /// 0 for a property the material does not have.
  [[nodiscard]] float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);

 private:
  std::map<std::string, float, std::less<>> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
