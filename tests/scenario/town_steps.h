#pragma once
// Steps shared by the town's scenarios.
#include <string>

#include "core/langauge_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"
#include "town/overworld_manager.h"

namespace scenario {

/// Some label of the scene shows the text of that key, as a pop-up does.
[[nodiscard]] inline bool ShowsText(const std::string& key) {
  const std::string text = LangaugeManager::main->GetTextByKey(key);
  for (const engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>()) {
    if (label->text() == text) return true;
  }
  return false;
}

/// A structure of the town's templates, as the town's layout places one.
inline engine::GameObject& PlaceStructure(const char* name, engine::Vector3 at) {
  engine::GameObject* made =
      engine::Instantiate(*engine::Templates::Get(name), &Overworld_Manager::main->buildingsParent.get()->gameObject().transform());
  made->transform().SetPosition(at);
  made->name = Item2::GetDisplayName(name);
  return *made;
}

}  // namespace scenario
