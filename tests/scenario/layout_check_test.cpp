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
#include "window_layout_checks.h"

namespace scenario {
namespace {

/// The content folders of UI templates (each file one template, named after it).
const char* const kUiFolders[] = {"tutorial", "statistics", "options", "pause", "credits", "title", "unlocks",
                                  "cards", "menus", "saves", "runsetup", "spawnmenu", "carvings", "publisher", "atlas"};

/// The texts the check has looked at, all windows together.
int textsChecked = 0;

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
        for (const std::string& what : Faults(name, *window, &textsChecked)) {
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
