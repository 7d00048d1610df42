#pragma once
// The faults a player sees in a laid-out window or screen, one line each: a text out of its
// rectangle, a word broken across lines, lines drawn over each other, two texts over each other
// and a text over a button it does not belong to (but where a window is meant so:
// kIntendedOverlaps). Object paths are given from the root looked at.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "text_layout_checks.h"

namespace scenario {

/// Texts meant to lie over a button, with why: (template, text, button) by object name.
struct Intended {
  const char *window, *text, *button;
};
inline const Intended kIntendedOverlaps[] = {
    // The caption inviting a touch to start lies on the login screen, whose whole panel is the
    // touch that logs a remembered account in.
    {"MainMenu", "StartText", "LoginPanel"},
    // A combatant's health and the numbers of its status effects lie on the touch area of its
    // status display, which opens the effects' cards.
    {"PrimaryCanvas", "Health", "PressArea"},
    {"PrimaryCanvas", "Value", "PressArea"},
};

inline bool IsIntended(const std::string& window, const engine::Transform& text, const engine::Transform& button) {
  return std::any_of(std::begin(kIntendedOverlaps), std::end(kIntendedOverlaps), [&](const Intended& entry) {
    return window == entry.window && text.gameObject().name == entry.text && button.gameObject().name == entry.button;
  });
}

struct Box {
  float left, right, bottom, top;
  [[nodiscard]] bool Overlaps(const Box& o, float margin = 0.5f) const {
    return left + margin < o.right && o.left + margin < right && bottom + margin < o.top && o.bottom + margin < top;
  }
};

inline Box WorldBox(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return {corners[0].x, corners[2].x, corners[0].y, corners[2].y};
}

/// Where the label's visible characters draw, in world units; none when it draws nothing.
inline std::optional<Box> DrawnBox(engine::TextLabel& label) {
  const engine::TextInfo& info = label.textInfo();
  std::optional<Box> box;
  for (int i = 0; i < info.characterCount && i < label.maxVisibleCharacters; ++i) {
    const engine::TextCharacterInfo& c = info.characterInfo[size_t(i)];
    if (!c.isVisible) continue;
    const engine::Vector3 low = label.transform().TransformPoint({c.bottomLeft.x, c.bottomLeft.y, 0});
    const engine::Vector3 high = label.transform().TransformPoint({c.topRight.x, c.topRight.y, 0});
    const Box glyph{std::min(low.x, high.x), std::max(low.x, high.x), std::min(low.y, high.y), std::max(low.y, high.y)};
    box = box ? Box{std::min(box->left, glyph.left), std::max(box->right, glyph.right), std::min(box->bottom, glyph.bottom),
                    std::max(box->top, glyph.top)}
              : glyph;
  }
  return box;
}

/// "" unless a line starts inside a word of Latin letters or digits.
inline std::string BrokenWord(engine::TextLabel& label) {
  const engine::TextInfo& info = label.textInfo();
  const auto wordy = [](char32_t c) { return (c < 128 && std::isalnum(int(c))) != 0; };
  for (size_t l = 1; l < info.lineInfo.size(); ++l) {
    const int first = info.lineInfo[l].firstCharacterIndex;
    if (first <= 0 || first >= info.characterCount) continue;
    if (wordy(info.characterInfo[size_t(first)].character) && wordy(info.characterInfo[size_t(first - 1)].character)) {
      return "a word breaks at line " + std::to_string(l);
    }
  }
  return "";
}

inline bool Below(const engine::Transform& child, const engine::Transform& parent) {
  for (const engine::Transform* at = &child; at; at = at->parent()) {
    if (at == &parent) return true;
  }
  return false;
}

inline std::string PathOf(const engine::Transform& t, const engine::Transform& root) {
  std::string path = t.gameObject().name;
  for (const engine::Transform* at = t.parent(); at && at != root.parent(); at = at->parent()) path = at->gameObject().name + "/" + path;
  return path;
}

/// The faults of one made window, one line each.
inline std::vector<std::string> Faults(const std::string& name, engine::GameObject& window, int* textsChecked = nullptr) {
  std::vector<std::string> faults;
  const engine::Transform& root = window.transform();
  const auto fault = [&](const engine::Transform& at, const std::string& what) { faults.push_back(PathOf(at, root) + ": " + what); };
  struct Shown {
    engine::TextLabel* label;
    Box box;
  };
  std::vector<Shown> texts;
  for (engine::TextLabel* label : window.GetComponentsInChildren<engine::TextLabel>()) {
    if (!label->enabled() || !label->gameObject().activeInHierarchy() || label->text().empty()) continue;
    if (textsChecked) ++*textsChecked;
    for (const std::string& what : {Overflow(*label), BrokenWord(*label), OverlappingLines(*label)}) {
      if (!what.empty()) fault(label->transform(), what + " (\"" + label->text().substr(0, 60) + "\")");
    }
    if (auto drawn = DrawnBox(*label)) texts.push_back({label, *drawn});
  }
  for (size_t a = 0; a < texts.size(); ++a) {
    for (size_t b = a + 1; b < texts.size(); ++b) {
      if (texts[a].box.Overlaps(texts[b].box)) fault(texts[a].label->transform(), "over the text " + PathOf(texts[b].label->transform(), root));
    }
  }
  for (engine::Button* button : window.GetComponentsInChildren<engine::Button>()) {
    if (!button->gameObject().activeInHierarchy()) continue;
    const auto* rect = button->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    const Box area = WorldBox(*rect);
    for (const Shown& text : texts) {
      if (Below(text.label->transform(), button->transform()) || Below(button->transform(), text.label->transform())) continue;
      if (IsIntended(name, text.label->transform(), button->transform())) continue;
      if (text.box.Overlaps(area)) fault(text.label->transform(), "over the button " + PathOf(button->transform(), root));
    }
  }
  return faults;
}

}  // namespace scenario
