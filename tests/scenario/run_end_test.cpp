// The end of a run in the scene "Game": the manual save's refusals in their order, the iron-man
// quit that must save first, the statistics panel opened and closed, the won mission's closing
// fade once, and the death screen's buttons: "Try again" starts a new run in a fresh scene and
// quitting after an iron-man death saves the run again before it leaves for the title.
#include <algorithm>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "backpack/item_pouch.h"
#include "core/singleton.h"
#include "dungeon/event_actions.h"
#include "dungeon/event_button.h"
#include "dungeon/save_an_item_on_loss.h"
#include "heroes/debug_item_manager.h"
#include "dungeon/dungeon_player.h"
#include "frontend/pause_menu.h"
#include "frontend/player_stats_display.h"
#include "heroes/combat_pet.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/savestore/save_store.h"
#include "presentation/scene_loader.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_manager.h"

namespace scenario {
namespace {

// Opens the game scene with Dadod against a Rat and a Rat King, then ends or tries to leave the
// run in different ways. The scene is rebuilt for each test, but the tests also set flags on
// Singleton::Instance, so a test that switches one on has to see that it is cleared again.
class RunEnd : public BattleScene {
 protected:
  void SetUp() override {
    // The title needs no content here: an empty scene under this name is enough for the quitting
    // tests, which wait until it becomes the active one.
    engine::SceneManager::RegisterScene("MainMenu", [] {});
    Open({Character::CharacterName::Dadod, {"Rat", "Rat King"}});
  }
  void TearDown() override {
    // Clearing the flag here rather than in the tests covers those that stop early at a failed
    // ASSERT.
    if (Singleton::Instance) Singleton::Instance->ironMan = false;
  }

  [[nodiscard]] std::string Text(const char* key) const { return LangaugeManager::main->GetTextByKey(key); }

  /// Gives the combat visuals exactly `count` children: the hero first, then stand-ins for
  /// whoever else stands beside him.
  void CombatVisuals(int count) {
    ASSERT_TRUE(run->combatVisualTransform);
    engine::Transform& visuals = *run->combatVisualTransform;
    // The shrinking loop below removes from the end, so with the hero at index 0 he survives any
    // count of 1 or more. It destroys immediately because it reads childCount again on each pass;
    // a deferred destroy would leave the count unchanged and the loop would not end.
    ASSERT_EQ(visuals.GetChild(0), &hero->transform());
    while (visuals.childCount() > count) engine::DestroyImmediate(&visuals.GetChild(visuals.childCount() - 1)->gameObject());
    while (visuals.childCount() < count) engine::GameObject::Create("Visual", &visuals);
  }

  /// Plays the battle until the hero falls.
  void Fall() {
    StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
    // Ends one turn per pass, waiting for turn 2, then 3, and so on. The bound of 40 stops a
    // battle the hero keeps surviving; the check of run->dead then reports it.
    for (int turn = 1; turn < 40 && !Lost(); ++turn) ASSERT_TRUE(EndTurnUntilTurn(turn + 1));
    ASSERT_TRUE(run->dead);
    // The death screen needs time to appear, and callers go on to press its buttons.
    engine.RunSeconds(2);
    ASSERT_TRUE(run->retryButton->activeInHierarchy()) << "the death screen";
  }
};

TEST_F(RunEnd, TheManualSaveRefusesInItsOrder) {
  // The pet raises the number of combat visuals a save tolerates: hero and pet make two, so the
  // cases use 2 as the harmless count and 3 as one too many.
  engine::GameObject::Create("Pet")->AddComponent<CombatPet>();
  struct Case {
    const char* name;
    int combatVisuals;
    bool viewingEvent, showingOptions, travelling, choosing, tutorialRunning, heroMoving;
    const char* refusal;  // none: the save is allowed
  };
  // Each refusing case but the last changes one condition from the passing first case. The last
  // breaks the rules behind gm2, gm3, gm4 and gm5 together and expects gm2 alone.
  const std::vector<Case> cases{
      {"with one pet two combat visuals pass", 2, false, false, false, false, false, false, nullptr},
      {"and a third refuses", 3, false, false, false, false, false, false, "gm2"},
      {"the options window open allows it", 2, true, true, false, false, false, false, nullptr},
      {"another window open refuses", 2, true, false, false, false, false, false, "gm2"},
      {"the hero travelling refuses", 2, false, false, true, false, false, false, "gm2"},
      {"the backpack not open refuses", 2, false, false, false, true, false, false, "gm3"},
      {"an unfinished tutorial refuses", 2, false, false, false, false, true, false, "gm4"},
      {"the hero moving on the map refuses", 2, false, false, false, false, false, true, "gm5"},
      {"the first reason is the one given", 3, false, false, false, true, true, true, "gm2"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CombatVisuals(test.combatVisuals);
    // Every condition is written for every case, including the false ones, so nothing carries over
    // from the case before.
    run->viewingEvent = test.viewingEvent;
    Singleton::Instance->showingOptions = test.showingOptions;
    run->travelling = test.travelling;
    run->inventoryPhase = test.choosing ? GameManager::InventoryPhase::choose : GameManager::InventoryPhase::open;
    TutorialManager::main->tutorialSequence =
        test.tutorialRunning ? TutorialManager::TutorialSequence::openMap : TutorialManager::TutorialSequence::trulyDone;
    run->dungeonPlayer->isMoving = test.heroMoving;
    // Emptied so that the single pop-up expected below can only come from this case's CanSave
    // call.
    run->popUps.clear();
    EXPECT_EQ(run->CanSave(), test.refusal == nullptr);
    if (test.refusal) {
      ASSERT_EQ(run->popUps.size(), 1u);
      EXPECT_EQ(run->popUps.back(), Text(test.refusal));
    } else {
      EXPECT_TRUE(run->popUps.empty());
    }
  }
}

TEST_F(RunEnd, AnIronManQuitInBattleSaysWhyAndStays) {
  Singleton::Instance->ironMan = true;
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  GameManager::QuitGame(false);
  // Leaves time for a wrongly started scene load to show before checking that the same run is
  // still there.
  engine.RunSeconds(1);
  EXPECT_EQ(run->popUps.back(), Text("gm2")) << "the enemies stand beside the hero";
  EXPECT_FALSE(SceneLoader::main->IsLoading());
  EXPECT_EQ(GameManager::main, run);
}

TEST_F(RunEnd, ThePauseMenusStatisticsOpenThePanelAndItsCloseButtonClosesIt) {
  ClickButton(*engine::GameObject::Find("PauseButton"));
  engine.RunFrames(2);
  const auto* menu = engine::FindObjectOfType<PauseMenu>();
  ASSERT_NE(menu, nullptr);
  ClickButton(menu->transform().Find("Box/Stats")->gameObject());
  engine.RunFrames(2);
  // A Ref turns false once its object is destroyed, so it can be tested after the panel closes,
  // where a raw pointer would dangle.
  const engine::Ref<PlayerStatsDisplay> panel(engine::FindObjectOfType<PlayerStatsDisplay>());
  ASSERT_TRUE(panel);
  EXPECT_TRUE(run->isItemStats);
  ClickButton(panel->transform().Find("Box/CloseButton")->gameObject());
  engine.RunSeconds(1);
  EXPECT_FALSE(panel) << "its close button closed it";
  // A flag left set here would make later saves refuse, as the "another window open" case shows.
  EXPECT_FALSE(run->viewingEvent);
}

TEST_F(RunEnd, AWonMissionEndsOnceWithOneClosingFadeIntoTheTown) {
  engine::SceneManager::RegisterScene("Overworld", [] {});
  run->EndMissionSuccessfully();
  // The repeated call must change nothing: a second fade would make the count below 2.
  run->EndMissionSuccessfully();
  EXPECT_TRUE(run->ending);
  // Long enough for the fade to exist, yet before the town replaces the scene and its canvas.
  engine.RunSeconds(1.5f);
  const auto fades = [] {
    int count = 0;
    engine::Transform& canvas = engine::GameObject::FindWithTag("UI Canvas")->transform();
    for (int i = 0; i < canvas.childCount(); ++i) count += canvas.GetChild(i)->gameObject().name.starts_with("ClosingFade");
    return count;
  };
  EXPECT_EQ(fades(), 1);
  // Later siblings are drawn over earlier ones, so the last child is the topmost. rfind with
  // position 0 gives 0 only when the name begins with the text.
  EXPECT_EQ(engine::GameObject::FindWithTag("UI Canvas")->transform().GetChild(
                engine::GameObject::FindWithTag("UI Canvas")->transform().childCount() - 1)->gameObject().name.rfind("ClosingFade", 0),
            0u)
      << "drawn on top";
  ASSERT_TRUE(engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Overworld"; }, 10));
}

TEST_F(RunEnd, TryAgainAfterADeathStartsANewRunInAFreshScene) {
  Fall();
  // Both scenes have the same name, so only the death of the old manager proves that the scene was
  // rebuilt and not merely reset.
  const engine::Ref<GameManager> fallen(run);
  PressButton(*run->retryRunButton);
  ASSERT_TRUE(RunUntilTheRunHasStarted());
  EXPECT_FALSE(fallen) << "a fresh scene";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, app::kGameScene);
  EXPECT_FALSE(GameManager::main->dead);
  EXPECT_FALSE(Singleton::Instance->loadSave);
  EXPECT_TRUE(Singleton::Instance->completedTutorial);
}

TEST_F(RunEnd, QuittingAfterAnIronManDeathSavesTheRunAgainBeforeItLeaves) {
  // Set before the fall, because the death itself must already be treated as an iron-man one.
  Singleton::Instance->ironMan = true;
  const engine::SaveSettings runFile(Singleton::QuickRunSaveFileName(Singleton::Instance->saveNumber));
  Fall();
  // The file has to be gone at this point, or finding it at the end would not show that quitting
  // wrote it.
  ASSERT_FALSE(engine::SaveStore::FileExists(runFile)) << "the death took the iron-man save";
  PressButton(*run->quitToMenuButton);
  ASSERT_TRUE(engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "MainMenu"; }, 20));
  EXPECT_TRUE(engine::SaveStore::FileExists(runFile)) << "saved again before leaving";
  EXPECT_FALSE(Singleton::Instance->storyMode);
}

TEST_F(RunEnd, AnEventsNewGameOutcomeLeavesTheRunForTheTitle) {
  auto* button = engine::GameObject::Create("Choice")->AddComponent<EventButton>();
  const EventButton::EventButtonAction action;
  // The outcome is called directly, with a bare button and a default action, so no event window
  // has to be open.
  EventActions::NewGame({*button, nullptr, action});
  ASSERT_TRUE(engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "MainMenu"; }, 20));
  EXPECT_FALSE(Singleton::Instance->storyMode);
}

TEST_F(RunEnd, ALostStoryRunOffersOneItemToKeepAndATapOnAnItemInTheBagChoosesIt) {
  Singleton::Instance->storyMode = true;
  Fall();
  auto* panel = engine::FindObjectOfType<SaveAnItemOnLoss>();
  ASSERT_NE(panel, nullptr) << "the loss panel stands on the death screen";
  ASSERT_TRUE(panel->text);
  EXPECT_TRUE(panel->text->activeInHierarchy()) << "its hint asks for a choice";
  ItemMovement* kept = nullptr;
  for (ItemMovement* item : ItemMovement::allItems) {
    // Hazards are skipped because the panel ignores them, and a tap on one would choose nothing.
    if (item->inGrid && item->myItem && !item->myItem->destroyed && !Item2::ShareItemTypes(item->myItem->itemType, {Item2::ItemType::Hazard})) {
      kept = item;
      break;
    }
  }
  ASSERT_NE(kept, nullptr);
  Tap(At(*kept));
  EXPECT_EQ(panel->savedItem.get(), kept->myItem.get()) << "a press on an item in the bag chooses it";
  EXPECT_FALSE(panel->text->activeSelf());
  EXPECT_EQ(panel->itemParent->childCount(), 1) << "its icon shows";

  // TearDown resets only ironMan, so this flag is cleared here.
  Singleton::Instance->storyMode = false;
}

TEST_F(RunEnd, TheLossPanelIgnoresAHazardTogglesAChoiceAndKeepsAPouchWithWhatItHolds) {
  const auto made = [](const char* name) {
    engine::GameObject* item = engine::Instantiate(*DebugItemManager::main->GetItemByName(name), {0, -3, 0}, 0);
    return item->GetComponent<Item2>();
  };
  engine::GameObject* panelObject = engine::GameObject::Create("KeepOneItem");
  auto* panel = panelObject->AddComponent<SaveAnItemOnLoss>();
  // The icon parent and the hint are wired by hand before any frame runs, since this panel is not
  // the one from the death screen.
  panel->itemParent = &engine::GameObject::Create("Icons", &panelObject->transform())->transform();
  panel->text = engine::GameObject::Create("Hint", &panelObject->transform());
  Item2* hazard = made("Caltrops");
  Item2* pouch = made("Leather Pouch");
  Item2* tonic = made("Red Tonic");
  pouch->GetComponent<ItemPouch>()->itemsInside.push_back(&tonic->gameObject());
  engine.RunFrames(2);

  panel->GetItem(*hazard);
  EXPECT_FALSE(panel->savedItem) << "a hazard is ignored";
  panel->GetItem(*tonic);
  panel->GetItem(*tonic);
  EXPECT_FALSE(panel->savedItem) << "the same item twice clears the choice";
  EXPECT_TRUE(panel->text->activeSelf()) << "and shows the hint again";
  panel->SaveItem();
  EXPECT_TRUE(MetaProgressSaveManager::main->storedItems.empty()) << "nothing chosen, nothing kept";

  panel->GetItem(*tonic);
  // The pouch replaces the tonic as the choice, so the tonic's name in the stored list below can
  // only come from the pouch's contents.
  panel->GetItem(*pouch);
  EXPECT_EQ(panel->savedItem.get(), pouch) << "another item replaces the first";
  EXPECT_FALSE(panel->text->activeSelf());
  panel->SaveItem();
  // Names are stored in capitals, the container first and then what it holds.
  EXPECT_EQ(MetaProgressSaveManager::main->storedItems, (std::vector<std::string>{"LEATHER POUCH", "RED TONIC"}));
}

}  // namespace
}  // namespace scenario
