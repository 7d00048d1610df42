// A mod item that brings no card texts, in a run: the player enables its pack on the mod screen,
// spawns the item through the developer's spawn menu, taps it and reads the sentences the game
// wrote for it where the pack left them out.
#include "cards/card.h"
#include "mods/mod_selection.h"
#include "mod_steps.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace scenario {
namespace {

using engine::KeyCode;

class ModCardText : public ModRun {
 protected:
  ModCardText() : ModRun({"wordless"}) {}

  /// The lines of the card a tap on the item shows, headings and texts in row order.
  std::vector<std::string> CardLines(ItemMovement& item) {
    Tap(At(item));
    std::vector<std::string> lines;
    if (!item.previewCard) {
      ADD_FAILURE() << "no card for " << item.gameObject().name;
      return lines;
    }
    const Card* card = item.previewCard->GetComponentInChildren<Card>();
    for (engine::Transform* row : card->cardPropertiesParent->children()) {
      for (const engine::TextLabel* label : row->gameObject().GetComponentsInChildren<engine::TextLabel>()) {
        if (!label->text().empty()) lines.push_back(label->text());
      }
    }
    return lines;
  }
};

TEST_F(ModCardText, AnItemWithoutTextsShowsTheSentencesTheGameWroteForIt) {
  StartGameAndRun();
  Ctrl(KeyCode::M);
  ModpackInfoDisplay* row = Row("Wordless Pack");
  ASSERT_TRUE(row);
  Click(row->modEnabledUI->gameObject());
  ASSERT_TRUE(row->modpack->loaded);
  Click(engine::FindObjectOfType<ModSelection>()->closeButton->gameObject());
  engine.RunSeconds(0.5f);

  SpawnThroughTheMenu(U"quiet");

  // A mod item's object is named after its pack and its name.
  ItemMovement* charm = Item("wordless Quiet Charm");
  ASSERT_TRUE(charm);
  const std::vector<std::string> lines = CardLines(*charm);
  // The card shows keyword icons, which lowers its lines.
  const auto shows = [&](const std::string& words) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return engine::Text::ContainsIgnoreCase(line, words); });
  };
  EXPECT_TRUE(shows("Armor items and Weapons in this row get")) << ::testing::PrintToString(lines);
  EXPECT_TRUE(shows("this combat")) << ::testing::PrintToString(lines);
  EXPECT_TRUE(shows("Creates Gem item")) << ::testing::PrintToString(lines);
}

}  // namespace
}  // namespace scenario
