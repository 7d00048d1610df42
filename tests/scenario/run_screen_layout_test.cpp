// The layout check of the run screen as each hero meets it, in English and in Chinese: with the
// bag shown, with the map opened by its button, with the card of a room of three enemies shown
// by a first click on the room and in the first turn of a battle, the screen's canvases hold no
// text out of its rectangle, broken inside a word or over another text or a button, and no
// button that shows neither a picture nor a label.
#include <sstream>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/image.h"
#include "window_layout_checks.h"

namespace scenario {
namespace {

using Hero = Character::CharacterName;

/// The canvases the run screen draws its interface on.
const char* const kCanvases[] = {"PrimaryCanvas", "UI Canvas", "SecondaryCanvas", "FrontCanvas"};

/// "" unless something under the root takes presses on an image without a picture and shows no
/// text: a blank box a player cannot read.
std::vector<std::string> FacelessButtons(engine::GameObject& root) {
  std::vector<std::string> faults;
  for (engine::Image* image : root.GetComponentsInChildren<engine::Image>()) {
    if (!image->enabled() || image->sprite) continue;
    const auto& parts = image->gameObject().components();
    const bool pressable = std::any_of(parts.begin(), parts.end(), [](const auto& part) {
      return dynamic_cast<engine::IPointerClickHandler*>(part.get()) != nullptr;
    });
    if (!pressable) continue;
    const auto labels = image->gameObject().GetComponentsInChildren<engine::TextLabel>();
    const bool labelled = std::any_of(labels.begin(), labels.end(), [](engine::TextLabel* label) {
      return label->enabled() && !label->text().empty();
    });
    if (!labelled) faults.push_back(PathOf(image->transform(), root.transform()) + ": a button with neither picture nor label");
  }
  return faults;
}

struct Case {
  Hero hero;
  const char* language;
};

class RunScreenLayout : public BattleScene, public ::testing::WithParamInterface<Case> {
 protected:
  /// The faults of every canvas as the screen stands, each line headed by `moment`.
  void Look(const std::string& moment) {
    for (const char* tag : kCanvases) {
      engine::GameObject* canvas = engine::GameObject::FindWithTag(tag);
      if (!canvas) continue;
      for (const std::vector<std::string>& lines : {Faults(tag, *canvas), FacelessButtons(*canvas)}) {
        for (const std::string& line : lines) found_.push_back(moment + ": " + line);
      }
    }
  }
  std::vector<std::string> found_;
};

TEST_P(RunScreenLayout, TheBagTheMapAndTheBattleShowNoBrokenTextNorABlankButton) {
  // Three enemies, so that the room's card lists several names.
  Open({GetParam().hero, {"Shield Bearer", "Rat Swarm", "Pickpocket"}});
  LangaugeManager::main->SetLanguage(GetParam().language);
  engine.RunSeconds(1);
  Look("the bag");
  ClickButton(*engine::GameObject::FindWithTag("MapButton"));
  ASSERT_TRUE(engine.RunUntil([&] { return run->viewingTop == GameManager::ViewingTop::map; }, 5));
  engine.RunSeconds(1);
  Look("the map");
  ClickAt(fightRoom()->position());  // a first click shows the room's card
  engine.RunSeconds(0.5f);
  Look("a room's card");
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  engine.RunSeconds(1);
  Look("the battle");
  std::ostringstream all;
  for (const std::string& line : found_) all << line << "\n";
  EXPECT_TRUE(found_.empty()) << found_.size() << " faults:\n" << all.str();
}

const Case kCases[] = {{Hero::Dadod, "English"},
                       {Hero::Vaduzur, "English"},
                       {Hero::Zodo, "English"},
                       {Hero::VE8, "English"},
                       {Hero::Zuvizuvu, "English"},
                       {Hero::Dadod, "Chinese (Simplified)"},
                       {Hero::Vaduzur, "Chinese (Simplified)"},
                       {Hero::Zodo, "Chinese (Simplified)"},
                       {Hero::VE8, "Chinese (Simplified)"},
                       {Hero::Zuvizuvu, "Chinese (Simplified)"}};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  const char* const heroes[] = {"Any", "Dadod", "Vaduzur", "Zodo", "VE8", "Zuvizuvu"};
  return std::string(heroes[static_cast<int>(info.param.hero)]) +
         (std::string(info.param.language) == "English" ? "_en" : "_zh");
}

INSTANTIATE_TEST_SUITE_P(FiveHeroesTwoLanguages, RunScreenLayout, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace scenario
