// Every key the card's decision lists and builders name has a text in each of the three tables.
#include "card_fixture.h"
#include "cards/card_modifier_rows.h"
#include "cards/card_trigger_rows.h"

namespace cards_test {
namespace {

TEST_F(CardFixture, EveryKeyTheBuildersNameHasATextInEachLanguage) {
  std::vector<std::string> keys;
  for (const auto& row : card_rows::TriggerRows()) keys.push_back(row.key);
  for (const auto& row : card_rows::ModifierRows()) keys.push_back(row.key);
  // Keys the builders name outside the two tables: a sample of each family.
  for (const char* key : {"t1", "t4", "t1first", "t1firstOff", "t1alt", "tHeatReset", "twa", "am1", "am11", "amApplied",
                          "e1", "e31", "e47e", "e126", "e22ball", "ceg", "e130b", "m219", "efm", "base", "is1", "is3",
                          "is15c", "is38", "rtd24", "turns", "combats", "ul1", "ul10", "ul", "ulp", "me1", "me6",
                          "meRan", "meRanD"}) {
    keys.push_back(key);
  }
  LangaugeManager& texts = *LangaugeManager::main;
  for (int language = 0; language < 3; ++language) {
    texts.ChooseLanague(language);
    for (const std::string& key : keys) EXPECT_TRUE(texts.KeyExists(key)) << key << " in " << texts.GetLanguageName();
  }
}

}  // namespace
}  // namespace cards_test
