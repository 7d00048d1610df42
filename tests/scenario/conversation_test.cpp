// A villager's conversation in the scene "Game", played through the keyboard, the pointer and
// the pad: the shipped graph greets, a key shows a line whole before it moves on, the choice line
// brings up its buttons, and the chosen button's branch is spoken before the conversation ends.
#include "battle_scene.h"
#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "platform/dialogue/dialogue_graph_library.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "town_people/dialogue_node_registration.h"
#include "town_people/overworld_conversation_manager.h"

namespace scenario {
namespace {

class VillagerConversation : public BattleScene {
 protected:
  void SetUp() override {
    Open({Character::CharacterName::Dadod, {}});
    LangaugeManager::main->ChooseLanague(0);
    manager = Overworld_ConversationManager::main;
    ASSERT_NE(manager, nullptr);
    villager = engine::GameObject::Create("Villager");
    // What a townsperson's interaction starts.
    manager->ShowConversation(GameConversations().Get("VillagerDialogue"), &villager->transform());
    engine.RunFrames(1);
  }

  [[nodiscard]] const engine::TextLabel& Shown() const {
    return manager->conversationPanel == manager->bigConversationPanel ? *manager->bigConversationText
                                                                     : *manager->conversationText;
  }
  [[nodiscard]] bool WholeLineShown() const { return Shown().maxVisibleCharacters >= int(Shown().text().size()); }
  /// Lets the typewriter finish the line.
  void ReadTheLine() {
    ASSERT_TRUE(engine.RunUntil([&] { return !manager->showingTextRoutine.running(); }, 10));
    EXPECT_TRUE(WholeLineShown());
  }
  [[nodiscard]] std::vector<engine::Button*> Choices() const {
    return manager->conversationOptionsPanel->GetComponentsInChildren<engine::Button>();
  }

  Overworld_ConversationManager* manager = nullptr;
  engine::GameObject* villager = nullptr;
};

TEST_F(VillagerConversation, TheChosenAnswerIsSpokenBeforeTheConversationEnds) {
  EXPECT_EQ(Shown().text(), LangaugeManager::main->GetTextByKey("Villager_greet"));
  ReadTheLine();
  TapKey(engine::KeyCode::Space);
  EXPECT_EQ(Shown().text(), LangaugeManager::main->GetTextByKey("Villager_ask"));
  ReadTheLine();
  TapKey(engine::KeyCode::Return);  // the choices come up
  ASSERT_TRUE(manager->ViewingOptions());
  const auto buttons = Choices();
  ASSERT_EQ(buttons.size(), 2u);

  ClickButton(buttons[1]->gameObject());  // "Farewell."
  EXPECT_FALSE(manager->ViewingOptions());
  EXPECT_EQ(Shown().text(), LangaugeManager::main->GetTextByKey("Villager_bye"));
  ReadTheLine();
  engine.RunSeconds(0.3f);  // past the pause after the choices
  TapKey(engine::KeyCode::Space);
  engine.RunSeconds(3);
  EXPECT_FALSE(manager->ShowingConversation());
}

TEST_F(VillagerConversation, APadWalksTheChoicesAndConfirmsTheOneItStandsOn) {
  input.ConnectPad();
  auto tap = [&](engine::GamepadButton button) {
    input.PressPadButton(button);
    engine.RunFrames(1);
    input.ReleasePadButton(button);
    engine.RunFrames(1);
  };
  auto confirm = [&] { tap(engine::GamepadButton::South); };
  confirm();  // the greeting shown whole
  EXPECT_TRUE(WholeLineShown());
  confirm();
  engine.RunSeconds(0.3f);
  ReadTheLine();
  confirm();  // the choices
  ASSERT_TRUE(manager->ViewingOptions());
  EXPECT_EQ(DigitalCursor::main->controlStyle, DigitalCursor::ControlStyle::controller);
  const auto buttons = Choices();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), &buttons[0]->gameObject());
  tap(engine::GamepadButton::DpadDown);
  EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), &buttons[1]->gameObject());
  tap(engine::GamepadButton::DpadDown);  // the last stays: the list does not wrap
  EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), &buttons[1]->gameObject());
  confirm();  // "Farewell."
  EXPECT_FALSE(manager->ViewingOptions());
  EXPECT_EQ(Shown().text(), LangaugeManager::main->GetTextByKey("Villager_bye"));
}

}  // namespace
}  // namespace scenario
