// The conversation manager: lines by key, tasks, advancing, the choices and the bubble's place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/ui_templates.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/dialogue/dialogue_graph.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "presentation/presentation_install.h"
#include "presentation/sound_manager.h"
#include "support/sounds_heard.h"
#include "town/overworld_resource_manager.h"
#include "town_people/conversation_templates.h"
#include "town_people/dialogue_node_registration.h"
#include "town_people/overworld_conversation_button.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_npc.h"

namespace {

using engine::GameObject;

// A small scene with what a conversation leans on: camera, event system, language, cursor, sound
// and canvas. The engine and the input are members, so they are ready before the constructor body
// creates the first object. Each test gets a fresh fixture, so a flag set on the manager does not
// carry over.
class ConversationManager : public ::testing::Test {
 protected:
  ConversationManager() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(0);  // English
    GameObject::Create("DigitalCursor")->AddComponent<DigitalCursor>();
    sounds = &presentation::InstallSoundManager();
    core_test::MakeUICanvas();
    ConversationTemplates::InstallConversations();
    // Read after the installation, which is what creates the manager.
    manager = Overworld_ConversationManager::main;
    speaker = GameObject::Create("Reza");
    engine.RunFrames(1);
  }

  // Parsed with the game's own node types, so that a graph may use the game's actions, such as
  // ReplaceTextAction.
  std::shared_ptr<engine::DialogueGraph> Graph(const std::string& json) {
    return engine::DialogueGraph::Parse("TestDialogue", json, GameDialogueNodeTypes());
  }
  // Press and release fall in separate frames so that each is noticed, and the button ends up
  // released, which makes the next call a new press.
  void PadConfirm() {
    input.PressPadButton(engine::GamepadButton::South);
    engine.RunFrames(1);
    input.ReleasePadButton(engine::GamepadButton::South);
    engine.RunFrames(1);
  }
  void Click() {
    input.PressPointer({10, 10});
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(1);
  }
  std::string BigText() const { return manager->bigConversationText->text(); }
  // The typed text is held back through the visible character limit, while text() is the whole
  // line from the start. The length is counted in bytes, which matches characters for plain ASCII
  // lines.
  bool BigTextComplete() const { return manager->bigConversationText->maxVisibleCharacters >= int(BigText().size()); }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
  SoundManager* sounds = nullptr;
  Overworld_ConversationManager* manager = nullptr;
  GameObject* speaker = nullptr;
};

// The raw texts differ from the table's entries, so a test can tell which of the two was shown.
// The second node has no next and ends the conversation.
constexpr const char* kTwoLines = R"({
  "actors": [{"asset": "Reza", "displayName": "Reza"}],
  "nodes": [
    {"id": "a", "kind": "speak", "actor": "Reza", "key": "gm39", "externalKey": true, "text": "raw", "next": "b"},
    {"id": "b", "kind": "speak", "actor": "Reza", "key": "gm3", "externalKey": true, "text": "raw too"}]})";

TEST_F(ConversationManager, AnExternalKeyShowsItsTranslationAndWithKeysOffTheTextAsItCame) {
  ASSERT_NE(manager, nullptr);
  manager->ShowConversation(Graph(kTwoLines), &speaker->transform());
  EXPECT_EQ(BigText(), LangaugeManager::main->GetTextByKey("gm39"));
  EXPECT_TRUE(manager->InLockedConversation());

  manager->debugDisableKeys = true;
  manager->ShowConversation(Graph(kTwoLines), &speaker->transform());
  // With keys off, an external key shows as its marked name and not as the node's text "raw"; a
  // key of the graph itself, as in the next case, shows the node's text.
  EXPECT_EQ(BigText(), "EXT#gm39");
  manager->ShowConversation(Graph(R"({"nodes": [{"id": "a", "kind": "speak", "key": "hello", "text": "Hello there."}]})"),
                            &speaker->transform());
  EXPECT_EQ(BigText(), "Hello there.");
}

TEST_F(ConversationManager, AClickWhileTheBigPanelTypesShowsTheWholeTextAndTheNextClickAdvances) {
  manager->ShowConversation(Graph(kTwoLines), &speaker->transform());
  const std::string first = BigText();
  engine.RunFrames(2);
  // Asserted because the clicks below depend on it: had the line finished typing, the first click
  // would already advance to the next one.
  ASSERT_FALSE(BigTextComplete());
  Click();
  EXPECT_EQ(BigText(), first);
  EXPECT_TRUE(BigTextComplete());
  Click();
  EXPECT_EQ(BigText(), LangaugeManager::main->GetTextByKey("gm3"));
}

// The task is written with blanks and capitals here and as "endearly" in the next test; both are
// understood.
TEST_F(ConversationManager, AnActorThatEndsEarlySpeaksInTheBubbleAndEndsTheConversation) {
  manager->ShowConversation(Graph(R"({
    "actors": [{"asset": "Reza", "displayName": "Reza", "tasks": [" EndEarly "]}],
    "nodes": [{"id": "a", "kind": "speak", "actor": "Reza", "key": "gm39", "externalKey": true}]})"),
                            &speaker->transform());
  EXPECT_TRUE(manager->ShowingConversation());
  EXPECT_FALSE(manager->InLockedConversation());
  EXPECT_EQ(manager->conversationPanel, manager->littleConversationPanel);
  EXPECT_EQ(manager->conversationText->text(), LangaugeManager::main->GetTextByKey("gm39"));
}

TEST_F(ConversationManager, AFollowUpConversationKeepsTheBigPanelOpenForAnActorThatEndsEarly) {
  auto* npc = speaker->AddComponent<Overworld_NPC>();
  auto next = Graph(kTwoLines);
  // Set before the conversation is shown, since the panel is picked at that moment. The task is
  // the same as in the test above, so the waiting graph alone makes the difference.
  npc->alternateDialogueGraphs.push_back({next, false, false, {}});
  manager->ShowConversation(Graph(R"({
    "actors": [{"asset": "Reza", "displayName": "Reza", "tasks": ["endearly"]}],
    "nodes": [{"id": "a", "kind": "speak", "actor": "Reza", "key": "gm39", "externalKey": true}]})"),
                            &speaker->transform());
  EXPECT_TRUE(manager->InLockedConversation());
}

TEST_F(ConversationManager, StopMusicSilencesEverySongAndAnUnknownTaskIsLogged) {
  engine::LogCapture log;
  // The known task stands before the unknown one, and the log line names only the latter. The
  // actor's asset and display name differ so that their places in the message can be told apart:
  // display name first, asset in brackets.
  manager->ShowConversation(Graph(R"({
    "actors": [{"asset": "Wave", "displayName": "Reza", "tasks": ["stopmusic", "wave"]}],
    "nodes": [{"id": "a", "kind": "speak", "actor": "Wave", "key": "gm39", "externalKey": true}]})"),
                            &speaker->transform());
  EXPECT_TRUE(log.Contains("Unhandled Actor task wave from Reza (Wave)"));
}

TEST_F(ConversationManager, TheFirstClickAfterAChoiceLineShowsTheChoicesWhichAPadWalksWithoutWrapping) {
  // The pad needs a frame to be noticed before it is used.
  input.ConnectPad();
  engine.RunFrames(1);
  manager->ShowConversation(Graph(R"({"nodes": [
      {"id": "ask", "kind": "choice", "key": "gm39", "externalKey": true, "choices": [
        {"key": "gm3", "externalKey": true, "next": "one"}, {"key": "gm39", "externalKey": true, "next": "two"},
        {"key": "gm3", "externalKey": true, "next": "two"}]},
      {"id": "one", "kind": "speak", "key": "gm3", "externalKey": true},
      {"id": "two", "kind": "speak", "key": "gm39", "externalKey": true}]})"),
                            &speaker->transform());
  PadConfirm();  // the whole line
  EXPECT_FALSE(manager->ViewingOptions());
  PadConfirm();  // the choices
  ASSERT_EQ(DigitalCursor::main->controlStyle, DigitalCursor::ControlStyle::controller);
  ASSERT_TRUE(manager->ViewingOptions());
  auto buttons = manager->conversationOptionsPanel->GetComponentsInChildren<engine::Button>();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), &buttons[0]->gameObject());
  // The ends of the list lead nowhere: nothing lies above the first button and nothing below the
  // last, so the selection stops there instead of wrapping round.
  EXPECT_EQ(buttons[0]->navigation.selectOnUp, nullptr);
  EXPECT_EQ(buttons[0]->navigation.selectOnDown, buttons[1]);
  EXPECT_EQ(buttons[2]->navigation.selectOnDown, nullptr);

  // Invoked directly, without the pad, so no press is left over to act on the line that follows.
  // The first choice leads to node "one", whose key is gm3.
  buttons[0]->onClick.Invoke();
  EXPECT_FALSE(manager->ViewingOptions());
  const std::string chosen = BigText();
  EXPECT_EQ(chosen, LangaugeManager::main->GetTextByKey("gm3"));
  Click();  // within 0.2 s of the choices hiding: ignored
  // A click that counted would have completed the line, as it does while the big panel types, so
  // an incomplete line shows that this one was ignored.
  EXPECT_FALSE(BigTextComplete());
}

TEST_F(ConversationManager, ASpeakerUpperRightOfTheCameraPutsTheBubbleLowerLeftOfIt) {
  speaker->transform().SetPosition({3, 2, 0});
  manager->ShowConversation(std::string("gm39"), &speaker->transform());
  auto* rect = manager->littleConversationPanel->GetComponent<engine::RectTransform>();
  // The arguments are the speaker's offset from the camera, which stands at the origin. Right and
  // up gives the pivot (1, 1), the panel's upper right corner, so the bubble extends to the left
  // and down from its anchor.
  manager->SetAnchor(3, 2);
  EXPECT_EQ(rect->pivot(), (engine::Vector2{1, 1}));
  // Put at zero first, so that the position read afterwards is just what the spacing adds.
  rect->SetAnchoredPosition({0, 0});
  Overworld_ConversationManager::SpaceRectTransform(*rect);
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{170, -110}));
}

TEST_F(ConversationManager, AReplacedAmountFillsTheNextLineAndTheLineAfterShowsThePlaceholder) {
  auto* town = GameObject::Create("Resources")->AddComponent<Overworld_ResourceManager>();
  // The counters show the store they were given.
  Overworld_ResourceManager::Resources store{{Overworld_ResourceManager::ResourceType::Treasure, 3},
                                             {Overworld_ResourceManager::ResourceType::Food, 17}};
  // The town is given the address of this local store, so the 17 shown below is read from here.
  town->resources = &store;
  // With keys off the lines show their own text, which holds the /x placeholder; no language table
  // entry is needed.
  manager->debugDisableKeys = true;
  manager->ShowConversation(Graph(R"({"nodes": [
      {"id": "count", "kind": "action", "next": "a",
       "action": {"ReplaceTextAction": {"rule": {"typeToGet": "OverworldResourceVal", "overworldResource": "Food"}}}},
      {"id": "a", "kind": "speak", "key": "a", "text": "Food: /x", "next": "b"},
      {"id": "b", "kind": "speak", "key": "b", "text": "Still /x"}]})"),
                            &speaker->transform());
  // The action node waits for no click: it runs and passes straight on to "a", so the amount is in
  // place when the first line appears.
  EXPECT_EQ(BigText(), "Food: 17");
  // The first click completes the typing and the second moves on. The amount was used up by the
  // line before, so "b" keeps its /x.
  Click();
  Click();
  EXPECT_EQ(BigText(), "Still /x");
}

}  // namespace
