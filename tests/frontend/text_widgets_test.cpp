// The text widgets: hover lines with their live numbers and the card's delay, a label by key
// in the language's font, a counter rolling to a new value, and the credits' window of rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat/player.h"
#include "core/langauge_manager.h"
#include "frontend/counter.h"
#include "frontend/credits.h"
#include "frontend/credits_parade_member.h"
#include "frontend/replacement_text.h"
#include "frontend/simple_hover_text.h"
#include "platform/animation/animator.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/font_glyph_metrics.h"
#include "platform/ui/text_label.h"
#include "tests/support/pointer_world.h"

namespace {

// Gives the tests a language manager with language 0 chosen, the one for which a label takes its
// englishFontSize; language 1 takes chineseFontSize. The manager has to exist before a widget asks
// for a text or a font.
class TextWidgets : public testing::Test {
 protected:
  TextWidgets() : engine(engine::source_tree::Content()) {
    language = engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
    language->ChooseLanague(0);
  }
  engine::HeadlessEngine engine;
  LangaugeManager* language = nullptr;
};

// The number in the line depends on the hero of the Player in the scene, which is why one key is
// asked for twice with only characterName changed between the calls.
TEST_F(TextWidgets, TheReorganiseCostIsThreeAndTwoForThePetHero) {
  auto* hero = engine::GameObject::Create("Player")->AddComponent<Player>();
  hero->characterName = Character::CharacterName::Dadod;
  const std::string dadod = SimpleHoverText::LineFor("bd2", SimpleHoverText::kNoNumber);
  hero->characterName = Character::CharacterName::Zuvizuvu;
  const std::string zuvizuvu = SimpleHoverText::LineFor("bd2", SimpleHoverText::kNoNumber);
  EXPECT_NE(dadod.find('3'), std::string::npos) << dadod;
  // The text in the tables holds /x where the number goes, so none may be left once the cost has
  // been filled in.
  EXPECT_EQ(dadod.find("/x"), std::string::npos);
  EXPECT_NE(zuvizuvu.find('2'), std::string::npos) << zuvizuvu;
  // The 7 has nowhere to go in a line without the placeholder, so the text comes back unchanged.
  EXPECT_EQ(SimpleHoverText::LineFor("gm15", 7), language->GetTextByKey("gm15")) << "a line without /x";
}

TEST_F(TextWidgets, AHoverCardStaysThroughItsDelayAndComesBackAfterRest) {
  engine::GameObject* cards = engine::GameObject::Create("SecondaryCanvas");
  cards->tag = "SecondaryCanvas";
  cards->AddComponent<engine::RectTransform>();
  engine::GameObject* authored = engine::Templates::Create("HoverCard");
  authored->AddComponent<engine::RectTransform>();
  auto* hover = engine::GameObject::Create("Symbol")->AddComponent<SimpleHoverText>();
  hover->textToDisplay = {"gm15"};
  hover->cardPrefab = authored;
  // Longer than the 0.3 s of rest a card needs to appear, so the two times can be told apart in
  // the steps below.
  hover->delayTime = 0.5f;
  // Keeps the cursor resting on the symbol by reporting a hold before each frame, at 60 frames a
  // second: 0.2 s is about 12 holds.
  const auto rest = [&](float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      hover->OnCursorHold();
      engine.RunFrames(1);
    }
  };
  rest(0.2f);
  EXPECT_FALSE(hover->previewCard) << "not before 0.3 s of rest";
  // The rests add up: 0.2 s shows nothing, and a further 0.2 s takes the total past 0.3 s.
  rest(0.2f);
  ASSERT_TRUE(hover->previewCard);
  // A separate reference to the first card, since previewCard later refers to another one and
  // could not show what became of the old card.
  const engine::Ref<engine::GameObject> first = hover->previewCard;
  hover->OnCursorEnd();
  // 0.2 s away and 0.1 s back make 0.3 s since the cursor left, still inside the delay of 0.5 s.
  // The next rest of 0.4 s brings it to about 0.7 s, and the card is gone even though the cursor
  // is back on the symbol.
  engine.RunSeconds(0.2f);
  rest(0.1f);
  EXPECT_TRUE(first) << "back within the delay: the old card stays";
  rest(0.4f);
  EXPECT_FALSE(first) << "the delay ended";
  rest(0.4f);
  EXPECT_TRUE(hover->previewCard) << "a new card after 0.3 s of rest";
}

TEST_F(TextWidgets, ALabelWithoutAKeyKeepsItsWordsButTakesTheFont) {
  engine::GameObject* go = engine::GameObject::Create("Label");
  go->AddComponent<engine::RectTransform>();
  auto* label = go->AddComponent<engine::TextLabel>();
  label->SetText("Zorvix");
  // Cleared first, so that the font compared below is one the label was given after this point.
  label->font = nullptr;
  go->AddComponent<ReplacementText>();
  engine.RunFrames(1);
  EXPECT_EQ(label->text(), "Zorvix");
  EXPECT_EQ(label->font.get(), language->chosenFont.get());
}

TEST_F(TextWidgets, ALabelTakesTheSizeOfItsLanguage) {
  engine::GameObject* go = engine::GameObject::Create("Label");
  go->AddComponent<engine::RectTransform>();
  auto* label = go->AddComponent<engine::TextLabel>();
  auto* text = go->AddComponent<ReplacementText>();
  // Capitals and a trailing space are deliberate: the key has to find the same text as "gm15".
  text->key = "GM15 ";
  text->englishFontSize = 30;
  text->chineseFontSize = 26;
  engine.RunFrames(1);
  EXPECT_EQ(label->text(), language->GetTextByKey("gm15"));
  EXPECT_EQ(label->fontSize, 30);
  language->ChooseLanague(1);
  // Applies the new language to the label. The font size changes from 30 to 26 while the key stays
  // as it was.
  text->ReplaceText();
  EXPECT_EQ(label->fontSize, 26);
}

TEST_F(TextWidgets, ACounterRollsDownThroughTheNumbersBetween) {
  engine::GameObject* go = engine::GameObject::Create("Counter");
  go->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 1});
  engine::GameObject* strip = engine::GameObject::Create("Strip", &go->transform());
  engine::GameObject* number = engine::Templates::Create("Number");
  number->AddComponent<engine::RectTransform>();
  number->AddComponent<engine::TextLabel>();
  auto* counter = go->AddComponent<Counter>();
  counter->numbersParent = &strip->transform();
  counter->numberPrefab = number;
  // Set before the first frame, so the counter starts out showing 5 as its single number and has
  // no roll to finish.
  counter->value = 5;
  engine.RunFrames(1);
  ASSERT_EQ(strip->transform().childCount(), 1);
  // The numbers in between are made at once, before another frame runs. Going from 5 to 2 puts 5,
  // 4, 3 and 2 under the strip in that order.
  counter->ChangeTo(2);
  std::vector<std::string> shown;
  std::vector<float> heights;
  for (int i = 0; i < strip->transform().childCount(); ++i) {
    engine::Transform* child = strip->transform().GetChild(i);
    shown.push_back(child->gameObject().GetComponent<engine::TextLabel>()->text());
    heights.push_back(child->position().y);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2"}));
  // Each smaller number stands lower, so the strip has to move up to bring the 2 to where the 5
  // was.
  EXPECT_GT(heights[0], heights[1]) << "the smaller numbers stand below";
  EXPECT_GT(heights[2], heights[3]);
  EXPECT_TRUE(counter->isRunning);
  const float start = strip->transform().position().y;
  engine.RunFrames(2);
  EXPECT_GT(strip->transform().position().y, start) << "the strip rolls up";
  // Long enough for the roll to end. The numbers passed on the way are then removed and only the
  // final one is left.
  engine.RunSeconds(5);
  EXPECT_FALSE(counter->isRunning);
  ASSERT_EQ(strip->transform().childCount(), 1);
  EXPECT_EQ(strip->transform().GetChild(0)->gameObject().GetComponent<engine::TextLabel>()->text(), "2");
}

class CreditsList : public TextWidgets {
 protected:
  // Writes one name per line and returns the path. The stream closes as the function returns, so
  // the file is complete before a caller reads it. A second list in the same test needs its own
  // file name, or it would overwrite the first.
  std::string List(const std::vector<std::string>& names, const std::string& name = "BackerList.txt") {
    const auto file = engine::Application::persistentDataPath() / name;
    std::ofstream out(file);
    for (const std::string& name : names) out << name << "\n";
    return file.string();
  }
};

TEST_F(CreditsList, RowsHoldFourNamesAndARepeatedNameShowsOnce) {
  auto* credits = engine::GameObject::Create("Credits")->AddComponent<Credits>();
  const std::string file = List({"A", "A", "B", "C", "D", "E"});
  // The repeated A drops out and leaves five names: A to D fill the first row and E stands alone
  // in the second.
  EXPECT_EQ(credits->GetLine(file, 0, 36), "A,  B,  C,  D\nE\n");
  // lastLine carries a name from one window into the next call, so it is cleared to let each check
  // start afresh.
  credits->lastLine.clear();
  EXPECT_EQ(credits->GetLine(List({"A", "B", "B", "C"}, "Short.txt"), 0, 36), "A,  B,  C\n") << "the name after a repeat";
  credits->lastLine.clear();
  // The window opens at C, so the two names passed over are A and B; the repeated A does not count
  // as a name of its own.
  EXPECT_EQ(credits->GetLine(file, 2, 1), "C,  D,  E\n") << "the first two names skipped";
}

TEST_F(CreditsList, TheIndexCutsTheWindowsReadingTheFileWouldGive) {
  std::vector<std::string> names;
  // Mixes two kinds of repeat into the list. Index 3 gives "Name 2" directly after index 2 gave
  // it, while indexes 0, 17 and 34 give "Name 5" again, far apart from each other.
  for (int i = 0; i < 300; ++i) names.push_back("Name " + std::to_string(i % 11 == 3 ? i - 1 : i % 17 == 0 ? 5 : i));
  const std::string file = List(names);
  // Two components, because each keeps its own lastLine and the two ways of reading must not feed
  // each other.
  auto* indexed = engine::GameObject::Create("Indexed")->AddComponent<Credits>();
  auto* read = engine::GameObject::Create("Read")->AddComponent<Credits>();
  // Windows after windows, as a scroll asks for them, the last name of one carrying into the next.
  for (const int line : {0, 0, 4, 8, 7, 40, 44, 200, 260, 280, 296, 400, 0, 12}) {
    // The windows include the same one twice, steps back (8 to 7, 400 to 0) and a start beyond the
    // 300 lines of the file. GetLineByReading serves as the reference for GetLine.
    EXPECT_EQ(indexed->GetLine(file, line, 36), read->GetLineByReading(file, line, 36)) << "window at " << line;
    // A difference here might not show in the present window but would spoil a later one, so the
    // carried name is compared each time.
    EXPECT_EQ(indexed->lastLine, read->lastLine) << "window at " << line;
  }
}

TEST_F(CreditsList, ScrollingAboveTheTopKeepsTheFirstRow) {
  CreatePointerWorld();
  engine::GameObject* go = engine::GameObject::Create("Credits");
  auto* credits = go->AddComponent<Credits>();
  engine::GameObject* content = engine::GameObject::Create("Content", &go->transform());
  credits->contentMaskTransform = content->AddComponent<engine::RectTransform>();
  engine::GameObject* rows = engine::GameObject::Create("Rows", &content->transform());
  rows->AddComponent<engine::RectTransform>();
  credits->backerList = rows->AddComponent<engine::TextLabel>();
  credits->path = List({"A", "B", "C", "D", "E", "F", "G", "H", "I"});
  // A negative y is above the top of the list, where there are no rows. The text has to be the
  // first window, nine names in rows of four, four and one.
  credits->contentMaskTransform->SetAnchoredPosition({0, -5000});
  credits->UpdateText();
  EXPECT_EQ(credits->backerList->text(), "A,  B,  C,  D\nE,  F,  G,  H\nI\n");
  EXPECT_EQ(rows->transform().localPosition().y, 0);
  // The x of 30 shows that the frame puts the content back on both axes, and not only in height.
  credits->contentMaskTransform->SetAnchoredPosition({30, -5000});
  engine.RunFrames(1);
  EXPECT_EQ(credits->contentMaskTransform->anchoredPosition(), engine::Vector2(0, 0)) << "the scroll stays at the top";
}

TEST_F(CreditsList, ParadeMembersNeverWearTheSameCostume) {
  std::vector<engine::AnimatorControllerPtr> costumes;
  // Two costumes for three members, so one member has to go without.
  for (const char* name : {"ParadeCostumeGold", "ParadeCostumeFrost"}) costumes.push_back(engine::AnimationLibrary::current().Controller(name));
  std::vector<CreditsParadeMember*> members;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Member");
    go->AddComponent<engine::Animator>();
    auto* member = go->AddComponent<CreditsParadeMember>();
    member->controllers = costumes;
    // The speeds are 8, 9 and 10, so the members do not move in step.
    member->speed = 8 + float(i);
    members.push_back(member);
  }
  for (int frame = 0; frame < 600; ++frame) {
    engine.RunFrames(1);
    const auto a = members[0]->animator->runtimeAnimatorController();
    const auto b = members[1]->animator->runtimeAnimatorController();
    // This also rules out both being without a costume, since two null controllers would compare
    // equal.
    ASSERT_NE(a, b) << "frame " << frame;
  }
  EXPECT_EQ(members[2]->animator->runtimeAnimatorController(), nullptr) << "the third keeps its own look";
}

}  // namespace
