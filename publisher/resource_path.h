#pragma once
// ResourcePath: where the shell's templates lie.
#include <string>

#include "publisher/ui_window.h"

class ResourcePath {
 public:
  /// "UI/" and the window id's name.
  [[nodiscard]] static std::string GetUIPrefabPath(UIWindowId id) { return "UI/" + std::string(NameOf(id)); }
};
