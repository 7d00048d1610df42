// Setting out from the town with the chosen mission: a locked mission refused, the start
// recorded before the town is saved, the scene changing only once the save has ended, and the
// town items placed in the mission's slots taken out of storage (none when one of them may
// never leave the town).
#include "dungeon/dungeon_level.h"
#include "frontend/menu_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/tilemap.h"
#include "presentation/presentation_install.h"
#include "presentation/scene_loader.h"
#include "run/missions.h"
#include "run/run_type_button.h"
#include "run/run_type_selector.h"
#include "tests/saves/saves_fixture.h"
#include "town/overworld_inventory_item_button.h"
#include "town/overworld_save_manager.h"
#include "town/tilemap_custom_saver.h"

namespace {

using Marker = MetaProgressSaveManager::Marker;

// Each test starts in story mode with a card already chosen, so it can change the card or the
// stored progress and press at once. No town save exists until Town() is called, and leaving it
// out is a case of its own below.
class SettingOut : public saves_test::SavesTest {
 protected:
  SettingOut() {
    global->storyMode = true;
    global->storyModeSlot = 1;
    // Kept because Leaving() reads the pending scene from this loader.
    loader = &presentation::InstallSceneLoader();
    selector = engine::GameObject::Create("Selector")->AddComponent<RunTypeSelector>();
    card = engine::GameObject::Create("Card")->AddComponent<RunTypeButton>();
    card->mission = std::make_shared<Missions>();
    card->mission->name = "Errand";
    selector->selectedRunTypeButton = card;
    // The card and the global state start from the same mission. The title screen test takes it
    // off the card only, so the quick run has to clear the global one itself.
    global->mission = card->mission;
  }

  /// The town's save, able to write its ground.
  Overworld_SaveManager& Town() {
    auto* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::Grid>();
    auto* saver = ground->AddComponent<TilemapCustomSaver>();
    saver->tilemap = ground->AddComponent<engine::Tilemap>();
    // The saver's list holds the same tile object that is then laid at the origin, so the ground
    // consists of a tile the saver knows.
    saver->tiles = {grass};
    saver->tilemap->SetTile({0, 0, 0}, grass);
    auto* town = engine::GameObject::Create("TownSave")->AddComponent<Overworld_SaveManager>();
    town->buildingsLayer = &engine::GameObject::Create("Buildings")->transform();
    town->tilemapCustomSaver = saver;
    // Lets the new components go through their first frames before a test presses the button.
    engine.RunFrames(2);
    return *town;
  }
  /// A slot of the mission's details holding a stored town item.
  Overworld_InventoryItemButton* Slot(const std::string& itemName, Item2::OneOfAKindType kind = Item2::OneOfAKindType::NoLimit) {
    // The object bears the suffix of a spawned copy while storage keeps bare names in capitals, so
    // "Healing Moss (Clone)" has to be matched with "HEALING MOSS".
    auto* object = engine::GameObject::Create(itemName + " (Clone)");
    auto* item = object->AddComponent<Item2>();
    item->oneOfAKindType = kind;
    auto* slot = engine::GameObject::Create("Slot")->AddComponent<Overworld_InventoryItemButton>();
    // Makes the button one of the mission's slots. A button that holds an item without this call
    // is left out of the departure.
    slot->SetupAsOptionItem();
    slot->item = item;
    return slot;
  }
  // Adds one for each label with exactly this text, inactive ones included, so a check for 1 also
  // catches a message shown twice.
  [[nodiscard]] int Shown(std::string_view text) const {
    int shown = 0;
    for (engine::TextLabel* label : canvas->GetComponentsInChildren<engine::TextLabel>(true)) shown += label->text() == text;
    return shown;
  }
  // True only while the "Game" scene is the one being loaded; a load of another scene does not
  // count.
  [[nodiscard]] bool Leaving() const { return loader->IsLoading() && loader->GetSceneNameToLoad() == "Game"; }

  std::shared_ptr<engine::Tile> grass = std::make_shared<engine::Tile>();
  SceneLoader* loader = nullptr;
  RunTypeSelector* selector = nullptr;
  RunTypeButton* card = nullptr;
};

TEST_F(SettingOut, ALockedMissionIsRefusedAndNothingIsRecorded) {
  auto ice = std::make_shared<DungeonLevel>();
  // The mission has no levels in the other tests and departs freely; one ice level, with nothing
  // recorded in the progress, is enough to lock it.
  ice->zone = DungeonLevel::Zone::ice;
  card->mission->dungeonLevels = {ice};
  selector->SaveOverworldAndGoAdventuring();
  // Longer than the quarter second a departure takes without a town, so one that was merely put
  // off would have begun by now.
  engine.RunSeconds(1);
  EXPECT_EQ(Shown(language->GetTextByKey("gm78")), 1);
  EXPECT_FALSE(meta->HasMetaProgressMarker(Marker::runsPlayed));
  EXPECT_FALSE(Leaving());
}

TEST_F(SettingOut, EachPressRecordsTheStartBeforeTheTownIsSavedAndLeavesOnceTheSaveHasEnded) {
  Overworld_SaveManager& town = Town();
  // The raid is recorded but nothing about the necklace, so just one of the two "returned to
  // dungeon" markers checked below may appear.
  meta->AddMetaProgressMarker(Marker::townRaided);
  meta->AddMetaProgressMarker(Marker::runsPlayed, 3);
  // Read back after the marker is added, so the check compares with what is really stored: from 3,
  // one press must give 4.
  const int before = meta->GetMetaProgressMarkerValue(Marker::runsPlayed);

  selector->SaveOverworldAndGoAdventuring();
  // No frame has run since the press, so these markers must be written within the call itself and
  // not in a later step.
  EXPECT_EQ(meta->GetMetaProgressMarkerValue(Marker::runsPlayed), before + 1);
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::firstRunStartedFromOverworld));
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::returnedToDungeonAfterRaid));
  EXPECT_FALSE(meta->HasMetaProgressMarker(Marker::returnedToDungeonAfterGaveDadNecklace));
  engine.RunFrames(1);
  EXPECT_TRUE(town.isSavingOrLoading) << "the town is being saved";
  EXPECT_TRUE(Has("knwStoryModeMetaData4471_1_0.sav")) << "with the start already in the meta progress it commits";

  // Twice the wait of a departure without a town, so still being here shows that the save holds
  // the departure back.
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(Leaving()) << "the save's guard still runs";
  ASSERT_TRUE(engine.RunUntil([&] { return Leaving(); }, 2));
  // Looked at as soon as the departure shows, which fixes the order: the save ends first, then the
  // scene loads.
  EXPECT_FALSE(town.isSavingOrLoading);
}

TEST_F(SettingOut, WithoutATownThereIsNothingToWaitForButAQuarterSecond) {
  selector->SaveOverworldAndGoAdventuring();
  EXPECT_EQ(meta->GetMetaProgressMarkerValue(Marker::runsPlayed), 1);
  // The two runs bracket the wait: nothing after 0.2 seconds, leaving after 0.3 in total.
  engine.RunSeconds(0.2f);
  EXPECT_FALSE(Leaving());
  engine.RunSeconds(0.1f);
  EXPECT_TRUE(Leaving());
}

TEST_F(SettingOut, TheChosenTownItemsLeaveStorageOneEntryPerSlot) {
  meta->storedItems = {"HEALING MOSS", "FANG CARVING", "HEALING MOSS", "HEALING MOSS"};
  Overworld_InventoryItemButton* first = Slot("Healing Moss");
  Slot("Healing Moss");
  // Neither this slot without an item nor the next button, which is no mission slot, may take an
  // entry or add an object to spawn.
  engine::GameObject::Create("Empty slot")->AddComponent<Overworld_InventoryItemButton>()->SetupAsOptionItem();
  engine::GameObject::Create("Shown item")->AddComponent<Overworld_InventoryItemButton>()->item = first->item;

  selector->GoAdventuring2();
  // Two slots take two of the three mosses. The carving now stands first, so the entries at 0 and
  // 2 went: each slot removes the first match it finds.
  EXPECT_EQ(meta->storedItems, (std::vector<std::string>{"FANG CARVING", "HEALING MOSS"}));
  EXPECT_EQ(global->otherPrefabObjectsToSpawn.size(), 2u);
  EXPECT_TRUE(Leaving());
}

TEST_F(SettingOut, AOneOfAKindItemAmongTheChosenStopsTheDepartureAndTakesNothing) {
  meta->storedItems = {"HEALING MOSS", "FAMILY CROWN"};
  // A leftover of an earlier choice; the refused departure must still empty this list.
  global->otherPrefabObjectsToSpawn = {engine::GameObject::Create("Left from before")};
  // This item could be taken by itself, but it has to stay in storage as well, because the whole
  // choice is refused together.
  Slot("Healing Moss");
  Slot("Family Crown", Item2::OneOfAKindType::OneTotal);

  selector->GoAdventuring2();
  EXPECT_EQ(Shown("This item cannot be taken"), 1);
  EXPECT_EQ(meta->storedItems, (std::vector<std::string>{"HEALING MOSS", "FAMILY CROWN"}));
  EXPECT_TRUE(global->otherPrefabObjectsToSpawn.empty());
  EXPECT_FALSE(Leaving());
}

TEST_F(SettingOut, OnTheTitleScreenALockedModeShowsItsPopUpAtHalfSpeed) {
  engine::GameObject::Create("Title")->AddComponent<MenuManager>();
  // Added to the prefab before any pop-up is made, so that the copy shown has an animator whose
  // speed can be read.
  PopUpManager::main->popUpPrefab->AddComponent<engine::Animator>();
  auto required = std::make_shared<RunType>();
  required->name = "Standard";
  // Without a mission the card stands for its run type, whose requirement decides whether it is
  // locked.
  card->mission = nullptr;
  card->runType = std::make_shared<RunType>();
  card->runType->requiredToUnlock = {required};
  selector->GoAdventuring();
  const std::string text = language->GetTextByKey("rte3");
  engine::Animator* animator = nullptr;
  for (engine::TextLabel* label : canvas->GetComponentsInChildren<engine::TextLabel>(true)) {
    // The call returns no pop-up, so it is found through its text and then upwards to the animator
    // that drives it.
    if (label->text() == text) animator = label->GetComponentInParent<engine::Animator>();
  }
  EXPECT_EQ(Shown(text), 1);
  ASSERT_TRUE(animator);
  EXPECT_EQ(animator->speed, 0.5f);
  EXPECT_FALSE(Leaving());

  // The finished run carries just the name "Standard", not the required object, so the unlocking
  // goes by name.
  meta->runsCompleted.push_back({"Standard", global->character, false});
  selector->GoAdventuring();
  EXPECT_TRUE(Leaving()) << "an unlocked mode starts the quick run";
  EXPECT_FALSE(global->storyMode);
  EXPECT_EQ(global->mission, nullptr);
}

}  // namespace
