// The tip buttons: the number on the button and the values in the tip, and the tip card that
// any press closes.
#include "cards/simple_hover_text_show_mobile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cards/card.h"
#include "combat/player.h"
#include "core/langauge_manager.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/input/scripted_input.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/text_label.h"

namespace {

using Hero = Character::CharacterName;

// The fixture builds one tip button with a number label and a card template, in English so that
// the texts can be compared word for word. A test sets a key, lets the tip build its text, and
// reads the two results: the sentence in the tip and the count on the label. Costs and counts come
// from what stands in the scene, so tests add heroes or cards before asking.
class TipTest : public ::testing::Test {
 protected:
  TipTest() {
    engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(0);  // English
    tip = engine::GameObject::Create("Tip")->AddComponent<SimpleHoverTextShowMobile>();
    tip->num_Text = engine::GameObject::Create("Number", &tip->transform())->AddComponent<engine::TextLabel>();
    // The dash marks a label nobody has written to, which tells an untouched label from one
    // showing 0.
    tip->num_Text->SetText("-");
    tipCard = engine::Templates::Create("TouchTestTipCard");
    engine::GameObject::Create("Text", &tipCard->transform())->AddComponent<engine::TextLabel>();
    tip->cardPrefab = tipCard;
  }

  /// The tip for the key, as the button would build it now.
  std::string Tip(const std::string& key) {
    // The key goes in first, because the text is built from it. Calling this again rebuilds the
    // text from the scene as it is now.
    tip->SetText(key);
    tip->ShowCardLanguage();
    return tip->text;
  }
  std::string Number() const { return tip->num_Text->text(); }

  // The engine is declared first, so it is up before the constructor body creates objects and goes
  // down after the other members.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
  SimpleHoverTextShowMobile* tip = nullptr;
  engine::GameObject* tipCard = nullptr;
};

TEST_F(TipTest, TheReorganiseTipCostsTwoForThePetKeeperAndThreeForEveryoneElse) {
  struct Case {
    std::optional<Hero> hero;
    const char* number;
  };
  // The empty case has no hero in the scene at all, and the cost must still come out as 3.
  for (const Case& each : {Case{Hero::Zuvizuvu, "2"}, Case{Hero::Dadod, "3"}, Case{Hero::VE8, "3"}, Case{{}, "3"}}) {
    Player* hero = nullptr;
    if (each.hero) {
      hero = engine::GameObject::Create("Hero")->AddComponent<Player>();
      hero->characterName = *each.hero;
    }
    const std::string text = Tip("bd2");
    EXPECT_EQ(Number(), each.number);
    EXPECT_NE(text.find(std::string("Spend ") + each.number + " energy"), std::string::npos) << text;
    // The hero leaves at once, so the next round cannot read the cost from the previous one.
    if (hero) engine::DestroyImmediate(&hero->gameObject());
  }
}

TEST_F(TipTest, EachKeyGetsItsNumbersAndTheLabelItsCount) {
  struct Case {
    const char* key;
    const char* number;  // "-": the label is left as it was
    const char* text;
  };
  for (const Case& each : {
           Case{"bd1", "1", "Spend 1 energy to deal 3 damage to the targeted enemy."},
           Case{"bd14", "1", "Spend 1 energy to charm the targeted enemy for 3 turns."},
           Case{"bd16", "1", "Spend 1 energy to clear your played carvings and deal 0 damage."},
           Case{"se16dd", "-", "Curses waiting for a place in your backpack: 0."},
           Case{"se16ddgold", "-", "Your gold: 0."},
           Case{"gm49", "-", "Times this item has been forged: 1."},
           Case{"bd15", "1", "Spend 1 energy to recall all pets."},
           Case{"bd3", "0", "Test how energy travels through your circuit."},
       }) {
    // The dash is put back each round. After "bd16" writes 1, "se16dd" must leave the dash alone,
    // while "bd3" must replace it with a real 0.
    tip->num_Text->SetText("-");
    EXPECT_EQ(Tip(each.key), each.text) << each.key;
    EXPECT_EQ(Number(), each.number) << each.key;
  }
}

TEST_F(TipTest, TheForgeTipCountsTheLastCardWithAWholeNumberOnItsForgeCounter) {
  auto forgeCard = [](const std::string& shown) {
    Card* card = engine::GameObject::Create("Card")->AddComponent<Card>();
    card->forgeCount = engine::GameObject::Create("Forge", &card->transform())->AddComponent<engine::TextLabel>();
    card->forgeCount->SetText(shown);
  };
  // A card without a forge counter must be passed over, so the count stays at 1.
  engine::GameObject::Create("Plain card")->AddComponent<Card>();
  EXPECT_EQ(Tip("gm49"), "Times this item has been forged: 1.");
  forgeCard("4");
  forgeCard("x2");  // not a whole number: the count stays
  // The card reading "x2" is created last yet does not reset the count: 4 remains from the card
  // before it.
  EXPECT_EQ(Tip("gm49"), "Times this item has been forged: 4.");
}

TEST_F(TipTest, AnyPressClosesTheOpenTipCard) {
  // The tip gets a frame to start before its card is shown.
  engine.RunFrames(1);
  tip->ShowCard();
  ASSERT_TRUE(tip->previewCard);
  EXPECT_TRUE(tip->isShow);
  EXPECT_EQ(tip->previewCard->GetComponentInChildren<engine::TextLabel>()->text(), tip->text);
  engine.RunFrames(3);
  EXPECT_TRUE(tip->previewCard) << "the card stays until a press";
  // The press lands at a fixed screen point chosen without regard to the card, since the place of
  // the press should not matter.
  input.PressPointer({10, 10});
  engine.RunFrames(1);
  input.ReleasePointer();
  engine.RunFrames(1);
  EXPECT_FALSE(tip->previewCard);
}

}  // namespace
