#pragma once
// A new story slot's town as its player meets it, in the scene "Overworld": the hero walks in
// and is played through the pointer, the keys and the pad; conversations are read line by line.
#include <gtest/gtest.h>

#include <string>

#include "app/overworld_scene.h"
#include "core/langauge_manager.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "saves/meta_progress_save_manager.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_npc.h"

namespace scenario {

class TownPeople : public ::testing::Test {
 protected:
  using GameObject = engine::GameObject;
  using Vector2 = engine::Vector2;
  using Vector3 = engine::Vector3;

  TownPeople() {
    SingleUI::windows().lastTimeOpened = -1;
    app::RegisterOverworldScene();
    if (!Singleton::Instance) engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    Singleton::Instance->storyMode = true;
    Singleton::Instance->storyModeSlot = 1;
    engine::SceneManager::LoadScene(app::kOverworldScene);
    engine.RunFrames(2);
    Singleton::Instance->mapjoystickButton = false;  // the option as the slot's settings leave it
    LangaugeManager::main->ChooseLanague(0);
    avatar = Overworld_Dadod::main;
    talk = Overworld_ConversationManager::main;
  }
  ~TownPeople() override {
    Singleton::Instance->storyMode = false;
    Singleton::Instance->mapjoystickButton = true;
  }

  [[nodiscard]] static Vector2 Screen(Vector3 world) {
    const Vector3 at = engine::Camera::main()->WorldToScreenPoint(world);
    return {at.x, at.y};
  }
  [[nodiscard]] static Overworld_NPC* Person(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    return found ? found->GetComponent<Overworld_NPC>() : nullptr;
  }
  [[nodiscard]] Vector2 AvatarAt() const {
    const Vector3 at = avatar->transform().position();
    return {at.x, at.y};
  }
  /// The hero has walked in and is free to walk.
  void WaitUntilFree() {
    ASSERT_TRUE(engine.RunUntil([&] { return avatar->IsFreeToMove() && !avatar->overworld_FollowAStarPath->IsMoving(); }, 20))
        << "the hero walks in";
    engine.RunSeconds(0.5f);
    ASSERT_TRUE(avatar->IsFreeToMove());
  }
  void Tap(Vector3 world) {
    input.PressPointer(Screen(world));
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(1);
  }
  [[nodiscard]] std::string Shown() const {
    const bool big = talk->conversationPanel == talk->bigConversationPanel;
    return (big ? talk->bigConversationText : talk->conversationText)->text();
  }
  void TapKey(engine::KeyCode key) {
    input.PressKey(key);
    engine.RunFrames(1);
    input.ReleaseKey(key);
    engine.RunFrames(1);
  }
  /// A short press on Constance: the hero walks up, her meeting plays line by line, and she is let go.
  void PlayConstancesMeeting(Overworld_NPC& constance) {
    Tap(constance.transform().position() + Vector3{0, -0.4f, 0});
    EXPECT_EQ(avatar->GetTargetForInteraction(), &constance.transform());
    ASSERT_TRUE(engine.RunUntil([&] { return talk->ShowingConversation(); }, 10)) << "he walks up and they talk";
    EXPECT_EQ(constance.phase, Overworld_NPC::Phase::Talking);
    for (const char* line : {"ConstanceMeeting_greet", "ConstanceMeeting_who", "ConstanceMeeting_bye"}) {
      EXPECT_EQ(Shown(), LangaugeManager::main->GetTextByKey(line));
      NextLine();
    }
    ASSERT_TRUE(engine.RunUntil([&] { return !talk->ShowingConversation(); }, 5));
    ASSERT_TRUE(engine.RunUntil([&] { return constance.phase != Overworld_NPC::Phase::Talking; }, 5)) << "she is let go";
  }
  /// The town opened again on the slot as saved.
  void ReopenTown() {
    ASSERT_TRUE(MetaProgressSaveManager::main->SaveAll());
    engine::SceneManager::LoadScene(app::kOverworldScene);
    engine.RunFrames(2);
    Singleton::Instance->mapjoystickButton = false;
    avatar = Overworld_Dadod::main;
    talk = Overworld_ConversationManager::main;
  }
  /// The walk the hero was sent on, once its path is planned, to its end.
  void WaitForTheWalk() {
    engine.RunUntil([&] { return avatar->overworld_FollowAStarPath->IsMoving(); }, 1);
    engine.RunUntil([&] { return !avatar->overworld_FollowAStarPath->IsMoving(); }, 8);
  }
  /// Short presses on the ground, each as far as the view allows, until the hero stands within
  /// `reach` of the point.
  void WalkByShortPresses(Vector3 goal, float reach) {
    for (int leg = 0; leg < 10 && Vector2::Distance(AvatarAt(), {goal.x, goal.y}) >= reach; ++leg) {
      const Vector3 camera = engine::Camera::main()->transform().position();
      Vector2 step{goal.x - camera.x, goal.y - camera.y};
      if (step.magnitude() > 7) step = step.normalized() * 7;
      Tap({camera.x + step.x, camera.y + step.y, 0});
      WaitForTheWalk();
    }
  }
  /// A press and release of the pointer on the middle of a control of the interface.
  void PressCentreOf(const GameObject& control) {
    const auto corners = control.GetComponent<engine::RectTransform>()->GetWorldCorners();
    input.PressPointer(Screen((corners[0] + corners[2]) * 0.5f));
    engine.RunFrames(2);
    input.ReleasePointer();
    engine.RunFrames(2);
  }
  /// Lets the line finish typing, then moves on with the space bar.
  void NextLine() {
    ASSERT_TRUE(engine.RunUntil([&] { return !talk->showingTextRoutine.running(); }, 10));
    engine.RunSeconds(0.3f);
    TapKey(engine::KeyCode::Space);
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
  Overworld_Dadod* avatar = nullptr;
  Overworld_ConversationManager* talk = nullptr;
};

}  // namespace scenario
