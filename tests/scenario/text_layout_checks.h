#pragma once
// What a player would see as a broken label: lines drawn over each other, and text that does not
// fit the label's rectangle.
#include <string>

#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace scenario {

/// "" when every line of the label stands clear of the one above it; else which lines overlap.
inline std::string OverlappingLines(engine::TextLabel& label) {
  const engine::TextInfo& info = label.textInfo();
  for (size_t l = 1; l < info.lineInfo.size(); ++l) {
    const engine::TextLineInfo& above = info.lineInfo[l - 1];
    const engine::TextLineInfo& below = info.lineInfo[l];
    const float overlap = (below.baseline + below.ascender) - (above.baseline - above.descender);
    if (overlap > 0.01f) {
      return "line " + std::to_string(l) + " reaches " + std::to_string(overlap) + " px into line " + std::to_string(l - 1);
    }
  }
  return "";
}

/// "" when the laid-out text fits the label's rectangle; else by how much it does not.
inline std::string Overflow(engine::TextLabel& label) {
  const engine::TextInfo& info = label.textInfo();
  const engine::Vector2 size = label.rectTransform().rect().size();
  std::string what;
  if (info.contentWidth > size.x + 0.5f) what += "width " + std::to_string(info.contentWidth) + " > " + std::to_string(size.x);
  if (info.contentHeight > size.y + 0.5f) {
    what += (what.empty() ? "" : ", ") + std::string("height ") + std::to_string(info.contentHeight) + " > " + std::to_string(size.y);
  }
  return what;
}

}  // namespace scenario
