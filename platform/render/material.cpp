#include "platform/render/material.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace engine {

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& json) {
  auto material = std::make_shared<Material>();
  if (!json.is_object()) {
    Debug::LogWarning("Material: expected an object");
    return material;
  }
  material->name = json.value("name", "");
  if (auto floats = json.find("floats"); floats != json.end() && floats->is_object()) {
    for (const auto& [key, value] : floats->items()) {
      if (value.is_number()) {
        material->SetFloat(key, value.get<float>());
      } else {
        Debug::LogWarning("Material " + material->name + ": property " + key + " is not a number");
      }
    }
  }
  return material;
}

bool Material::HasProperty(std::string_view property) const { return floats_.find(property) != floats_.end(); }

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  if (it == floats_.end()) {
    floats_.emplace(std::string(property), value);
  } else {
    it->second = value;
  }
}

}  // namespace engine
