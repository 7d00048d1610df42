// The layout check of the run screen as each hero meets it, in English and in Chinese: with the
// bag shown (and the card of each of its items, which stays on screen and off every button), with the map opened by its button, with the card of a room of three enemies shown
// by a first click on the room and in the first turn of a battle, the screen's canvases hold no
// text out of its rectangle, broken inside a word or over another text or a button, and no
// button that shows neither a picture nor a label.
#include <sstream>

#include "battle_scene.h"
#include "cards/card.h"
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

/// "" unless the free cards shown leave the screen or lie over a button of the screen's canvases
/// (the Map and Options buttons above all).
std::vector<std::string> CardFaults() {
  std::vector<std::string> faults;
  const engine::GameObject* cardCanvas = engine::GameObject::FindWithTag("SecondaryCanvas");
  if (!cardCanvas) return faults;
  const Box screen = WorldBox(*cardCanvas->GetComponent<engine::RectTransform>());
  for (Card* card : Card::allCards) {
    if (card->stuck || !card->gameObject().activeInHierarchy()) continue;
    const Box box = WorldBox(*card->GetComponent<engine::RectTransform>());
    const std::string name = card->displayName ? card->displayName->text() : card->gameObject().name;
    constexpr float kSlack = 0.01f;
    if (box.left < screen.left - kSlack || box.right > screen.right + kSlack || box.bottom < screen.bottom - kSlack ||
        box.top > screen.top + kSlack) {
      faults.push_back("the card of " + name + " leaves the screen");
    }
    for (const char* tag : kCanvases) {
      engine::GameObject* canvas = engine::GameObject::FindWithTag(tag);
      if (!canvas) continue;
      for (engine::Button* button : canvas->GetComponentsInChildren<engine::Button>()) {
        const auto* rect = button->GetComponent<engine::RectTransform>();
        if (!rect || !button->gameObject().activeInHierarchy() || Below(button->transform(), card->transform())) continue;
        if (box.Overlaps(WorldBox(*rect))) faults.push_back("the card of " + name + " over the button " + PathOf(button->transform(), canvas->transform()));
      }
    }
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
  /// Taps each item of the bag and looks at the card it shows; a tap beside the bag closes the
  /// item menu again.
  void LookAtTheBagsCards() {
    std::vector<ItemMovement*> items;
    for (ItemMovement* item : ItemMovement::allItems) {
      if (item->inGrid && item->gameObject().activeInHierarchy()) items.push_back(item);
    }
    for (ItemMovement* item : items) {
      Tap(At(*item));
      engine.RunSeconds(0.3f);  // the card has been laid out and placed
      for (const std::string& line : CardFaults()) found_.push_back("the bag's cards: " + line);
      Tap({-5, -2});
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
  LookAtTheBagsCards();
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
