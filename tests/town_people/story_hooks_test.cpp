// The small scene pieces through which authored content reacts to the story and to conversations.
#include <gtest/gtest.h>

#include <string>

#include "combat/game_flow_manager.h"
#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "core/ui_templates.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/dialogue/dialogue_graph.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "saves/meta_progress_save_manager.h"
#include "town_people/arrow_tutorial_manager.h"
#include "town_people/click_event.h"
#include "town_people/conditional_effect.h"
#include "town_people/conditional_item_spawn.h"
#include "town_people/conversation_launcher.h"
#include "town_people/conversation_templates.h"
#include "town_people/dialogue_node_registration.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_npc.h"

namespace {

using engine::GameObject;
using Marker = MetaProgressRecords::MetaProgressMarker;

// Builds single scene pieces by hand, lets the engine run, and checks what they did to the scene
// or to a counter. The progress records come first because effects and item spawns decide by their
// markers, and StoryMode sets the second condition some of them have. Timed pieces are checked
// shortly before and shortly after their moment. AfterBattle extends the fixture with the camera,
// language, canvas and conversation set-up that a launched dialogue needs.
class StoryHooks : public ::testing::Test {
 protected:
  StoryHooks() { meta = GameObject::Create("MetaProgress")->AddComponent<MetaProgressSaveManager>(); }
  void StoryMode(bool on) {
    // The singleton is made on the first call only; later calls just switch the mode on the
    // existing one.
    if (!Singleton::Instance) GameObject::Create("Singleton")->AddComponent<Singleton>();
    Singleton::Instance->storyMode = on;
  }
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  MetaProgressSaveManager* meta = nullptr;
};

// Counts how often each side of an effect fired. The listeners keep a reference to it, so it must
// live as long as the effect can still fire.
struct Fired {
  int met = 0;
  int notMet = 0;
};

ConditionalEffect* Effect(Fired& fired, std::vector<Marker> markers, bool storyModeOnly) {
  auto* effect = GameObject::Create("Effect")->AddComponent<ConditionalEffect>();
  // The fields are filled in after the component is added but before any frame runs, so the check
  // at its start already sees them.
  effect->markers = std::move(markers);
  effect->storyModeOnly = storyModeOnly;
  effect->effect.AddPersistentListener([&fired] { ++fired.met; });
  effect->effectIfNotMet.AddPersistentListener([&fired] { ++fired.notMet; });
  return effect;
}

TEST_F(StoryHooks, AnEffectWithoutMarkersFiresAndOneForTheStoryFiresNothingOutsideIt) {
  StoryMode(false);
  Fired always, storyOnly;
  Effect(always, {}, false);
  Effect(storyOnly, {}, true);
  engine.RunFrames(1);
  EXPECT_EQ(always.met, 1);
  // Both counters are added up because outside the story the effect must not fire its other side
  // either, which a check of `met` alone would miss.
  EXPECT_EQ(storyOnly.met + storyOnly.notMet, 0);
}

TEST_F(StoryHooks, EffectsAskedAgainFollowTheMarkersAndADisabledOneIsNotAsked) {
  StoryMode(true);
  Fired fired, disabled;
  Effect(fired, {Marker::metConstance, Marker::metMayor}, true);
  ConditionalEffect* off = Effect(disabled, {}, false);
  // Only one of the two markers is set before the first frame, so the effect fires its not-met
  // side: every listed marker is required.
  meta->AddMetaProgressMarker(Marker::metConstance);
  engine.RunFrames(1);
  EXPECT_EQ(fired.notMet, 1);
  // It is switched off only after its start has fired once, so a count of 2 would mean that the
  // later round had asked it again.
  off->SetEnabled(false);
  meta->AddMetaProgressMarker(Marker::metMayor);
  ConditionalEffect::AllConditionsConsiderInvoke();
  EXPECT_EQ(fired.met, 1);
  EXPECT_EQ(disabled.met, 1) << "only its start";
}

TEST_F(StoryHooks, AnItemSpawnThatSetsTheMarkerItsConditionForbidsPlacesItsItemOnTheFirstVisitOnly) {
  StoryMode(true);
  GameObject* gift = engine::Templates::Create("Gift");
  const auto visit = [&] {
    auto* spawn = GameObject::Create("Room")->AddComponent<ConditionalItemSpawn>();
    MetaProgressRecords::MetaProgressCondition notYet;
    notYet.marker = Marker::gotJobFlyer;
    // The condition holds while the marker is absent, and placing the item sets that same marker,
    // so the piece closes its own door.
    notYet.isTrue = false;
    spawn->itemSpawns.push_back({gift, {notYet}, {Marker::gotJobFlyer}});
    // The two waits of 0.4 and 0.2 seconds enclose the half second: nothing may be there at 0.4,
    // and the item is looked for at 0.6.
    engine.RunSeconds(0.4f);
    EXPECT_EQ(GameObject::Find("Gift(Clone)"), nullptr) << "half a second after the room starts";
    engine.RunSeconds(0.2f);
  };
  visit();
  ASSERT_NE(GameObject::Find("Gift(Clone)"), nullptr);
  EXPECT_TRUE(meta->HasMetaProgressMarker(Marker::gotJobFlyer));
  // The first gift is removed and a frame run, because the second visit looks for the same name
  // and would otherwise find the old one.
  engine::Destroy(GameObject::Find("Gift(Clone)"));
  engine.RunFrames(1);
  visit();
  EXPECT_EQ(GameObject::Find("Gift(Clone)"), nullptr);
}

TEST_F(StoryHooks, ABusyTownRemovesTheClickHintTwoSecondsAfterItStarts) {
  GameObject* people = GameObject::Create("NPCs");
  for (int i = 0; i < 3; ++i) {
    GameObject::Create("Villager")->AddComponent<Overworld_NPC>()->transform().SetParent(&people->transform());
  }
  GameObject* hint = GameObject::Create("Hint");
  auto* click = hint->AddComponent<ClickEvent>();
  click->clickEvent = hint->AddComponent<engine::SpriteRenderer>();
  click->NPCS = &people->transform();
  // The reference turns false once the object is destroyed, so it can be tested after the raw
  // pointer is no longer valid.
  const engine::Ref<GameObject> alive(hint);
  // Checks at 1.9 and 2.1 seconds enclose the two-second mark, so the hint may go neither early
  // nor late.
  engine.RunSeconds(1.9f);
  EXPECT_TRUE(alive);
  engine.RunSeconds(0.2f);
  EXPECT_FALSE(alive);
}

TEST_F(StoryHooks, TheClickHintShowsWhileItsTownspersonIsAwayAndGoesOnceTheArrowIsUp) {
  GameObject* hint = GameObject::Create("Hint");
  auto* click = hint->AddComponent<ClickEvent>();
  auto* renderer = hint->AddComponent<engine::SpriteRenderer>();
  click->clickEvent = renderer;
  click->exclamation = GameObject::Create("!");
  click->zezeda = GameObject::Create("Zezeda");
  click->arrowParent = GameObject::Create("Arrow");
  // The arrow starts hidden, since the hint is removed as soon as it is shown.
  click->arrowParent->SetActive(false);
  const engine::Ref<GameObject> alive(hint);
  engine.RunFrames(2);
  EXPECT_FALSE(renderer->enabled()) << "the townsperson is there";
  click->zezeda->SetActive(false);
  engine.RunFrames(1);
  EXPECT_TRUE(renderer->enabled());
  click->arrowParent->SetActive(true);
  // Two frames leave room for the hint to notice the arrow and for its removal to take effect.
  engine.RunFrames(2);
  EXPECT_FALSE(alive);
}

TEST_F(StoryHooks, TheTutorialArrowSitsOnTheMiddleOfItsTargetsTopEdgeAndASecondManagerGoes) {
  GameObject* arrow = GameObject::Create("Arrow");
  auto* manager = GameObject::Create("Arrows")->AddComponent<ArrowTutorialManager>();
  manager->arrow = arrow;
  auto* second = GameObject::Create("More arrows")->AddComponent<ArrowTutorialManager>();
  const engine::Ref<ArrowTutorialManager> secondAlive(second);
  engine.RunFrames(1);
  EXPECT_EQ(ArrowTutorialManager::instance, manager);
  // The first manager keeps the shared instance and the later one is destroyed, so creation order
  // decides which survives.
  EXPECT_FALSE(secondAlive);
  EXPECT_FALSE(arrow->activeSelf()) << "hidden from the start";

  auto* button = GameObject::Create("Run button")->AddComponent<engine::RectTransform>();
  button->SetSizeDelta({4, 2});
  button->transform().SetPosition({10, 5, 0});
  manager->PointArrow(button);
  engine.RunFrames(1);
  const auto corners = button->GetWorldCorners();
  EXPECT_TRUE(arrow->activeSelf());
  // The expected place is taken from the button's own corners, so it holds wherever the button's
  // pivot lies. Corners 1 and 2 are the two ends of the top edge.
  EXPECT_FLOAT_EQ(arrow->transform().position().x, (corners[1].x + corners[2].x) / 2);
  EXPECT_FLOAT_EQ(arrow->transform().position().y, corners[1].y);
  EXPECT_GT(corners[1].y, corners[0].y) << "the second corner is a top one";
  manager->HideArrow();
  EXPECT_FALSE(arrow->activeSelf());
  // Hiding only switches the arrow off; the manager still remembers the button it pointed at.
  EXPECT_EQ(manager->target.get(), button);
}

class AfterBattle : public StoryHooks {
 protected:
  AfterBattle() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(0);
    GameObject::Create("DigitalCursor")->AddComponent<DigitalCursor>();
    core_test::MakeUICanvas();
    ConversationTemplates::InstallConversations();
    flow = GameObject::Create("GameFlowManager")->AddComponent<GameFlowManager>();
    launcher = GameObject::Create("Stranger")->AddComponent<ConversationLauncher>();
    // The launcher gets a single conversation with one spoken line, so 0 is the only number inside
    // the list.
    launcher->conversations.push_back({engine::DialogueGraph::Parse("StrangerDialogue", R"({"nodes": [
        {"id": "a", "kind": "speak", "key": "gm39", "externalKey": true}]})", GameDialogueNodeTypes()), nullptr, "gm39", 1});
    engine.RunFrames(1);
  }
  GameFlowManager* flow = nullptr;
  ConversationLauncher* launcher = nullptr;
};

TEST_F(AfterBattle, AConversationAskedForInAnEnemyTurnStartsOnceTheBattleIsOverAndItsEffectsChecked) {
  flow->battlePhase = GameFlowManager::BattlePhase::enemyTurn;
  launcher->LaunchConversationAfterBattle(0);
  engine.RunSeconds(1);
  EXPECT_FALSE(Overworld_ConversationManager::main->ShowingConversation());
  flow->battlePhase = GameFlowManager::BattlePhase::outOfBattle;
  // Set together with the end of the battle and before any frame runs, so the launcher never sees
  // a moment when both conditions are met.
  flow->isCheckingEffects = true;
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(Overworld_ConversationManager::main->ShowingConversation());
  flow->isCheckingEffects = false;
  // Once the effects are done the conversation has to open within 0.11 seconds, so the waiting
  // launcher must look again at least about every tenth of a second.
  engine.RunSeconds(0.11f);
  EXPECT_TRUE(Overworld_ConversationManager::main->ShowingConversation());
  // The launcher's own object is the speaker, as the entry in its list names no one else.
  EXPECT_EQ(Overworld_ConversationManager::main->currentSpeaker.get(), &launcher->transform());
}

TEST_F(AfterBattle, ANumberOutsideTheListStartsNothing) {
  launcher->LaunchConversationAfterBattle(3);
  engine.RunSeconds(1);
  EXPECT_FALSE(Overworld_ConversationManager::main->ShowingConversation());
  // The empty handle shows that the call left nothing waiting that could start a conversation
  // later.
  EXPECT_FALSE(launcher->launchConversationAfterBattleCoroutine);
}

}  // namespace
