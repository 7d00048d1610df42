// Templates named in authored JSON.
#include "heroes/authored_templates.h"

#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/core/templates.h"

namespace authored {

engine::Ref<engine::GameObject> TemplateNamed(const std::string& name) {
  // The engine's own templates are asked first and win over a registered one of the same name; Get
  // runs only once Has has confirmed the name.
  engine::GameObject* found = engine::Engine::current().templates().Find(name);
  if (!found && engine::Templates::Has(name)) found = engine::Templates::Get(name);
  if (!found) throw std::invalid_argument("no template named \"" + name + "\"");
  return found;
}

}  // namespace authored
