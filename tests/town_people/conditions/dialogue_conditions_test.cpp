// The game's conditions of a conversation, as a graph names them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backpack/item_movement.h"
#include "frontend/lore_unlocker.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/dialogue/dialogue_controller.h"
#include "platform/testing/headless_engine.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_inventory_manager.h"
#include "town/overworld_structure.h"
#include "town_people/conditions/check_for_too_many_loops.h"
#include "town_people/conditions/check_surroundings.h"
#include "town_people/dialogue_node_registration.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_npc.h"

namespace {

using engine::GameObject;

// Asks conditions written as graph JSON whether they hold, with the save manager, the storage, the
// town or carried items set up to give a known answer. Conditions find this state on their own;
// the tests merely pass the controller and an empty node along. Derived fixtures add a speaker and
// structures, carried items or a storage, after this constructor has made the save manager. Static
// state crosses tests, so the loop counter, the closest structure and Item2::allItems are reset by
// the fixtures that use them.
class DialogueConditions : public ::testing::Test {
 protected:
  DialogueConditions() {
    meta = GameObject::Create("MetaProgress")->AddComponent<MetaProgressSaveManager>();
    CheckForTooManyLoops::currentLoops = 0;
  }
  /// Whether the condition, as a graph writes it, holds now.
  bool Holds(const std::string& condition) {
    // Built anew for each question, so a changed answer comes from changed game state and not from
    // the condition object. An unknown name throws here, before Holds is asked.
    auto built = GameDialogueNodeTypes().BuildCondition(engine::OrderedJson::parse(condition));
    return built->Holds(controller, node);
  }
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  MetaProgressSaveManager* meta = nullptr;
  engine::DialogueController controller;
  engine::DialogueNode node;
};

TEST_F(DialogueConditions, TooManyLoopsHoldsThreeTimesOnACounterAllGraphsShareUntilItIsReset) {
  auto first = GameDialogueNodeTypes().BuildCondition(engine::OrderedJson::parse(R"({"CheckForTooManyLoops": {"maxLoops": 3}})"));
  // Without maxLoops it still stops at a count of 3. Three answers of true take the shared counter
  // from 0 to 3; the two refusals after that leave it there.
  auto second = GameDialogueNodeTypes().BuildCondition(engine::OrderedJson::parse(R"({"CheckForTooManyLoops": {}})"));
  EXPECT_TRUE(first->Holds(controller, node));
  EXPECT_TRUE(second->Holds(controller, node));
  EXPECT_TRUE(first->Holds(controller, node));
  EXPECT_FALSE(second->Holds(controller, node));
  EXPECT_FALSE(first->Holds(controller, node));
  EXPECT_EQ(CheckForTooManyLoops::currentLoops, 3);
  CheckForTooManyLoops::currentLoops = 0;  // as the action ResetLoops does
  EXPECT_TRUE(first->Holds(controller, node));
}

TEST_F(DialogueConditions, AnUnsetMarkerCountsAsMinusOneBelowAnyThreshold) {
  // The unset marker reads as -1, and -1 >= 0 is false, which is what isTrue false asks for.
  EXPECT_TRUE(Holds(R"({"CheckForMetaProgressMarker": {"type": "Integer", "marker": "backpackCollected",
                        "isTrue": false, "greaterThanOrEqualToValue": 0}})"));
  EXPECT_FALSE(Holds(R"({"CheckForMetaProgressMarker": {"marker": "backpackCollected", "isTrue": true}})"));
  meta->AddMetaProgressMarker(MetaProgressRecords::MetaProgressMarker::backpackCollected);
  EXPECT_TRUE(Holds(R"({"CheckForMetaProgressMarker": {"marker": "backpackCollected", "isTrue": true}})"));
}

TEST_F(DialogueConditions, AMissionTestWithoutItsTypeNeverHolds) {
  // Both values of isTrue fail, so a missing type is not negated: it decides the answer whatever
  // isTrue says.
  EXPECT_FALSE(Holds(R"({"CheckForMissions": {"isTrue": false}})"));
  EXPECT_FALSE(Holds(R"({"CheckForMissions": {"isTrue": true}})"));
}

TEST_F(DialogueConditions, NoItemsAtAllAreAlwaysEnough) {
  // Nothing is stored: 0 >= 0 holds and 0 >= 1 does not.
  EXPECT_TRUE(Holds(R"({"CheckForNumberOfItems": {"numberOfItems": 0, "isGreaterThanOrEqual": true}})"));
  EXPECT_FALSE(Holds(R"({"CheckForNumberOfItems": {"numberOfItems": 1, "isGreaterThanOrEqual": true}})"));
}

TEST_F(DialogueConditions, ALastRunEventHoldsWhoeverPlayedAndHoweverItEnded) {
  const std::string metParcel = R"({"CheckForLastRunResult": {"runEvent": "metParcel"}})";
  EXPECT_FALSE(Holds(metParcel));
  meta->lastRun.events = {MetaProgressRecords::LastRun::RunEvents::metParcel};
  // The condition names neither a hero nor a result, so setting both must not narrow it; a
  // condition naming nothing holds too.
  meta->lastRun.character = Character::CharacterName::VE8;
  meta->lastRun.result = MetaProgressRecords::LastRun::Result::died;
  EXPECT_TRUE(Holds(metParcel));
  EXPECT_TRUE(Holds(R"({"CheckForLastRunResult": {}})"));
}

/// A town with a speaker and kinds of structure at chosen places.
class Surroundings : public DialogueConditions {
 protected:
  Surroundings() {
    GameObject::Create("Conversations")->AddComponent<Overworld_ConversationManager>();
    GameObject* speaker = GameObject::Create("Villager");
    auto* npc = speaker->AddComponent<Overworld_NPC>();
    // A speaker who stands still: one that walks off leaves the conversation.
    npc->validPhases = {Overworld_NPC::Phase::Idle, Overworld_NPC::Phase::Talking};
    Overworld_ConversationManager::main->currentNPCSpeaker = npc;
    // The kinds are made as templates so that a graph can name them.
    for (const char* kind : {"Bakery", "Well"}) {
      GameObject* root = engine::Templates::Create(kind);
      root->AddComponent<Overworld_Structure>();
    }
    // Static, so without this it could still hold a structure of an earlier test.
    CheckSurroundings::closestStructure = nullptr;
  }
  void Build(const char* kind, float x) {
    GameObject* built = GameObject::Create(kind);
    built->AddComponent<Overworld_Structure>();
    // Placed before the frame in which it starts; the speaker is never moved from the origin, so x
    // is the distance.
    built->transform().SetPosition({x, 0, 0});
    engine.RunFrames(1);  // a structure joins the town when it starts
  }
};

TEST_F(Surroundings, TheNearestStructureWithinSixUnitsDecides) {
  // Both are within range, but at 3 against 5.9 the Well is nearer, and only the nearest structure
  // is compared.
  Build("Bakery", 5.9f);
  Build("Well", 3);
  EXPECT_FALSE(Holds(R"({"CheckSurroundings": {"structure": "Bakery"}})"));
  EXPECT_TRUE(Holds(R"({"CheckSurroundings": {"structure": "Well"}})"));
}

TEST_F(Surroundings, AStructureSixUnitsAwayIsNotInTheSurroundings) {
  // The limit is exclusive: a distance of exactly 6 is already too far, even with no other
  // structure about.
  Build("Bakery", 6);
  EXPECT_FALSE(Holds(R"({"CheckSurroundings": {"structure": "Bakery"}})"));
}

TEST_F(DialogueConditions, AListedTemplateThatIsNoStructureIsLoggedAndHolds) {
  // The template exists, so the graph is accepted, but it has no Overworld_Structure; such an
  // entry does not make the condition fail, though no building of that name stands.
  engine::Templates::Create("Signpost");
  engine::LogCapture log;
  EXPECT_TRUE(Holds(R"({"CheckIfBuildingExists": {"itemsToCheckFor": ["Signpost"], "isTrue": true}})"));
  EXPECT_TRUE(log.Contains("Item to check for is not a structure"));
}

TEST_F(DialogueConditions, AGraphNamingATemplateThatDoesNotExistIsRefused) {
  EXPECT_THROW((void)Holds(R"({"CheckIfBuildingExists": {"itemsToCheckFor": ["Nowhere Tower"]}})"), std::invalid_argument);
}

/// The hero carries a copy of each named catalogue item.
class CarriedItems : public DialogueConditions {
 protected:
  // Runs before the base class and its engine are destroyed, so the static list keeps no entries
  // of items that end with them.
  ~CarriedItems() override { Item2::allItems.clear(); }
  void Carry(const char* name) {
    GameObject* object = GameObject::Create(name);
    auto* movement = object->AddComponent<ItemMovement>();
    movement->inGrid = true;
    movement->myItem = object->AddComponent<Item2>();
    engine.RunFrames(1);
  }
};

TEST_F(CarriedItems, AllListedItemsMustBeCarriedAndAnyNeedsOne) {
  Carry("Battle Horn");
  Carry("Heartwood Crown");
  const std::string listed = R"(["Battle Horn", "Heartwood Crown", "Annotated Textbook"])";
  // Two of three are carried, which fails "All" and satisfies "Any"; the textbook completes the
  // set.
  EXPECT_FALSE(Holds(R"({"CheckForItemInDungeon": {"amountNecessary": "All", "itemsToCheckFor": )" + listed + "}}"));
  EXPECT_TRUE(Holds(R"({"CheckForItemInDungeon": {"amountNecessary": "Any", "itemsToCheckFor": )" + listed + "}}"));
  Carry("Annotated Textbook");
  EXPECT_TRUE(Holds(R"({"CheckForItemInDungeon": {"amountNecessary": "All", "itemsToCheckFor": )" + listed + "}}"));
  EXPECT_FALSE(Holds(R"({"CheckForItemInDungeon": {"itemsToCheckFor": ["Acorn Carving"]}})"));
}

TEST_F(DialogueConditions, ACostumeHoldsOnceUnlockedAndItsAbsenceWhileLocked) {
  const std::string unlocked = R"({"CheckForCostumeUnlocked": {"costume": "DadodFigureCostume1", "isUnlocked": true}})";
  const std::string locked = R"({"CheckForCostumeUnlocked": {"costume": "DadodFigureCostume1", "isUnlocked": false}})";
  EXPECT_FALSE(Holds(unlocked));
  EXPECT_TRUE(Holds(locked));
  // The costume is identified by its animation controller, found under the same name the graph
  // uses.
  meta->UnlockCostume(*engine::AnimationLibrary::current().Controller("DadodFigureCostume1"));
  EXPECT_TRUE(Holds(unlocked));
  EXPECT_FALSE(Holds(locked));
  EXPECT_THROW((void)Holds(R"({"CheckForCostumeUnlocked": {"costume": "NoSuchCostume"}})"), std::invalid_argument);
}

TEST_F(DialogueConditions, LoreCountsOneOfAKindItemsOfTheTypeNoLongerInStorage) {
  // Fills the catalogue that tells the type of an item known only by name, as the records below
  // are plain strings.
  GameObject::Create("Catalogue")->AddComponent<DebugItemManager>()->GetItems();
  const std::string twoHelmets = R"({"CheckForLoreUnlocked": {"itemType": "Helmet", "num": 2}})";
  const std::string oneHelmet = R"({"CheckForLoreUnlocked": {"itemType": "Helmet", "num": 1}})";
  // The crown alone counts, giving 1: enough for a `num` of 1, too few for 2.
  meta->oneOfAKindItems = {"Heartwood Crown", "Battle Horn", "Nothing Anyone Made"};
  EXPECT_TRUE(Holds(oneHelmet));
  EXPECT_FALSE(Holds(twoHelmets));  // a horn is no helmet, and an unknown name counts nothing
  // The crown stays in oneOfAKindItems, yet being stored as well takes the count back to 0.
  meta->storedItems = {Item2::GetDisplayName("Heartwood Crown")};
  EXPECT_FALSE(Holds(oneHelmet));  // still in the storage: not handed over
}

/// The town storage, where the player hands an item over.
class HandedOver : public DialogueConditions {
 protected:
  HandedOver() { storage = GameObject::Create("Storage")->AddComponent<Overworld_InventoryManager>(); }
  ~HandedOver() override { Item2::allItems.clear(); }
  Item2* Give(const char* name, std::vector<Item2Records::ItemType> types = {}) {
    auto* item = GameObject::Create(name)->AddComponent<Item2>();
    item->itemType = std::move(types);
    // Replaces the item given before, so a condition judges the latest one.
    storage->chosenItem = item;
    return item;
  }
  Overworld_InventoryManager* storage = nullptr;
};

TEST_F(HandedOver, NothingHandedOverIsWhatAnyItemGivenAsksAbout) {
  // The sense is the reverse of the condition's name: it holds while nothing is chosen.
  EXPECT_TRUE(Holds(R"({"CheckForAnyItemGiven": {}})"));
  Give("Battle Horn");
  EXPECT_FALSE(Holds(R"({"CheckForAnyItemGiven": {}})"));
}

TEST_F(HandedOver, AReceivedItemMatchesByNameWhateverTheCaseAndSpaces) {
  const std::string horn = R"({"CheckForItemReceived": {"itemsToCheckFor": ["Heartwood Crown", "Battle Horn"]}})";
  EXPECT_FALSE(Holds(horn));
  // Leading spaces, capitals and the "(Clone)" suffix do not count in the comparison. The match is
  // with the second of the two listed names, so one is enough.
  Give("  battle HORN (Clone)");
  EXPECT_TRUE(Holds(horn));
  Give("Acorn Carving");
  EXPECT_FALSE(Holds(horn));
}

TEST_F(HandedOver, AReceivedTypeIsAnyTypeTheItemShares) {
  using Type = Item2Records::ItemType;
  // One shared type is enough: the horn has Instrument but not Book, while the crown's Helmet is
  // not listed.
  const std::string instruments = R"({"CheckForItemTypeReceived": {"itemsToCheckFor": ["Instrument", "Book"]}})";
  EXPECT_FALSE(Holds(instruments));
  Give("Battle Horn", {Type::Instrument});
  EXPECT_TRUE(Holds(instruments));
  Give("Heartwood Crown", {Type::Helmet});
  EXPECT_FALSE(Holds(instruments));
}

TEST_F(HandedOver, ALoreItemCarriesItsLoreUnlocker) {
  const std::string lore = R"({"CheckForLoreItemUpdated": {}})";
  EXPECT_FALSE(Holds(lore));
  Item2* diary = Give("Old Diary");
  EXPECT_FALSE(Holds(lore));
  // The unlocker is looked for on the handed-over object itself; the same item without the
  // component holds no lore.
  diary->gameObject().AddComponent<LoreUnlocker>()->loreNameKey = "founding";
  EXPECT_TRUE(Holds(lore));
}

}  // namespace
