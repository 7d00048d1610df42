// The town's economy in the meta-progress store: the yield per run, the population, research
// progress strings, discoveries and the items brought home.
#include "backpack/item_movement.h"
#include "frontend/item_atlas.h"
#include "items/item2.h"
#include "platform/animation/animator_controller.h"
#include "run/game_manager.h"
#include "run/missions.h"
#include "run/run_type_manager.h"
#include "tests/saves/saves_fixture.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_manager.h"
#include "town/overworld_resource_display.h"
#include "town/overworld_resource_manager.h"
#include "town/overworld_structure.h"
#include "town_people/overworld_npc.h"

namespace saves_test {
namespace {

using ResourceType = Overworld_ResourceManager::ResourceType;
using Resource = Overworld_ResourceManager::Resource;
using Research = MetaProgressSaveManager::Research;

// Fixture for tests that fill the town and the bag, let `meta` calculate or store, and read the
// result back from its public lists. Each test sets up its state through Build and MakeItem, since
// the calculations read live game objects and not arguments.
class MetaProgressEconomyTest : public SavesTest {
 protected:
  // The item list is static, so one test's items would still be listed when the next begins.
  ~MetaProgressEconomyTest() override { Item2::allItems.clear(); }

  // Puts one structure in the town. The fields are set before the frame runs, so the structure
  // already has its efficiency, yields and people when it starts; without that frame the
  // calculations would not find it. The efficiency is a percentage: 150 turns 3 food into 4.5
  // before rounding.
  Overworld_Structure* Build(float efficiency, std::vector<Resource> yields, int population = 0) {
    auto* structure = engine::GameObject::Create("Structure")->AddComponent<Overworld_Structure>();
    structure->startingEfficiency = efficiency;
    structure->resourcesToAddEachRun = std::move(yields);
    structure->populationAdd = population;
    engine.RunFrames(1);  // a structure joins the town when it starts
    return structure;
  }
  // A weapon lying in the bag's grid unless told otherwise. Pass false for `inGrid` to make an
  // item that exists but is not carried in the bag, such as loot still to be picked up.
  static Item2* MakeItem(const std::string& name, Item2::ItemTypes types = {Item2::ItemType::Weapon},
                        bool inGrid = true) {
    return MakeBagItem(name, std::move(types), inGrid);
  }
  // The amount a run will bring of one type, efficiency included. It gives -1 when the list has no
  // entry for the type, so a test expecting 0 also proves that the entry is there.
  [[nodiscard]] int Yield(ResourceType type) const {
    for (const Resource& gain : meta->GetResoucesToGain()) {
      if (gain.type == type) return gain.amount;
    }
    return -1;
  }
  // Captures from the fixture's construction on and is not reset in between, so a check that a
  // message is absent must come before the step that logs it.
  engine::LogCapture log;
};

// Rounding happens for each structure before the sum, and a half goes to the even neighbour.
// `amount` stays the plain sum, the bonus is the rounded total less that sum, and the yield is the
// two together.
TEST_F(MetaProgressEconomyTest, TheYieldRoundsEachStructuresEffectiveAmountHalfToEven) {
  struct Case {
    const char* town;
    std::vector<std::pair<float, Resource>> structures;
    ResourceType type;
    int amount;
    // Signed: a town below 100 % has a negative bonus.
    float bonus;
    int yield;
  };
  // 3 at 150 % is 4.5, which rounds to 4: amount 3, bonus 1. Two structures of 1 at 150 % are 1.5
  // each, so 2 + 2 = 4; rounding their sum of 3.0 instead would give 3. 3 at 50 % is 1.5, which
  // rounds to 2: bonus -1. Rounding halves up would turn the first case into 5.
  const Case cases[] = {
      {"one at 150 % yielding 3 food", {{150, {ResourceType::Food, 3}}}, ResourceType::Food, 3, 1, 4},
      {"two at 150 % yielding 1 food", {{150, {ResourceType::Food, 1}}, {150, {ResourceType::Food, 1}}},
       ResourceType::Food, 2, 2, 4},
      {"one at 50 % yielding 3 treasure", {{50, {ResourceType::Treasure, 3}}}, ResourceType::Treasure, 3, -1, 2},
      {"one at 100 % yielding 5 material", {{100, {ResourceType::BuildingMaterial, 5}}}, ResourceType::BuildingMaterial,
       5, 0, 5},
      {"a population yields nothing", {{100, {ResourceType::Population, 4}}}, ResourceType::Food, 0, 0, 0},
      {"no structures", {}, ResourceType::Treasure, 0, 0, 0},
  };
  for (const Case& test : cases) {
    // Clears the town of the case before. The loop runs over a copy because a destroyed structure
    // leaves the static list, which would upset a loop over the list itself.
    for (Overworld_Structure* structure : std::vector(Overworld_Structure::structures))
      engine::DestroyImmediate(&structure->gameObject());
    for (const auto& [efficiency, yield] : test.structures) Build(efficiency, {yield});
    meta->CalculatePassiveGenerationRate();
    // The three entries exist in this order even for an empty town, and population has none. The
    // check must stop the test on failure, as the next lines index the list.
    ASSERT_EQ(meta->resourcesToAdd.size(), 3u) << test.town;
    EXPECT_EQ(meta->resourcesToAdd[0].type, ResourceType::Treasure);
    EXPECT_EQ(meta->resourcesToAdd[1].type, ResourceType::Food);
    EXPECT_EQ(meta->resourcesToAdd[2].type, ResourceType::BuildingMaterial);
    for (const auto& entry : meta->resourcesToAdd) {
      if (entry.type != test.type) continue;
      EXPECT_EQ(entry.amount, test.amount) << test.town;
      EXPECT_EQ(entry.currentEfficiencyBonus, test.bonus) << test.town;
    }
    EXPECT_EQ(Yield(test.type), test.yield) << test.town;
  }
}

// Dragging affects only the yield, while isBuildingFromSolidClick takes a structure's people out
// of the count as well.
TEST_F(MetaProgressEconomyTest, ADraggedStructureYieldsNothingButStillHousesItsPeople) {
  Overworld_Structure* carried = Build(100, {{ResourceType::Food, 3}}, 20);
  Build(100, {}, 19);
  // Set after Build, so the structure has already joined the town and only the flag can keep its 3
  // food out.
  carried->isDragging = true;
  meta->CalculatePassiveGenerationRate();
  EXPECT_EQ(Yield(ResourceType::Food), 0);
  meta->CalculatePopulation();
  // 20 from the dragged structure and 19 from the other, one short of the 40 that raises the
  // achievement.
  EXPECT_EQ(meta->GetResourceAmount(ResourceType::Population), 39);
  EXPECT_FALSE(log.Contains("Achievement considered: Popular")) << "39 is not popular";

  auto* npc = engine::GameObject::Create("Edith")->AddComponent<Overworld_NPC>();
  // A person counts only with a portrait, so Edith brings the total to 20 + 19 + 1 = 40.
  npc->portraitSprite = std::make_shared<engine::Sprite>();
  engine::GameObject::Create("Passer-by")->AddComponent<Overworld_NPC>();  // no portrait: no count
  meta->CalculatePopulation();
  EXPECT_EQ(meta->GetResourceAmount(ResourceType::Population), 40);
  EXPECT_TRUE(log.Contains("Achievement considered: Popular"));

  carried->isBuildingFromSolidClick = true;  // being placed: not in the town yet
  meta->CalculatePopulation();
  // The 19 of the other structure and Edith; the 20 being placed are gone.
  EXPECT_EQ(meta->GetResourceAmount(ResourceType::Population), 20);
  // The population was calculated three times by now. Each pass must overwrite the one entry,
  // since appending would leave several totals in the store.
  EXPECT_EQ(std::count_if(meta->resources.begin(), meta->resources.end(),
                          [](const Resource& r) { return r.type == ResourceType::Population; }),
            1);
}

// The gain counters are refreshed when the yield is calculated, so each change of state below is
// followed by a new calculation before the check.
TEST_F(MetaProgressEconomyTest, TheTownsCountersShowTheStoreAndTheYieldWhileBuilding) {
  auto* town = engine::GameObject::Create("Town");
  auto* manager = town->AddComponent<Overworld_Manager>();
  auto* counters = town->AddComponent<Overworld_ResourceManager>();
  auto counter = [&](const char* name) {
    auto* made = engine::GameObject::Create(name, &town->transform());
    made->AddComponent<Overworld_ResourceDisplay>();
    return made;
  };
  counters->foodToGainCounter = counter("FoodToGain");
  counters->treasureToGainCounter = counter("TreasureToGain");
  Build(100, {{ResourceType::Food, 2}}, 3);
  // The counters for the coming gain belong to the building state; in MOVING the same yield of 2
  // food stays hidden.
  manager->overworldState = Overworld_Manager::State::BUILDING;
  meta->CalculatePassiveGenerationRate();
  EXPECT_TRUE(counters->foodToGainCounter->activeSelf());
  EXPECT_EQ(counters->foodToGainCounter->GetComponent<Overworld_ResourceDisplay>()->amount, 2);
  EXPECT_FALSE(counters->treasureToGainCounter->activeSelf()) << "nothing shown of 0";
  manager->overworldState = Overworld_Manager::State::MOVING;
  meta->CalculatePassiveGenerationRate();
  EXPECT_FALSE(counters->foodToGainCounter->activeSelf());
  meta->CalculatePopulation();
  // Compares addresses, not contents: the counters point at the store's own vector, so the two
  // cannot drift apart.
  EXPECT_EQ(counters->resources, &meta->resources) << "the counters show the store itself";
}

// An entry of a known type adds to the amount there, and a new type is appended: food is 4 + 3 + 1
// = 8. The bonus of 9 in the first entry does not go into the amount.
TEST_F(MetaProgressEconomyTest, ResourcesAddUpByType) {
  std::vector<Resource> resources = {{ResourceType::Food, 4}};
  MetaProgressSaveManager::AddResourcesToResourceList(
      {{ResourceType::Food, 3, 9.0f}, {ResourceType::Treasure, 2, 0.0f}, {ResourceType::Food, 1, 0.0f}}, resources);
  EXPECT_EQ(resources, (std::vector<Resource>{{ResourceType::Food, 8}, {ResourceType::Treasure, 2}}));
  meta->resources = resources;
  EXPECT_EQ(meta->GetResourceAmount(ResourceType::Treasure), 2);
  // A type with no entry counts as 0, unlike this fixture's Yield, which gives -1.
  EXPECT_EQ(meta->GetResourceAmount(ResourceType::BuildingMaterial), 0);
}

// A progress string is the research's name followed by its payment digits, so finding it means
// matching the whole name. "Iron Anvil10" contains "Anvil10", and a plain substring search would
// overwrite the wrong research.
TEST_F(MetaProgressEconomyTest, PayingForAResearchReplacesOnlyItsOwnProgressString) {
  meta->researchNamesComplete = {"Iron Anvil10", "Anvil00!", "Rope"};
  meta->AddNewResearch("Anvil", "Anvil10!");
  EXPECT_EQ(meta->researchNamesComplete, (std::vector<std::string>{"Iron Anvil10", "Anvil10!", "Rope"}))
      << "the longer name that contains it is left alone";
  // With no string of that name to replace, the new one goes to the end.
  meta->AddNewResearch("Bellows", "Bellows0");
  EXPECT_EQ(meta->researchNamesComplete.back(), "Bellows0");
  EXPECT_EQ(meta->GetNewResearch("Anvil"), "Anvil10!");
  EXPECT_EQ(meta->GetNewResearch("Iron Anvil"), "Iron Anvil10");
  EXPECT_EQ(meta->GetNewResearch("Tent"), "");
}

// A finished research shows up either as its bare name or as a progress string with its costs
// paid, and both forms must be recognised even when the name itself ends in digits.
TEST_F(MetaProgressEconomyTest, AResearchIsCompleteByItsCostsOrItsCompletionEntry) {
  meta->researchList = std::make_shared<MetaProgressSaveManager::ResearchList>();
  Research vault;
  vault.item = engine::GameObject::Create("Vault10");
  vault.resources = {{ResourceType::Treasure, -5}, {ResourceType::Food, 2}};
  Research mill;
  mill.item = engine::GameObject::Create("Mill");
  meta->researchList->researchList = {vault, mill};
  meta->researchNamesComplete = {"Vault10", "Mill10", "Vault1011!", "Lost0"};
  // "Vault10" is the vault's completion entry, "Vault1011!" its paid progress string; the mill is
  // half paid; "Lost0" belongs to no research listed and is judged by its trailing costs.
  EXPECT_EQ(meta->GetResearchesComplete(), 2);

  // The lookup ignores case and a "(Clone)" suffix. The cost authored as -5 comes back as 5, so
  // callers can treat costs as positive amounts.
  const Research* found = meta->GetResearch("vault10(Clone)");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->resources, (std::vector<Resource>{{ResourceType::Treasure, 5}, {ResourceType::Food, 2}}));
  EXPECT_EQ(meta->GetResearch("VAULT10"), found) << "the same authored record each time";
  EXPECT_EQ(meta->GetResearch("Tent"), nullptr);
  EXPECT_TRUE(meta->ResearchComplete(*found));
  // "Mill10" is not the bare name "Mill", which alone would complete it.
  EXPECT_FALSE(meta->ResearchComplete(meta->researchList->researchList[1]));
}

// The lists of things to unlock may hold objects that are no items and the same mission twice; the
// first are passed over and the second is unlocked once.
TEST_F(MetaProgressEconomyTest, CompletingAResearchUnlocksItsItemsMissionsAndMarker) {
  Research research;
  research.item = engine::GameObject::Create("Forge");
  research.metaProgressMarker = MetaProgressSaveManager::Marker::completedMagicResearch;
  research.objsToUnlock = {&MakeItem("Ember Blade")->gameObject(), engine::GameObject::Create("Not an item")};
  auto mission = std::make_shared<Missions>();
  mission->name = "Into the Bramble";
  research.assetsToUnlock = {mission, mission};
  meta->CompleteResearch(research);
  EXPECT_EQ(meta->researchNamesComplete, std::vector<std::string>{"Forge"});
  EXPECT_TRUE(meta->HasMetaProgressMarker(MetaProgressSaveManager::Marker::completedMagicResearch));
  // Item names are stored in capitals, whereas research and mission names keep their spelling. The
  // lookup below brings its argument to the same form, dropping the clone suffix and the space
  // before it.
  EXPECT_EQ(meta->itemsUnlocked, std::vector<std::string>{"EMBER BLADE"});
  EXPECT_EQ(meta->missionsUnlocked, std::vector<std::string>{"Into the Bramble"});
  EXPECT_TRUE(meta->ItemIsUnlocked("ember blade (clone)"));
}

TEST_F(MetaProgressEconomyTest, TheResearchBuildingsAreCountedFromTheEncyclopedia) {
  // Without an atlas the answer is -1 and a logged message, which sets it apart from an
  // encyclopedia with 0 researches.
  EXPECT_EQ(meta->GetAllResearches(), -1);
  EXPECT_TRUE(log.Contains("itemAtlas is null"));
  auto* atlas = engine::GameObject::Create("Atlas")->AddComponent<ItemAtlas>();
  auto* library = engine::GameObject::Create("Library");
  // The sum is over the entries in each building's window: 3 here, and nothing for the object
  // without a window.
  library->AddComponent<Overworld_BuildingInterface>()->researches.resize(3);
  auto* gone = engine::GameObject::Create("Gone");
  atlas->overworldResearchUI = {library, engine::GameObject::Create("No window"), gone};
  // Destroyed only after it was listed, so the atlas keeps an entry whose object is gone. It must
  // be logged and skipped without ending the count.
  engine::DestroyImmediate(gone);
  meta->itemAtlas = atlas;
  EXPECT_EQ(meta->GetAllResearches(), 3);
  EXPECT_TRUE(log.Contains("Encountered null in itemAtlas.overworldResearchUI"));
}

// The locket's achievement depends on a first discovery, but the one for the number of items is
// considered on each report once 200 are known, whatever is reported.
TEST_F(MetaProgressEconomyTest, DiscoveriesRaiseTheirAchievementsOnEveryReport) {
  engine::GameObject* locket = engine::GameObject::Create("Zizar's Locket(Clone)");
  meta->FindNewItem(*locket, false);
  meta->FindNewItem(*locket, false);
  EXPECT_EQ(log.Count("Achievement considered: GotPradasLocket"), 1) << "only when first discovered";
  EXPECT_TRUE(meta->FoundItem(" zizar's locket ", false));
  // The flag selects the list: true looks among the enemies, where the locket is not.
  EXPECT_FALSE(meta->FoundItem("Zizar's Locket", true));

  // With the locket these make 199. The rat goes to the enemies' list and so does not become the
  // 200th item.
  for (int i = 0; i < 198; ++i) meta->itemsDiscovered.push_back("ITEM " + std::to_string(i));
  engine::GameObject* rat = engine::GameObject::Create("Rat");
  meta->FindNewItem(*rat, true);  // 199 discovered items: not yet
  EXPECT_EQ(log.Count("ItemDiscoverer"), 0);
  meta->FindNewItem(*engine::GameObject::Create("Rope"), false);  // the 200th
  meta->FindNewItem(*rat, true);
  meta->FindNewItem(*engine::GameObject::Create("Rope"), false);
  // The three calls are the first rope, the rat and the rope again. Neither repeat adds an entry,
  // yet both raise it.
  EXPECT_EQ(log.Count("Achievement considered: ItemDiscoverer"), 3) << "every call from the 200th on";
  EXPECT_EQ(log.Count("ItemExpert"), 0);
  EXPECT_EQ(meta->enemysDiscovered, std::vector<std::string>{"RAT"});
}

TEST_F(MetaProgressEconomyTest, EveryCopyBroughtHomeIsStored) {
  Item2* rope = MakeItem("Rope");
  meta->AddItem(rope);
  // One stored copy is not enough to report the item, but two are.
  EXPECT_FALSE(meta->HasOneOfAKindItem(*rope));
  meta->AddItem(rope);
  EXPECT_EQ(meta->storedItems, (std::vector<std::string>{"ROPE", "ROPE"}));
  EXPECT_TRUE(meta->HasOneOfAKindItem(*rope)) << "at the second copy, even for an item of no limit";
  meta->AddItem(nullptr);
  EXPECT_EQ(meta->storedItems.size(), 2u);

  Item2* crown = MakeItem("Crown");
  crown->oneOfAKindType = Item2::OneOfAKindType::OneTotal;
  // A one-of-a-kind item is kept in a list of its own, once however often it is added.
  meta->AddItem(crown);
  meta->AddItem(crown);
  EXPECT_EQ(meta->oneOfAKindItems, std::vector<std::string>{"CROWN"});
  meta->DeleteOneOfAKindItem(crown);
  // Null is ignored here just as in AddItem.
  meta->DeleteOneOfAKindItem(nullptr);
  EXPECT_TRUE(meta->oneOfAKindItems.empty());
}

TEST_F(MetaProgressEconomyTest, NothingIsBroughtHomeFromARunThatDoesNotCountForTheStory) {
  auto* managers = engine::GameObject::Create("Run");
  auto* runTypes = managers->AddComponent<RunTypeManager>();
  auto* game = managers->AddComponent<GameManager>();
  MakeItem("Rope");
  MakeItem("Spikes", {Item2::ItemType::Hazard});
  // Outside the grid and listed among the victory items, so it tests that source apart from the
  // bag.
  Item2* loot = MakeItem("Crown", {Item2::ItemType::Accessory}, false);
  game->victoryItems = {loot};
  auto property = std::make_shared<RunType::RunProperty>();
  property->type = RunType::RunProperty::Type::storyModeProgressDisabled;
  runTypes->runProperties = {property};
  meta->StoreAllItemsTotal();
  EXPECT_TRUE(meta->storedItems.empty());

  // Same items as before, so the run's property alone accounts for the empty result above.
  runTypes->runProperties.clear();
  meta->StoreAllItemsTotal();
  EXPECT_EQ(meta->storedItems, (std::vector<std::string>{"ROPE", "CROWN"})) << "no hazards; the loot once";
  meta->storedItems.clear();
  // The bag alone leaves out the victory items, so only the rope is stored.
  meta->StoreAllItemsFromGameBackpack();
  EXPECT_EQ(meta->storedItems, std::vector<std::string>{"ROPE"});
}

TEST_F(MetaProgressEconomyTest, UnlocksCostumesAndTickets) {
  engine::AnimatorController costume;
  costume.name = "Dadod Winter";
  meta->UnlockCostume(costume);
  meta->UnlockCostume(costume);
  EXPECT_EQ(meta->availableCostumes, std::vector<std::string>{"Dadod Winter"});
  EXPECT_TRUE(meta->CostumeUnlocked(costume));
  meta->nPCsUnlocked = {{"Edith", 2, 2}};
  meta->ResetNPCTickets();
  EXPECT_EQ(meta->nPCsUnlocked[0].numberSpawned, 0);
  // Names are compared whole, after trimming and without regard to case: " Big Tent " matches "big
  // tent", but "Tent" does not match "Big Tent".
  EXPECT_TRUE(MetaProgressSaveManager::ContainsString({"Tent", " Big Tent "}, "big tent"));
  EXPECT_FALSE(MetaProgressSaveManager::ContainsString({"Tent"}, "Big Tent"));
}

}  // namespace
}  // namespace saves_test
