#pragma once
// Templates named in authored JSON: the catalogue's items and enemies, and registered templates.
#include <string>

#include "platform/core/object.h"

namespace engine {
class GameObject;
}

namespace authored {

/// The template of that name; throws std::invalid_argument when nothing carries the name.
[[nodiscard]] engine::Ref<engine::GameObject> TemplateNamed(const std::string& name);

}  // namespace authored
