// What the town's people add to the structures' templates: the houses' spawners beside their
// doorsteps, the spots of the other buildings, the interactable of the chest and the building
// windows, and the keys a reader refuses.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "town/town_template_readers.h"
#include "town_people/overworld_interactable.h"
#include "town_people/overworld_npc_destination.h"
#include "town_people/overworld_npc_spawner.h"

namespace {

using engine::GameObject;
using Phase = Overworld_NPC::Phase;

// The engine member is initialised before the constructor body runs, so RegisterAll is called with
// an engine over the content tree already in place. Each test gets its own fixture, hence its own
// engine and its own registration.
class StructureParts : public ::testing::Test {
 protected:
  StructureParts() { TownTemplates::RegisterAll(); }
  engine::HeadlessEngine engine{engine::source_tree::Content()};
};

// Each row pairs a structure with whether it must have a spawner and which phase its destination
// must carry. The structure's name is streamed into each check, since the loop would otherwise not
// tell which building failed.
TEST_F(StructureParts, EveryBuildingHasAPlaceForTownspeopleAndOnlyDwellingsLetThemOut) {
  struct Case {
    const char* structure;
    bool spawns;
    Phase spot;
  };
  for (const Case& c : {Case{"House", true, Phase::EnterBuilding}, Case{"Tent", true, Phase::EnterBuilding},
                        Case{"Store", false, Phase::EnterBuilding}, Case{"Town Hall", false, Phase::EnterBuilding},
                        Case{"Library", false, Phase::EnterBuilding}, Case{"Workshop", false, Phase::EnterBuilding},
                        Case{"Farm", false, Phase::Idle}, Case{"Well", false, Phase::Idle}}) {
    GameObject* structure = engine::Templates::Get(c.structure);
    ASSERT_NE(structure, nullptr) << c.structure;
    auto* spawner = structure->GetComponentInChildren<Overworld_NPC_Spawner>(true);
    // Comparing presence with the flag catches both mistakes: a House that lost its spawner and a
    // Store that gained one.
    EXPECT_EQ(spawner != nullptr, c.spawns) << c.structure;
    if (spawner) {
      // The door is a child of the building, so that the building's spot is found beside it.
      EXPECT_EQ(spawner->transform().parent(), &structure->transform()) << c.structure;
      EXPECT_GT(spawner->timeToSpawn, 0) << c.structure;
    }
    auto* spot = structure->GetComponentInChildren<OVerworld_NPCDestination>(true);
    ASSERT_NE(spot, nullptr) << c.structure;
    EXPECT_EQ(spot->actionHere, c.spot) << c.structure;
    // The position is local to the spot's parent, so the check holds wherever the structure itself
    // stands.
    EXPECT_LT(spot->transform().localPosition().y, 0) << "in front of " << c.structure;
  }
}

TEST_F(StructureParts, TheChestAndTheBuildingWindowsOfferTheHeroTheirUse) {
  for (const char* structure : {"Chest Overworld", "Library", "Town Hall"}) {
    auto* interactable = engine::Templates::Get(structure)->GetComponent<Overworld_Interactable>();
    ASSERT_NE(interactable, nullptr) << structure;
    // The count is asserted, not merely expected, because the next line indexes the first action
    // and must not run on an empty list.
    ASSERT_EQ(interactable->interactable_Actions.size(), 1u) << structure;
    EXPECT_EQ(interactable->interactable_Actions[0].key, InputHandler::Key::A) << structure;
  }
}

// Each node has one thing wrong: an unknown key, an unknown phase and an unknown input key. The
// exception text must contain the offending word, so that whoever edits a template can find it. Z
// is looked for with its quotes, as a bare letter could match elsewhere in the message.
TEST_F(StructureParts, AReaderRefusesAKeyOrAValueItDoesNotKnowByName) {
  struct Case {
    const char* node;
    const char* named;
  };
  for (const Case& c : {Case{R"({"npcSpawner": {"timeToSpawn": 3, "often": true}})", "often"},
                        Case{R"({"npcDestination": {"actionHere": "Dancing"}})", "Dancing"},
                        Case{R"({"interactable": {"actions": [{"key": "Z"}]}})", "\"Z\""}}) {
    GameObject* root = engine::Templates::Create("Refused");
    try {
      engine::UiTemplateReader::Read(engine::OrderedJson::parse(c.node), *root, TownTemplates::Readers());
      // ADD_FAILURE records the failure and carries on, so the root is still discarded and the
      // remaining nodes are still tried.
      ADD_FAILURE() << c.node << " was read";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    engine::Templates::Discard(root);
  }
}

}  // namespace
