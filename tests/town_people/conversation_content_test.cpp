// The shipped conversations: every graph under content/conversations/ reads with the game's
// types, and every key its lines and choices look up is in each language table.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/language_table.h"
#include "platform/core/source_tree.h"
#include "platform/dialogue/dialogue_graph_library.h"
#include "platform/testing/headless_engine.h"
#include "support/language_tables.h"
#include "town/town_template_readers.h"
#include "town_people/actions/interact_with_dungeon_item.h"
#include "town_people/dialogue_node_registration.h"

namespace {

/// The town's templates, which the conversations' actions name (the buildings they offer).
class ShippedConversations : public ::testing::Test {
 protected:
  ShippedConversations() { TownTemplates::RegisterAll(); }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
};

TEST_F(ShippedConversations, EveryGraphReadsAndEveryKeyIsInEveryTable) {
  engine::DialogueGraphLibrary library(GameDialogueNodeTypes());
  library.LoadFolder(engine::source_tree::Content() / "conversations");
  for (const auto& refusal : library.refusals()) ADD_FAILURE() << refusal.file << " refused: " << refusal.reason;
  ASSERT_FALSE(library.graphs().empty());

  const auto tables = support::ShippedTables();
  ASSERT_EQ(tables.size(), 3u);
  for (const auto& [name, graph] : library.graphs()) {
    for (const auto& key : graph->LookedUpKeys()) {
      for (const auto& table : tables) {
        EXPECT_TRUE(table.terms.contains(NormaliseLanguageKey(key))) << name << ": " << key << " missing from " << table.language;
      }
    }
  }
}

TEST_F(ShippedConversations, NoGraphSpawnsADungeonItem) {
  // What a spawn should make is not settled: it does nothing, so no conversation may count on it.
  engine::DialogueGraphLibrary library(GameDialogueNodeTypes());
  library.LoadFolder(engine::source_tree::Content() / "conversations");
  for (const auto& [name, graph] : library.graphs()) {
    for (const auto& node : graph->nodes()) {
      const auto* interaction = dynamic_cast<const InteractWithDungeonItem*>(node->action.get());
      EXPECT_FALSE(interaction && interaction->interactType == InteractWithDungeonItem::InteractType::Spawn) << name << ": " << node->id;
    }
  }
}

}  // namespace
