// What the game's conversation actions do, as a graph names them, and how long each holds the
// conversation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backpack/item_movement.h"
#include "frontend/lore_unlocker.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/dialogue/dialogue_controller.h"
#include "platform/testing/headless_engine.h"
#include "run/missions.h"
#include "run/run_type_assets.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_inventory.h"
#include "town/overworld_inventory_manager.h"
#include "town/overworld_manager.h"
#include "town_people/actions/add_mission.h"
#include "town_people/conditions/check_for_too_many_loops.h"
#include "town_people/dialogue_node_registration.h"

namespace {

using engine::GameObject;
using Marker = MetaProgressRecords::MetaProgressMarker;

// Builds actions from the JSON a graph would hold, starts them and asks whether the conversation
// waits; the effects are then read from the save manager, the storage or the windows. The fixture
// creates the managers without handing them to the actions, which find them on their own. Some
// state is static and outlives a test: the constructor resets the loop counter and the destructor
// empties Item2::allItems. Destroying a window needs a frame, so tests run one before they ask
// StillRuns again.
class DialogueActions : public ::testing::Test {
 protected:
  DialogueActions() {
    // The unlock windows' template: an empty window is enough to be closed.
    engine::Templates::Register("NewItemWindow", [](GameObject&) {});
    meta = GameObject::Create("MetaProgress")->AddComponent<MetaProgressSaveManager>();
    town = GameObject::Create("Town")->AddComponent<Overworld_Manager>();
    // Both kinds of window come from one template, so a test finds either under the same name,
    // "NewItemWindow(Clone)".
    town->newItemWindowPrefab = town->newCostumeWindowPrefab = engine::Templates::Get("NewItemWindow");
    storage = GameObject::Create("Storage")->AddComponent<Overworld_InventoryManager>();
    CheckForTooManyLoops::currentLoops = 0;
  }
  ~DialogueActions() override { Item2::allItems.clear(); }

  // Only builds: a name the graph gets wrong throws std::invalid_argument here, before anything
  // starts.
  std::unique_ptr<engine::DialogueAction> Action(const std::string& json) {
    return GameDialogueNodeTypes().BuildAction(engine::OrderedJson::parse(json));
  }
  /// Starts the action as the runner does and answers whether the conversation waits on it.
  bool StartAndWaits(engine::DialogueAction& action) {
    action.Start(controller);
    // The question itself can have an effect, as ResetLoops shows, so a test that looks between
    // the two steps calls them separately.
    return action.StillRuns(controller);
  }
  static std::shared_ptr<Missions> Mission(const char* name) { return RunTypeAssets::Get().FindMission(name); }
  Item2* Carry(const char* name) {
    GameObject* object = GameObject::Create(name);
    auto* item = object->AddComponent<Item2>();
    object->AddComponent<ItemMovement>();
    return item;
  }

  // As a member it is ready before the constructor's body creates the first object, and it
  // outlives the destructor's body.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  MetaProgressSaveManager* meta = nullptr;
  Overworld_Manager* town = nullptr;
  Overworld_InventoryManager* storage = nullptr;
  engine::DialogueController controller;
};

TEST_F(DialogueActions, AMissionUnlockedAlreadyStopsTheWholeActionListIncluded) {
  // Only the single mission is held beforehand. Zodo Descent, new but merely listed, stays locked
  // because the action ends before it reaches the list.
  meta->AddMission(*Mission("The First Descent"));
  auto action = Action(R"({"AddMission": {"mission": "The First Descent", "missions": ["Zodo Descent"]}})");
  EXPECT_FALSE(StartAndWaits(*action));
  EXPECT_FALSE(meta->HasMission(*Mission("Zodo Descent")));
}

TEST_F(DialogueActions, TwoNewMissionsOfTheListWaitUntilBothAnnouncementsAreClosed) {
  auto built = Action(R"({"AddMission": {"missions": ["Zodo Descent", "Vaduzur Descent"]}})");
  // `built` keeps the ownership; the cast only gives access to `windows`, and holds because the
  // key AddMission chose the type.
  auto& action = static_cast<AddMission&>(*built);
  ASSERT_TRUE(StartAndWaits(action));
  EXPECT_TRUE(meta->HasMission(*Mission("Zodo Descent")));
  EXPECT_TRUE(meta->HasMission(*Mission("Vaduzur Descent")));
  ASSERT_EQ(action.windows.size(), 2u);
  engine::Destroy(action.windows[0].get());
  engine.RunFrames(1);
  // One of the two windows is still there, so the wait goes on.
  EXPECT_TRUE(action.StillRuns(controller));
  engine::Destroy(action.windows[1].get());
  engine.RunFrames(1);
  EXPECT_FALSE(action.StillRuns(controller));
}

TEST_F(DialogueActions, ASkippedAnnouncementLetsTheConversationGoOn) {
  // Skipping drops the window and the wait, but the mission is still added.
  auto action = Action(R"({"AddMission": {"mission": "Zodo Descent", "skip": true}})");
  EXPECT_FALSE(StartAndWaits(*action));
  EXPECT_TRUE(meta->HasMission(*Mission("Zodo Descent")));
}

TEST_F(DialogueActions, ASimpleUnlockStopsWaitingOnceItsWindowIsMerelyHidden) {
  auto action = Action(R"({"ShowSimpleUnlock": {"cardName": "gm39"}})");
  ASSERT_TRUE(StartAndWaits(*action));
  GameObject* window = engine::GameObject::Find("NewItemWindow(Clone)");
  ASSERT_NE(window, nullptr);
  // No Destroy and no frame: an inactive window counts as closed for this action.
  window->SetActive(false);
  EXPECT_FALSE(action->StillRuns(controller));
}

TEST_F(DialogueActions, UnlockedItemsAreAnnouncedAndWaitedFor) {
  auto action = Action(R"({"UnlockItem": {"itemsToGive": ["Battle Horn"]}})");
  ASSERT_TRUE(StartAndWaits(*action));
  EXPECT_TRUE(meta->ItemIsUnlocked("Battle Horn"));
  // Here the window is destroyed rather than hidden, which takes effect once a frame has run.
  engine::Destroy(engine::GameObject::Find("NewItemWindow(Clone)"));
  engine.RunFrames(1);
  EXPECT_FALSE(action->StillRuns(controller));
}

TEST_F(DialogueActions, WithoutTheUnlockWindowsNothingIsWaitedFor) {
  town->gameObject().SetActive(false);
  // With no current town there is no window to open, so both actions end at once instead of
  // waiting for one.
  Overworld_Manager::main = nullptr;  // outside the town
  EXPECT_FALSE(StartAndWaits(*Action(R"({"UnlockItem": {"itemsToGive": ["Battle Horn"]}})")));
  EXPECT_FALSE(StartAndWaits(*Action(R"({"AddMission": {"mission": "Zodo Descent"}})")));
}

TEST_F(DialogueActions, DestroyingAnyListedItemTakesOnlyTheFirstAllTakesEach) {
  for (const char* amount : {"Any", "All"}) {
    // The horn is first in the action's list, so "Any" ends with it, while "All" goes on to the
    // crown.
    Item2* horn = Carry("Battle Horn");
    Item2* crown = Carry("Heartwood Crown");
    engine.RunFrames(1);
    auto action = Action(std::string(R"({"InteractWithDungeonItem": {"itemsToCheckFor": ["Battle Horn", "Heartwood Crown"],
                                          "amountNecessary": ")") + amount + R"("}})");
    EXPECT_FALSE(StartAndWaits(*action));
    // The flag is set in the same frame, while the objects still exist and can be read.
    EXPECT_TRUE(horn->destroyed) << amount;
    EXPECT_EQ(crown->destroyed, std::string(amount) == "All") << amount;
    // Under "Any" the crown survives, so both items are removed before the next round creates its
    // own pair.
    engine::Destroy(&horn->gameObject());
    engine::Destroy(&crown->gameObject());
    engine.RunFrames(1);
    Item2::allItems.clear();
  }
}

TEST_F(DialogueActions, SpawningADungeonItemDoesNothing) {
  // Carried so that a spawn treated like a destroy would show.
  Item2* horn = Carry("Battle Horn");
  engine.RunFrames(1);
  EXPECT_FALSE(StartAndWaits(*Action(R"({"InteractWithDungeonItem": {"itemsToCheckFor": ["Battle Horn"], "interactType": "Spawn"}})")));
  EXPECT_FALSE(horn->destroyed);
}

TEST_F(DialogueActions, MarkersAreSetOrCountedUp) {
  EXPECT_FALSE(StartAndWaits(*Action(R"({"SetMetaProgressMarker": {"marker": "backpackCollected"}})")));
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::backpackCollected));
  auto counting = Action(R"({"SetMetaProgressMarker": {"marker": "metConstance", "type": "Integer", "numberToAdd": 2}})");
  counting->Start(controller);
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::metConstance));
  // The value after the first start is read, not assumed; the second start of the same action must
  // add exactly 2 to it.
  const int once = meta->GetMetaProgressMarkerValue(Marker::metConstance);
  counting->Start(controller);
  EXPECT_EQ(meta->GetMetaProgressMarkerValue(Marker::metConstance), once + 2);
}

TEST_F(DialogueActions, ResettingLoopsHappensInItsCheck) {
  CheckForTooManyLoops::currentLoops = 3;
  auto action = Action(R"({"ResetLoops": {}})");
  // Start alone leaves the counter at 3; the reset comes with StillRuns, which also ends the
  // action.
  action->Start(controller);
  EXPECT_EQ(CheckForTooManyLoops::currentLoops, 3);
  EXPECT_FALSE(action->StillRuns(controller));
  EXPECT_EQ(CheckForTooManyLoops::currentLoops, 0);
}

TEST_F(DialogueActions, TheHandedOverItemIsKeptOnceAsOneOfAKindOrDestroyedForGood) {
  const std::string horn = Item2::GetDisplayName("Battle Horn"), crown = Item2::GetDisplayName("Heartwood Crown");
  // Two horns go in: after two acceptances neither is left in the storage, and the name stands
  // only once among the one-of-a-kind items.
  meta->storedItems = {horn, horn, crown};
  storage->chosenItem = GameObject::Create("Battle Horn")->AddComponent<Item2>();
  Action(R"({"AcceptOneOfAKindItem": {}})")->Start(controller);
  Action(R"({"AcceptOneOfAKindItem": {}})")->Start(controller);
  EXPECT_EQ(meta->storedItems, std::vector<std::string>{crown});
  EXPECT_EQ(meta->oneOfAKindItems, std::vector<std::string>{horn});
  // Back in the storage as well, so that DestroyItem has the horn to remove from both lists.
  meta->storedItems.push_back(horn);
  Action(R"({"DestroyItem": {}})")->Start(controller);
  EXPECT_EQ(meta->storedItems, std::vector<std::string>{crown});
  EXPECT_TRUE(meta->oneOfAKindItems.empty());
}

TEST_F(DialogueActions, AskingForAnItemWaitsWhileTheStorageScreenIsOpen) {
  storage->inventoryInterface = GameObject::Create("Storage screen");
  // Closed at first, so that only the action can have opened it.
  storage->inventoryInterface->SetActive(false);
  GameObject* panel = GameObject::Create("Storage panel");
  panel->AddComponent<OverworldInventory>();
  panel->SetActive(false);
  storage->inventoryPrefab = panel;
  auto action = Action(R"({"OpenInventoryAction": {}})");
  ASSERT_TRUE(StartAndWaits(*action));
  EXPECT_TRUE(storage->inventoryInterface->activeSelf());
  EXPECT_EQ(storage->currentInventoryScreen->clickAction, Overworld_InventoryManager::ClickAction::SELECTITEM);
  // Toggling an open screen closes it, and the action notices without a frame being run.
  storage->ToggleInventory(Overworld_InventoryManager::ClickAction::NONE);  // the player closes it
  EXPECT_FALSE(action->StillRuns(controller));
  EXPECT_FALSE(storage->inventoryInterface->activeSelf());
}

TEST_F(DialogueActions, ALoreIsUnlockedOnceAndItsWindowWaitedFor) {
  GameObject* catalogued = nullptr;
  // The lore is read from the catalogue's entry of that name, not from the object handed over, so
  // the unlocker is added to this entry further down.
  for (GameObject* entry : DebugItemManager::LoadTo("Items")) {
    if (Item2::GetDisplayName(entry->name) == Item2::GetDisplayName("Battle Horn")) catalogued = entry;
  }
  ASSERT_NE(catalogued, nullptr);
  storage->chosenItem = GameObject::Create("Battle Horn")->AddComponent<Item2>();
  EXPECT_FALSE(StartAndWaits(*Action(R"({"UnlockLore": {}})"))) << "a horn tells no lore";
  catalogued->AddComponent<LoreUnlocker>()->loreNameKey = "the horn's tale";
  auto action = Action(R"({"UnlockLore": {}})");
  EXPECT_TRUE(StartAndWaits(*action));
  // The key is stored in its display form; once it is there, the next start opens nothing to wait
  // for.
  EXPECT_EQ(meta->loresUnlocked, std::vector<std::string>{Item2::GetDisplayName("the horn's tale")});
  EXPECT_FALSE(StartAndWaits(*Action(R"({"UnlockLore": {}})"))) << "told already";
}

TEST_F(DialogueActions, TheAnswerGoesToNoCustomEventWithALogLine) {
  // Set up before the action, so that its line is captured.
  engine::LogCapture log;
  EXPECT_FALSE(StartAndWaits(*Action(R"({"InteractWithCustomEventInDungeon": {"num": 1}})")));
  EXPECT_TRUE(log.Contains("No custom event found"));
}

TEST_F(DialogueActions, GraphsNamingWhatDoesNotExistAreRefused) {
  // Unknown missions, items, achievements, pictures and enum words are refused, and so is a
  // surplus field such as `loops`.
  for (const char* refused : {R"({"AddMission": {"mission": "No Such Mission"}})", R"({"GiveItem": {"itemsToGive": ["Nothing Anyone Made"]}})",
                              R"({"GetAchievement": {"achievementID": "WonEverything"}})",
                              R"({"ShowSimpleUnlock": {"sprite": "no/such/picture"}})", R"({"ResetLoops": {"loops": 1}})",
                              R"({"ReplaceTextAction": {"rule": {"typeToGet": "Weather"}}})",
                              R"({"ShowEmojiAnimation": {"animation_Type": "bored"}})"}) {
    EXPECT_THROW((void)Action(refused), std::invalid_argument) << refused;
  }
}

TEST_F(DialogueActions, GivenItemsGoIntoTheStorage) {
  // Both items are stored by the start itself, with no window to wait for.
  EXPECT_FALSE(StartAndWaits(*Action(R"({"GiveItem": {"itemsToGive": ["Battle Horn", "Heartwood Crown"]}})")));
  EXPECT_EQ(meta->storedItems.size(), 2u);
}

}  // namespace
