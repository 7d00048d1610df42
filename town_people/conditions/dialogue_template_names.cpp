// DialogueTemplateNames: templates by name for the conversations' fields.
#include "town_people/conditions/dialogue_template_names.h"

#include <stdexcept>

#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/engine.h"
#include "platform/core/templates.h"

namespace DialogueTemplateNames {

engine::GameObject& Template(const engine::OrderedJson& name) {
  if (!name.is_string()) throw std::invalid_argument("expected a template name, found " + name.dump());
  const std::string text = name.get<std::string>();
  // The text is tried as it stands first, in the current engine's templates and then through
  // Templates; the looser search by display name is the last resort.
  if (engine::GameObject* built = engine::Engine::current().templates().Find(text)) return *built;
  if (engine::Templates::Has(text)) {
    if (engine::GameObject* found = engine::Templates::Get(text)) return *found;
  }
  // Both sides go through GetDisplayName, so two different names match when they reduce to the
  // same display name; the first such item wins.
  const std::string wanted = Item2::GetDisplayName(text);
  for (engine::GameObject* item : DebugItemManager::LoadTo("Items")) {
    if (Item2::GetDisplayName(item->name) == wanted) return *item;
  }
  throw std::invalid_argument("no template named \"" + text + "\"");
}

// The result has one entry per name, in order, which CheckIfBuildingExists needs when it compares
// its count with the list's size. One unknown name throws and no list is returned.
std::vector<engine::Ref<engine::GameObject>> Templates(const engine::OrderedJson& names) {
  if (!names.is_array()) throw std::invalid_argument("expected a list of template names, found " + names.dump());
  std::vector<engine::Ref<engine::GameObject>> out;
  for (const auto& name : names) out.emplace_back(&Template(name));
  return out;
}

}  // namespace DialogueTemplateNames
