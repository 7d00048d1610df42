// The whole game, played from the title as the binary opens it, by scripted input only. For each
// of the five heroes a new player logs in, starts a seeded quick run through the hero and mode
// selection, packs the bag and plays the run to its end, and is back on the title, the account's
// progress file holding what the run found. For Dadod a new story slot plays the story's first
// run from its opening scene (the backpack found beside the hero, the tutorial's chest packed) to
// its victory chest and arrives in the town, where Constance's welcome brings up the build bar,
// whose demolish mode pulls the old shop down for its material, and Reza's opens the missions
// and offers the store, which is built where the shop stood; on a mission he sets out, its end
// brings him back to the town, which he leaves through the pause menu's quit, the town saved.
// The game is then started again in a new process, whose title continues the slot in its town
// as it was left, from where a second mission is set out on and played back home.
#include <string>
#include <tuple>
#include <vector>

#include "app/overworld_scene.h"
#include "frontend/confirm.h"
#include "frontend/pause_menu.h"
#include "platform/render/camera.h"
#include "platform/savestore/save_store.h"
#include "platform/ui/button.h"
#include "run/run_type_button.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_manager.h"
#include "town/overworld_button.h"
#include "town/overworld_manager.h"
#include "town/overworld_structure.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_npc.h"
#include "another_process.h"
#include "whole_game_scene.h"

namespace scenario {
namespace {

using Hero = Character::CharacterName;

std::string HeroName(Hero hero) { return std::string(EnumNames<Hero>::names[static_cast<size_t>(hero)]); }

class WholeGameQuickRun : public WholeGameScene, public ::testing::WithParamInterface<std::tuple<Hero, uint32_t>> {};

TEST_P(WholeGameQuickRun, ANewPlayerPlaysAQuickRunFromTheTitleToItsEndAndIsBackOnTheTitle) {
  const auto [chosen, seed] = GetParam();
  engine::Random::InitState(seed);
  OpenTitle();
  LogIn();
  StartQuickRun(chosen, 1);
  BeginPlaying();
  EXPECT_EQ(Player::main->chosenCharacter->characterName, chosen);
  EXPECT_EQ(Singleton::Instance->costumeNumber, 1);
  EXPECT_FALSE(Singleton::Instance->storyMode);

  ASSERT_TRUE(PlayUntil([&] { return Lost() || InScene(app::kTitleScene); }, 6000))
      << "stuck on floor " << journal.floors.back() << journal.Recent();
  EXPECT_GE(journal.floors.size(), 2u) << "the run went past its first floor";
  EXPECT_GE(journal.battlesWon, 1);
  ASSERT_TRUE(LeaveTheEndedRun("QuitToMenuButton", app::kTitleScene)) << "back to the title";
  engine.RunSeconds(0.6f);
  EXPECT_TRUE(Shown("Entries")) << "still logged in: the entry buttons";
  EXPECT_TRUE(Shown("StartGameQuickly"));
  const auto discovered = engine::SaveStore::Load("itemsDiscovered", std::vector<std::string>{},
                                                  engine::SaveSettings("knwMeta" + Account() + ".sav"));
  EXPECT_GE(discovered.size(), 3u) << "the account's progress keeps the items the run found";
}

INSTANTIATE_TEST_SUITE_P(FiveHeroes, WholeGameQuickRun,
                         ::testing::Combine(::testing::Values(Hero::Dadod, Hero::Vaduzur, Hero::Zodo, Hero::VE8, Hero::Zuvizuvu),
                                            ::testing::Values(uint32_t{1})),
                         [](const ::testing::TestParamInfo<WholeGameQuickRun::ParamType>& info) {
                           return HeroName(std::get<0>(info.param)) + "_seed" + std::to_string(std::get<1>(info.param));
                         });

/// A story slot played from the title, its town visited between runs, across a restart.
class WholeGameStory : public WholeGameScene {
 protected:
  using ResourceType = Overworld_ResourceManager::ResourceType;
  using Marker = MetaProgressSaveManager::Marker;

  /// The run the title or the town started, played to its end and left for the town.
  void PlayTheRunBackToTown() {
    BeginPlaying();
    ASSERT_TRUE(Singleton::Instance->storyMode);
    ASSERT_TRUE(PlayUntil([] { return (GameManager::main && GameManager::main->dead) || InScene(app::kOverworldScene); }, 6000))
        << "stuck on floor " << journal.floors.back() << journal.Recent();
    ASSERT_TRUE(LeaveTheEndedRun("ReturnToTownButton", app::kOverworldScene)) << "back in the town" << journal.Recent();
    ArriveInTown();
  }

  /// The town has loaded and the hero has walked in.
  void ArriveInTown() {
    ASSERT_TRUE(engine.RunUntil(
        [] {
          const Overworld_Dadod* avatar = Overworld_Dadod::main;
          return InScene(app::kOverworldScene) && avatar && avatar->overworld_FollowAStarPath && avatar->IsFreeToMove() &&
                 !avatar->overworld_FollowAStarPath->IsMoving();
        },
        30))
        << "the hero walks into the town";
    engine.RunSeconds(0.5f);
    town = Overworld_Manager::main;
    meta = MetaProgressSaveManager::main;
  }

  /// A press and release of the pointer on a point of the town.
  void ClickInTown(engine::Vector3 world) {
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(world);
    input.PressPointer({at.x, at.y});
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(2);
  }

  /// The townsperson, who has something new to say, is pressed: the hero walks up and their
  /// conversation is read line by line with the space bar, the first answer taken at a choice,
  /// to its end.
  void TalkTo(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    Overworld_NPC* someone = found ? found->GetComponent<Overworld_NPC>() : nullptr;
    ASSERT_NE(someone, nullptr) << name << " lives in the town";
    ASSERT_TRUE(someone->HasSomethingToSay()) << name << " has something new to say";
    Overworld_ConversationManager* talk = Overworld_ConversationManager::main;
    ClickInTown(someone->transform().position() + engine::Vector3{0, -0.4f, 0});
    ASSERT_TRUE(engine.RunUntil([&] { return talk->ShowingConversation(); }, 20)) << "the hero walks up to " << someone->gameObject().name;
    for (int line = 0; line < 60 && talk->ShowingConversation(); ++line) {
      engine.RunUntil([&] { return !talk->showingTextRoutine.running(); }, 10);
      engine.RunSeconds(0.3f);
      if (engine::GameObject* window = engine::GameObject::Find("NewItemWindow(Clone)")) {
        // An announcement the conversation waits on: read, then closed.
        Click(window->transform().Find("Box/Close")->gameObject());
        engine.RunSeconds(1);
      } else if (talk->ViewingOptions()) {
        Click(talk->conversationOptionsPanel->GetComponentsInChildren<engine::Button>().front()->gameObject());
      } else {
        TapKey(engine::KeyCode::Space);
      }
      engine.RunSeconds(0.2f);
    }
    engine.RunSeconds(3);
    EXPECT_FALSE(talk->ShowingConversation()) << "the conversation came to its end";
  }

  /// The build bar's demolish mode pulls the old shop down for its material.
  void PullTheOldShopDown() {
    const std::vector<Overworld_Structure*> shops = Overworld_Structure::StructuresOfType("SHOP RUBBLE");
    ASSERT_EQ(shops.size(), 1u) << "the old shop stands";
    const int material = meta->GetResourceAmount(ResourceType::BuildingMaterial);
    Click(Find("Build"));
    engine.RunSeconds(0.3f);
    Click(Find("Demolish"));
    engine.RunSeconds(0.3f);
    ASSERT_TRUE(town->IsState(Overworld_Manager::State::DESTROYING));
    ClickInTown(shops.front()->transform().position());
    engine.RunSeconds(0.3f);
    ClickInTown(shops.front()->transform().position());
    engine.RunSeconds(1.5f);
    EXPECT_GT(meta->GetResourceAmount(ResourceType::BuildingMaterial), material) << "the shop's material refunded";
    EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::destroyedOldShop));
    Click(Find("Done"));
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(town->IsState(Overworld_Manager::State::MOVING));
  }

  /// The build bar's store, placed where the old shop stood and paid for with its material.
  void BuildTheStoreWhereTheShopStood(engine::Vector3 where) {
    const int material = meta->GetResourceAmount(ResourceType::BuildingMaterial);
    Click(Find("Build"));
    engine.RunSeconds(0.3f);
    Overworld_Button* store = nullptr;
    for (Overworld_Button* button : Overworld_Button::buttons) {
      if (button->gameObject().name == "STORE" && button->gameObject().activeInHierarchy()) store = button;
    }
    ASSERT_NE(store, nullptr) << "the build bar offers the store";
    Click(store->gameObject());
    engine.RunSeconds(0.4f);
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(where);
    input.MovePointer({at.x, at.y});
    engine.RunSeconds(0.3f);
    Click(*town->btnPlacement);
    engine.RunSeconds(0.5f);
    Click(Find("Done"));
    engine.RunSeconds(0.3f);
    EXPECT_EQ(Overworld_Structure::StructuresOfType("STORE").size(), 1u) << "the store stands";
    EXPECT_LT(meta->GetResourceAmount(ResourceType::BuildingMaterial), material) << "paid for with material";
    EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::firstBuildingBuilt));
    EXPECT_TRUE(town->IsState(Overworld_Manager::State::MOVING));
  }

  /// The town's run button opens the missions; the first is chosen and set out on.
  void SetOutOnAMission() {
    Click(Find("NewRun"));
    engine.RunSeconds(0.5f);
    auto* card = engine::FindObjectOfType<RunTypeButton>();
    ASSERT_NE(card, nullptr) << "the mission list opened";
    Click(card->gameObject());
    auto* missions = engine::FindObjectOfType<RunTypeSelector>();
    ASSERT_NE(missions, nullptr);
    Click(missions->setOutButton->gameObject());
    ASSERT_TRUE(RunUntilTheRunHasStarted(30)) << "the mission's run started";
  }

  /// The pause menu's quit, confirmed: the town is saved and the title comes back.
  void QuitFromTheTown() {
    Click(Find("PauseButton"));
    engine.RunSeconds(0.3f);
    auto* menu = engine::FindObjectOfType<PauseMenu>();
    ASSERT_NE(menu, nullptr) << "the town's pause menu";
    Click(menu->transform().Find("Box/Quit")->gameObject());
    Confirm* box = engine::FindObjectOfType<Confirm>();
    ASSERT_NE(box, nullptr) << "quitting asks first";
    Click(box->yesButton->gameObject());
    ASSERT_TRUE(engine.RunUntil([] { return InScene(app::kTitleScene) && MenuManager::main && !SceneLoader::main->isLoading; }, 20))
        << "the title";
    EXPECT_FALSE(Saved(SaveManager::StoryRunFileName(0))) << "the town's save leaves no run to continue";
  }

  /// The file of that name in the game's data folder exists.
  static bool Saved(const std::string& name) { return engine::SaveStore::FileExists(engine::SaveSettings(name)); }

  Overworld_Manager* town = nullptr;
  MetaProgressSaveManager* meta = nullptr;
};

TEST_F(WholeGameStory, DadodsStoryGoesFromTheTitleThroughTheFirstRunTheTownAndAMissionAndOnAfterARestart) {
  InAnotherProcess([&] {
    engine::Random::InitState(5);
    OpenTitle();
    LogIn();
    Click(Find("NewStory"));
    ASSERT_TRUE(RunUntilTheRunHasStarted(30)) << "the story's first run";
    EXPECT_EQ(Singleton::Instance->character, Hero::Dadod);
    PlayTheRunBackToTown();
    EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::backpackCollected)) << "the backpack was found";
    TalkTo("Constance");
    EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::metConstance));
    const engine::Vector3 oldShop = Overworld_Structure::StructuresOfType("SHOP RUBBLE").front()->transform().position();
    PullTheOldShopDown();
    TalkTo("Reza");
    EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::talkedToRezaAndUnlockedMissionMenu));
    BuildTheStoreWhereTheShopStood(oldShop);
    SetOutOnAMission();
    PlayTheRunBackToTown();
    EXPECT_TRUE(Overworld_Structure::StructuresOfType("SHOP RUBBLE").empty()) << "the town as it was left";
    QuitFromTheTown();
  });
  ASSERT_FALSE(HasFatalFailure());

  // The game started again: the title offers the story, whose slot goes on in its town.
  OpenTitle();
  LogIn();
  EXPECT_TRUE(Shown("StoryMode"));
  Click(Find("StoryMode"));
  engine.RunFrames(2);
  ASSERT_TRUE(Shown("StoryMenu(Clone)"));
  EXPECT_TRUE(ShownBelow("Slot1", "Entry/All")) << "the slot shows what it holds";
  Click(Find("Slot1").transform().Find("Entry")->gameObject());
  ArriveInTown();
  EXPECT_TRUE(Overworld_Structure::StructuresOfType("SHOP RUBBLE").empty()) << "the town read back as it was left";
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::destroyedOldShop));
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::talkedToRezaAndUnlockedMissionMenu));
  EXPECT_EQ(Overworld_Structure::StructuresOfType("STORE").size(), 1u) << "the store still stands";
  const int runs = meta->GetMetaProgressMarkerValue(Marker::runsPlayed);
  EXPECT_GE(runs, 1) << "the mission's run counted";

  // The town's first building stands, so its run button is there: a second mission, and home.
  ASSERT_TRUE(Shown("NewRun")) << "the run button of a town with a building";
  SetOutOnAMission();
  PlayTheRunBackToTown();
  EXPECT_EQ(meta->GetMetaProgressMarkerValue(Marker::runsPlayed), runs + 1) << "the second mission's run counted";
  EXPECT_EQ(Overworld_Structure::StructuresOfType("STORE").size(), 1u);
}

}  // namespace
}  // namespace scenario
