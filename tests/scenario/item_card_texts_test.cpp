// The rule texts on the item cards of Dadod's battle scene, in the language tables' words: a tap
// on an item shows its card, whose rows the trigger, effect, modifier, status and limit builders
// wrote from the item's data, before the battle starts; in English each keyword of a line shows
// its icon once.
#include "battle_scene.h"
#include "cards/card.h"
#include "cards/card_effect_property.h"
#include "cards/card_text.h"
#include "core/langauge_manager.h"
#include "platform/ui/text_label.h"

namespace scenario {
namespace {

using card_text::Text;

class ItemCardTexts : public BattleScene {
 protected:
  /// Each row of the card the tap on the item shows: its heading, then its lines.
  std::vector<std::vector<std::string>> CardRows(ItemMovement& item) {
    Tap(At(item));
    std::vector<std::vector<std::string>> rows;
    if (!item.previewCard) {
      ADD_FAILURE() << "no card for " << item.gameObject().name;
      return rows;
    }
    const Card* card = item.previewCard->GetComponentInChildren<Card>();
    for (engine::Transform* row : card->cardPropertiesParent->children()) {
      std::vector<std::string>& shown = rows.emplace_back();
      const auto* property = row->gameObject().GetComponent<CardEffectProperty>();
      shown.push_back(property->triggerText->text());
      for (engine::Transform* line : row->children()) {
        if (line != &property->triggerText->transform()) shown.push_back(line->gameObject().GetComponent<engine::TextLabel>()->text());
      }
    }
    // A tap beside the bag closes the item menu the tap opened.
    Tap({-5, -2});
    return rows;
  }

  using Rows = std::vector<std::vector<std::string>>;
  static Rows Expected(std::initializer_list<std::vector<std::string>> rows) { return rows; }
};

TEST_F(ItemCardTexts, EachCardSaysWhatItsItemDoesInTheTablesWords) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  ItemMovement* whetstone = Item("Whetstone");
  ItemMovement* tonic = Item("Red Tonic");
  ItemMovement* stone = Item("Skipping Stone");
  ItemMovement* cleaver = Item("Rusty Cleaver");
  ASSERT_TRUE(whetstone && tonic && stone && cleaver);
  const std::string onUse = Text("t1") + ",";

  // A modifier on the adjacent weapons, read from the modifier list with its signed value; a
  // constant trigger on the item itself has no heading.
  EXPECT_EQ(CardRows(*whetstone), Expected({{"", card_text::FillX(Text("m12"), "+2")}}));
  // A use limit stands in a row of its own, before the rows with headings.
  EXPECT_EQ(CardRows(*tonic), Expected({{"", card_text::FillX(Text("ul1"), "1")},
                                        {onUse, card_text::FillX(Text("e14"), "8")}}));
  // A status the item carries; the whetstone beside the stone sharpens it, and its damage line
  // shows the total and its breakdown into the base and the whetstone's bonus.
  const Rows stoneRows = CardRows(*stone);
  ASSERT_EQ(stoneRows.size(), 2u);
  EXPECT_EQ(stoneRows[0], (std::vector<std::string>{"", Text("is15")}));
  ASSERT_EQ(stoneRows[1].size(), 2u);
  EXPECT_EQ(stoneRows[1][0], onUse);
  EXPECT_EQ(stoneRows[1][1], card_text::FillX(Text("e1"), "5") + "<size=90%><br>  " + Text("Base") + ": 3<br>  " +
                                 Text("Whetstone") + ": +2</size>");
  // The cleaver out of the whetstone's reach deals its own damage.
  EXPECT_EQ(CardRows(*cleaver), Expected({{onUse, card_text::FillX(Text("e1"), "5")}}));
}

// In English the keywords of the card lines get their icons, each once: a row without a heading
// highlights its lines through their own highlighters only.
TEST_F(ItemCardTexts, EachKeywordOfACardLineShowsOneIcon) {
  struct Shown {
    const char* item;
    bool tempered;  // turned over by the menu's command first
  };
  const Shown table[] = {{"Whetstone", false}, {"Red Tonic", false}, {"Rusty Cleaver", false}, {"Smith's Hammer", true}};
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Whetstone", "Red Tonic", "Rusty Cleaver", "Smith's Hammer"});
  LangaugeManager::main->SetLanguage("English");
  engine.RunFrames(2);
  int icons = 0;
  for (const Shown& shown : table) {
    ItemMovement* item = Item(shown.item);
    ASSERT_NE(item, nullptr) << shown.item;
    if (shown.tempered) {
      Tap(At(*item));
      ClickButton(*MenuButton(ContextMenuButton::Type::transform));
      Tap({-5, -2});
    }
    for (const std::vector<std::string>& row : CardRows(*item)) {
      for (const std::string& line : row) {
        EXPECT_EQ(line.find("\"><sprite"), std::string::npos) << shown.item << ": " << line;
        for (size_t at = line.find("<sprite"); at != std::string::npos; at = line.find("<sprite", at + 1)) ++icons;
      }
    }
  }
  EXPECT_GT(icons, 0) << "the English cards show their keywords' icons";
}

}  // namespace
}  // namespace scenario
