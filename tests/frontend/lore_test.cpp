// The lore table: an entry is found by its name key ignoring case and spaces, and lists its lines
// from the highest numbered key down to 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/langauge_manager.h"
#include "frontend/lore.h"
#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"

namespace {

TEST(LoreTable, AnEntryListsItsExistingLinesFromTheHighestNumberDown) {
  engine::HeadlessEngine engine;
  auto* texts = engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
  texts->languageTerms = LanguageTerms{{"oldmap0", "a"}, {"oldmap1", "b"}, {"oldmap3", "c"}};  // the tables keep keys in lower case
  auto* lore = engine::GameObject::Create("LoreCard")->AddComponent<Lore>();
  lore->loreTypes = {{nullptr, "Sword", {}}, {nullptr, " OldMap ", {"stale"}}};
  Lore::LoreType* entry = lore->GetLoreType("oldMap");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->nameKey, " OldMap ");
  EXPECT_EQ(entry->descriptionKeys, (std::vector<std::string>{"oldMap3", "oldMap1", "oldMap0"}));
  EXPECT_EQ(lore->GetLoreType("Shield"), nullptr);
}

}  // namespace
