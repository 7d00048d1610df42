#pragma once
// The player's steps on the title screen, shared by the fixtures that start from it: the game
// opened as the binary opens it (the boot scene, the splash, the title), the login through the
// SDK's and the game server's stand-ins, a click on a button of the title's canvas, and a new
// player's quick run through the hero and mode selection. A mixin
// over the fixture, which holds the engine and the scripted input and befriends the mixin.
#include <gtest/gtest.h>

#include <string>

#include "app/first_scene.h"
#include "app/game_scene.h"
#include "app/overworld_scene.h"
#include "app/title_scene.h"
#include "combat/player.h"
#include "core/singleton.h"
#include "frontend/menu_manager.h"
#include "frontend/new_character_selector.h"
#include "frontend/tutorial_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/device/device_settings.h"
#include "platform/render/camera.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "presentation/scene_loader.h"
#include "publisher/game_entry.h"
#include "publisher/login_manager.h"
#include "publisher/procedure_component.h"
#include "publisher/procedures.h"
#include "publisher/sdk_runtime_data.h"
#include "run/run_type_button.h"
#include "run/run_type_selector.h"

namespace scenario {

template <class Fixture>
class TitleSteps {
 protected:
  TitleSteps() {
    LoginManager::Instance().Reset();
    SceneLoader::isStart = false;  // each test starts the game afresh: the first load's logo and support
    app::RegisterFirstScene();
    app::RegisterTitleScene();
    app::RegisterGameScene();
    app::RegisterOverworldScene();
  }
  ~TitleSteps() {
    LoginManager::Instance().Reset();
    SceneLoader::isStart = false;
    SDKRuntimeData::id.clear();
    SDKRuntimeData::UserNick.clear();
    SDKRuntimeData::state.clear();
  }

  /// The account the SDK's stand-in signs in, which the game server's stand-in confirms.
  static std::string Account() { return engine::Device::Settings().account.uid; }
  template <class S>
  [[nodiscard]] static bool In() {
    return GameEntry::Procedure() && GameEntry::Procedure()->CurrentStateIsTarget<S>();
  }

  static engine::GameObject& Find(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  static bool Shown(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    return found && found->activeInHierarchy();
  }
  /// The object at `path` below the object named `name` is shown.
  static bool ShownBelow(const char* name, const char* path) {
    engine::GameObject* found = engine::GameObject::Find(name);
    engine::Transform* below = found ? found->transform().Find(path) : nullptr;
    return below && below->gameObject().activeInHierarchy();
  }
  static bool InScene(const char* name) { return engine::SceneManager::GetActiveScene().name == name; }

  /// The pointer moved over a button of the scene's canvas, pressed and let go there.
  void Click(const engine::GameObject& button) {
    const auto corners = button.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const engine::Vector3 centre = engine::Camera::main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    const engine::Vector2 at{centre.x, centre.y};
    Input().MovePointer(at);
    Engine().RunFrames(2);
    Input().PressPointer(at);
    Engine().RunFrames(2);
    Input().ReleasePointer();
    Engine().RunFrames(2);
  }

  /// The game opens on the title, its login panel up: the first time as the binary starts it
  /// (the boot scene and its shell, the splash, the SDK started), later straight.
  void OpenTitle() {
    if (!GameEntry::Procedure()) {
      engine::GameObject::Create("Singleton")->AddComponent<Singleton>();  // as the binary makes it
      engine::SceneManager::LoadScene(app::kFirstScene);
      ASSERT_TRUE(Engine().RunUntil([] { return InScene(app::kTitleScene) && MenuManager::main && !In<GameMain::Procedure::ProcedureLaunch>(); }, 30))
          << "the splash hands over to the title, the SDK started";
    } else {
      engine::SceneManager::LoadScene(app::kTitleScene);
    }
    Engine().RunSeconds(0.5f);
    ASSERT_NE(MenuManager::main, nullptr);
  }

  /// The player ticks the agreement and presses login; the SDK's stand-in signs the account in
  /// and the game server's confirms it.
  void LogIn() {
    if (In<ProcedureNormal>()) return;  // still logged in from before
    if (!Find("Agree").GetComponent<engine::Toggle>()->isOn()) Click(Find("Agree"));
    Click(Find("Login"));
    ASSERT_TRUE(Engine().RunUntil([] { return In<ProcedureNormal>(); }, 20)) << "the login passed";
    EXPECT_EQ(SDKRuntimeData::id, Account());
    Engine().RunSeconds(0.6f);
  }

  /// From the entry button through the hero selector (the hero, then the costume numbered
  /// `costume`) and the mode selection (its standard mode pressed, or the card of the mode named
  /// `mode`) into the run.
  void StartQuickRun(Character::CharacterName hero, int costume = 0, const char* mode = nullptr) {
    OpenModeSelection(hero, costume);
    if (!::testing::Test::HasFatalFailure()) SetOut(mode);
  }

  /// From the entry button through the hero selector (the hero, then the costume numbered
  /// `costume`) to the mode selection, its standard mode pressed.
  void OpenModeSelection(Character::CharacterName hero, int costume = 0) {
    Click(Find("QuickRun"));
    auto* selector = engine::FindObjectOfType<NewCharacterSelector>();
    ASSERT_NE(selector, nullptr) << "the hero selector opened";
    const std::string name(EnumNames<Character::CharacterName>::names[static_cast<size_t>(hero)]);
    Click(selector->transform().Find(name)->gameObject());
    Engine().RunSeconds(0.5f);
    EXPECT_EQ(Singleton::Instance->character, hero);
    ASSERT_GT(selector->costumeParent->childCount(), costume) << "the hero's costumes";
    if (costume > 0) {
      Click(selector->costumeParent->GetChild(costume)->gameObject());
      EXPECT_EQ(Singleton::Instance->costumeNumber, costume);
    }
    Click(Find("Go"));
    auto* modes = engine::FindObjectOfType<RunTypeSelector>();
    ASSERT_NE(modes, nullptr) << "the mode selection opened";
    Engine().RunSeconds(0.5f);
    ASSERT_TRUE(modes->selectedRunTypeButton) << "the standard mode is pressed";
  }

  /// The open mode selection's card of the mode named `mode` pressed, if given, and the run set
  /// out on.
  void SetOut(const char* mode = nullptr) {
    auto* modes = engine::FindObjectOfType<RunTypeSelector>();
    ASSERT_NE(modes, nullptr) << "the mode selection is open";
    if (mode) {
      RunTypeButton* card = ModeCard(*modes, mode);
      ASSERT_NE(card, nullptr) << "the mode selection offers " << mode;
      Click(card->gameObject());
      ASSERT_EQ(modes->selectedRunTypeButton, card);
    }
    Click(modes->goAdventuringButton->gameObject());
    ASSERT_TRUE(Engine().RunUntil(
        [] {
          return InScene(app::kGameScene) && TutorialManager::main && !TutorialManager::main->isLoading && Player::main &&
                 Player::main->chosenCharacter;
        },
        30))
        << "the run started";
  }

  /// The card of the mode selection for the mode of that name, if it offers one.
  static RunTypeButton* ModeCard(RunTypeSelector& modes, const std::string& mode) {
    for (RunTypeButton* card : modes.gameObject().GetComponentsInChildren<RunTypeButton>()) {
      if (card->runType && card->runType->name == mode) return card;
    }
    return nullptr;
  }

 private:
  engine::HeadlessEngine& Engine() { return static_cast<Fixture&>(*this).engine; }
  engine::ScriptedInput& Input() { return static_cast<Fixture&>(*this).input; }
};

}  // namespace scenario
