#pragma once
// RunTypeSelector: the mode and mission selection screen. So far the card text of a list of run
// properties, which mission cards show; the screen itself comes with the run set-up screens.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "run/run_type.h"

class RunTypeSelector : public engine::Cloneable<RunTypeSelector> {
 public:
  /// One rich-text line per run property shown on cards, each between "<br>"s. The lines are
  /// written with the run types' texts; until they exist no property has one and the text is "".
  [[nodiscard]] static std::string GetProperties(const std::vector<RunType::RunProperty>& runProperties) {
    (void)runProperties;
    return {};
  }
};
