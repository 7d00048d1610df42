// The shipped conversations: every graph under content/conversations/ reads with the game's
// types, and every key its lines and choices look up is in each language table; every
// townsperson of content/townspeople/ reads, with a picture, and their name and gift answers are
// in each table.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/language_table.h"
#include "core/pixel_art_sprites.h"
#include "items/item2.h"
#include "platform/render/sprite_renderer.h"
#include "platform/core/source_tree.h"
#include "platform/dialogue/dialogue_graph_library.h"
#include "platform/testing/headless_engine.h"
#include "support/language_tables.h"
#include "town/town_template_readers.h"
#include "town_people/actions/interact_with_dungeon_item.h"
#include "town_people/dialogue_node_registration.h"
#include "town_people/overworld_gift_receiver.h"
#include "town_people/overworld_npc.h"
#include "town_people/townspeople_cast.h"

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

TEST_F(ShippedConversations, EveryTownspersonReadsWithAPictureAndTheirTextsAreInEveryTable) {
  std::vector<engine::GameObject*> cast = TownspeopleCast::Place(nullptr, {});
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine::source_tree::Content() / "townspeople")) {
    files += entry.path().extension() == ".json";
  }
  EXPECT_EQ(cast.size(), files) << "a file was refused (see the log)";
  const auto tables = support::ShippedTables();
  for (engine::GameObject* person : cast) {
    const auto* npc = person->GetComponent<Overworld_NPC>();
    ASSERT_NE(npc, nullptr);
    EXPECT_NE(person->GetComponentInChildren<engine::SpriteRenderer>()->sprite, nullptr) << person->name;
    EXPECT_NE(npc->portraitSprite, nullptr) << person->name;
    // The name as the conversations' portrait and the townspeople list look it up.
    std::vector<std::string> keys{Item2::GetDisplayName(person->name)};
    if (const auto* gifts = person->GetComponent<Overworld_GiftReceiver>()) {
      for (const auto& action : gifts->giftActions) keys.push_back(action.responseText);
      if (!gifts->noResponseText.empty()) keys.push_back(gifts->noResponseText);
    }
    for (const std::string& key : keys) {
      for (const auto& table : tables) {
        EXPECT_TRUE(table.terms.contains(NormaliseLanguageKey(key))) << person->name << ": " << key << " missing from " << table.language;
      }
    }
  }
}

}  // namespace
