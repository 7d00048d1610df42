// The layout check of the windows: every UI template the game's content folders hold, made on
// the run screen's UI canvas in each of the three languages at 1280x720 and 2560x1440. It fails,
// naming the template, the object, the language and the resolution, where a text runs out of
// its rectangle, breaks inside a word or draws its lines over each other, and where two texts
// or a text and a button overlap (but where a window is meant so: kIntendedOverlaps). Pictures
// and window positions are filled in by the code that shows a window, so a template made alone
// cannot tell them.
#include <filesystem>
#include <sstream>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "platform/core/object_registry.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/system/display.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "text_layout_checks.h"

namespace scenario {
namespace {

/// The content folders of UI templates (each file one template, named after it).
const char* const kUiFolders[] = {"tutorial", "statistics", "options", "pause", "credits", "title", "unlocks",
                                  "cards", "menus", "saves", "runsetup", "spawnmenu", "carvings", "publisher"};

/// Texts meant to lie over a button, with why: (template, text, button) by object name.
struct Intended {
  const char *window, *text, *button;
};
const Intended kIntendedOverlaps[] = {
    // The caption inviting a touch to start lies on the login screen, whose whole panel is the
    // touch that logs a remembered account in.
    {"MainMenu", "StartText", "LoginPanel"},
};

bool IsIntended(const std::string& window, const engine::Transform& text, const engine::Transform& button) {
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

Box WorldBox(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return {corners[0].x, corners[2].x, corners[0].y, corners[2].y};
}

/// Where the label's visible characters draw, in world units; none when it draws nothing.
std::optional<Box> DrawnBox(engine::TextLabel& label) {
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
std::string BrokenWord(engine::TextLabel& label) {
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

bool Below(const engine::Transform& child, const engine::Transform& parent) {
  for (const engine::Transform* at = &child; at; at = at->parent()) {
    if (at == &parent) return true;
  }
  return false;
}

std::string PathOf(const engine::Transform& t, const engine::Transform& root) {
  std::string path = t.gameObject().name;
  for (const engine::Transform* at = t.parent(); at && at != root.parent(); at = at->parent()) path = at->gameObject().name + "/" + path;
  return path;
}

/// The texts the check has looked at, all windows together.
int textsChecked = 0;

/// The faults of one made window, one line each.
std::vector<std::string> Faults(const std::string& name, engine::GameObject& window) {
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
    ++textsChecked;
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

class LayoutCheck : public BattleScene {};

TEST_F(LayoutCheck, EveryWindowFitsItsTextsInEveryLanguageAtBothResolutions) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  ASSERT_TRUE(canvas);
  std::vector<std::string> names;
  for (const char* folder : kUiFolders) {
    for (const auto& entry : std::filesystem::directory_iterator(engine::source_tree::Content() / folder)) {
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  ASSERT_GT(names.size(), 40u);
  std::vector<std::string> found;
  for (const engine::Resolution resolution : {engine::Resolution{1280, 720}, engine::Resolution{2560, 1440}}) {
    engine::Screen::SetResolution(resolution.width, resolution.height, false);
    engine.RunFrames(2);
    for (int language = 0; language < 3; ++language) {
      LangaugeManager::main->ChooseLanague(language);
      for (const std::string& name : names) {
        engine::GameObject* original = engine::Templates::Get(name);
        if (!original) {
          found.push_back(name + ": no template");
          continue;
        }
        engine::Ref<engine::GameObject> window = engine::Instantiate(*original, &canvas->transform());
        LangaugeManager::main->SetFont(window->transform());
        engine.RunFrames(2);
        if (!window) continue;  // a window that closes itself when made empty
        for (const std::string& what : Faults(name, *window)) {
          found.push_back(name + " [" + LangaugeManager::main->GetLanguageName() + ", " + std::to_string(resolution.width) +
                          "]: " + what);
        }
        engine::Destroy(window.get());
        engine.RunFrames(1);
      }
    }
  }
  EXPECT_GT(textsChecked, 600) << "the windows' texts were laid out and looked at";
  std::ostringstream all;
  for (const std::string& line : found) all << line << "\n";
  EXPECT_TRUE(found.empty()) << found.size() << " faults:\n" << all.str();
}

}  // namespace
}  // namespace scenario
