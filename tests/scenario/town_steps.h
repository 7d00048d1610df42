#pragma once
// Steps shared by the town's scenarios.
#include <string>

#include "core/langauge_manager.h"
#include "platform/core/object_registry.h"
#include "platform/ui/text_label.h"

namespace scenario {

/// Some label of the scene shows the text of that key, as a pop-up does.
[[nodiscard]] inline bool ShowsText(const std::string& key) {
  const std::string text = LangaugeManager::main->GetTextByKey(key);
  for (const engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>()) {
    if (label->text() == text) return true;
  }
  return false;
}

}  // namespace scenario
