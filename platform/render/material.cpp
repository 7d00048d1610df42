/*
 * Builds materials from JSON and applies them to quads before they are drawn. Parsing is lenient:
 * a shader, colour or float it cannot use is logged and leaves the default in place, and input
 * that is not an object gives a default material, not null. Float properties live in a map by
 * name.
 */
#include "platform/render/material.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& json) {
  auto material = std::make_shared<Material>();
  if (!json.is_object()) {
    Debug::LogWarning("Material: expected an object");
    return material;
  }
  material->name = json.value("name", "");
  const std::string label = "Material " + material->name + ": ";
  for (const auto& [key, value] : json.items()) {
    if (key == "name") continue;
    if (key == "shader") {
      if (value == "Sprite") {
        material->shader = MaterialShader::Sprite;
      } else if (value == "Outline") {
        material->shader = MaterialShader::Outline;
      } else {
        Debug::LogWarning(label + "unknown shader " + value.dump() + " (\"Sprite\" or \"Outline\")");
      }
    } else if (key == "color") {
      if (value.is_array() && (value.size() == 3 || value.size() == 4) &&
          std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
        // Three numbers give an opaque colour; the fourth, when present, is the alpha.
        material->color = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                           value.size() == 4 ? value[3].get<float>() : 1.0f};
      } else {
        Debug::LogWarning(label + "color is not [r, g, b] or [r, g, b, a]");
      }
    } else if (key == "floats" && value.is_object()) {
      for (const auto& [property, number] : value.items()) {
        if (number.is_number()) {
          material->SetFloat(property, number.get<float>());
        } else {
          Debug::LogWarning(label + "property " + property + " is not a number");
        }
      }
    } else {
      // A "floats" value that is not an object also lands here, because the branch above tests key
      // and type together.
      Debug::LogWarning(label + "unknown key \"" + key + "\" is skipped");
    }
  }
  return material;
}

void Material::Shade(DrawQuad& quad) const {
  // The outline case leaves the quad's own colour alone and returns before the tint is multiplied
  // in. Without "_Thick" the thickness is 0.
  if (shader == MaterialShader::Outline) {
    quad.outline = {color, GetFloat("_Thick")};
    return;
  }
  quad.color = quad.color * color;
}

bool Material::HasProperty(std::string_view property) const { return floats_.find(property) != floats_.end(); }

// A missing property and one stored as 0 read the same; HasProperty tells them apart.
float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  // The map's transparent comparator lets the view be looked up directly, so a string is built
  // only when a property is first added.
  auto it = floats_.find(property);
  if (it == floats_.end()) {
    floats_.emplace(std::string(property), value);
  } else {
    it->second = value;
  }
}

}  // namespace engine
