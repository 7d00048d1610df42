// VE8's and Zodo's tutorial battles: each battle start moves the tutorial on and shows its lesson,
// each turn deals the battle's set of items, and Zodo's third battle leads to the chest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/langauge_manager.h"
#include "frontend/tutorial_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

namespace {

using Sequence = TutorialManager::TutorialSequence;

// Makes eleven item templates named after their index in ve8TutorialItems, so the name of a dealt
// item tells which entry it was copied from.
class TutorialBattles : public testing::Test {
 protected:
  TutorialBattles() : engine(engine::source_tree::Content()) {
    engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(0);
    tutorial = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    for (int i = 0; i < 11; ++i) {
      engine::GameObject* item = engine::Templates::Create("Part " + std::to_string(i));
      item->AddComponent<Item2>();
      tutorial->ve8TutorialItems.emplace_back(item);
    }
  }
  // The list of items is static and holds plain pointers, so it outlasts this fixture. Emptying it
  // keeps one test's items out of the next test's count.
  ~TutorialBattles() override { Item2::allItems.clear(); }

  /// The names of the live items, in the order they were made.
  static std::vector<std::string> Dealt() {
    std::vector<std::string> names;
    for (const Item2* item : Item2::allItems) names.push_back(item->gameObject().name);
    return names;
  }

  engine::HeadlessEngine engine;
  TutorialManager* tutorial = nullptr;
};

// One battle start: the step before it, the step after it, and the key of the lesson it shows.
struct Advance {
  Sequence from;
  Sequence to;
  const char* key;
};

TEST_F(TutorialBattles, EachBattleStartMovesTheTutorialOnAndShowsItsLesson) {
  auto* run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  engine::GameObject* panel = engine::GameObject::Create("TutorialPanel");
  panel->AddComponent<engine::RectTransform>();
  engine::GameObject* text = engine::GameObject::Create("Text", &panel->transform());
  text->AddComponent<engine::RectTransform>();
  auto* label = text->AddComponent<engine::TextLabel>();
  // The run points at the panel, while the label sits on the panel's child, so the lesson has to
  // find its way down to the text.
  run->tutorialText = &panel->transform();
  // Steps are not always numbered in a row: vuziBattle2 leads to vuziBattle4, which shows
  // tutVuzi4. The last row is reached after a battle's end has set vuziChest.
  const Advance advances[] = {
      {Sequence::ve8start, Sequence::ve8battle1, "tutVE81"},     {Sequence::ve8battle1, Sequence::ve8battle2, "tutVE82"},
      {Sequence::ve8battle7, Sequence::ve8battle8, "tutVE88"},   {Sequence::ve8battle8, Sequence::ve8battle9, "tutVE89"},
      {Sequence::vuziStart, Sequence::vuziBattle1, "tutVuzi1"},  {Sequence::vuziBattle1, Sequence::vuziBattle2, "tutVuzi2"},
      {Sequence::vuziBattle2, Sequence::vuziBattle4, "tutVuzi4"}, {Sequence::vuziChest, Sequence::vuziChestOpen, "tutVuzi5"},
  };
  for (const Advance& advance : advances) {
    // The step is set afresh for each row, so a row does not depend on the one before it having
    // ended correctly.
    tutorial->tutorialSequence = advance.from;
    // Emptied so that a lesson left from the previous row cannot pass for this one.
    label->SetText("");
    tutorial->CombatStart();
    EXPECT_EQ(tutorial->tutorialSequence, advance.to) << advance.key;
    EXPECT_EQ(label->text(), LangaugeManager::main->GetTextByKey(advance.key));
    // Were a missing entry to come back as its own key, the comparison above would hold on both
    // sides. This check catches that.
    EXPECT_NE(label->text(), advance.key) << "the lesson's text is in the tables";
  }
}

TEST_F(TutorialBattles, ABattleStartOutsideTheScriptedTutorialsChangesNothing) {
  // ve8battle9 and vuziBattle4 are the last battles of their tutorials. A battle start there has
  // no further step to move to; from vuziBattle4 it is the battle's end that leads on.
  for (const Sequence step : {Sequence::trulyDone, Sequence::moveToCombat, Sequence::ve8battle9, Sequence::vuziBattle4}) {
    tutorial->tutorialSequence = step;
    tutorial->CombatStart();
    EXPECT_EQ(tutorial->tutorialSequence, step);
  }
}

// The order and the repeats both count: the fifth battle deals entry 7 twice and then entry 5. The
// templates do not appear in the list, only their copies, whose names end in "(Clone)".
TEST_F(TutorialBattles, EachVE8BattleDealsItsOwnSet) {
  struct Deal {
    Sequence step;
    std::vector<std::string> parts;
  };
  const Deal deals[] = {
      {Sequence::ve8battle1, {"Part 0(Clone)"}},
      {Sequence::ve8battle5, {"Part 7(Clone)", "Part 7(Clone)", "Part 5(Clone)"}},
      {Sequence::ve8battle9, {"Part 4(Clone)", "Part 4(Clone)", "Part 4(Clone)", "Part 10(Clone)", "Part 3(Clone)"}},
  };
  for (const Deal& deal : deals) {
    // Clears the previous deal so that only the new items are compared. The loop walks a copy of
    // the list, because destroying an item takes it out of allItems, and changing a vector while
    // looping over it would invalidate the loop.
    for (Item2* item : std::vector(Item2::allItems)) engine::DestroyImmediate(&item->gameObject());
    tutorial->tutorialSequence = deal.step;
    tutorial->TutorialTurnStart();
    EXPECT_EQ(Dealt(), deal.parts);
  }
}

TEST_F(TutorialBattles, OrdinaryBattlesDealNothing) {
  // ve8start is included because items are dealt only once a battle start has moved the tutorial
  // on to ve8battle1.
  for (const Sequence step : {Sequence::trulyDone, Sequence::ve8start, Sequence::firstCombat}) {
    tutorial->tutorialSequence = step;
    tutorial->TutorialTurnStart();
  }
  EXPECT_TRUE(Dealt().empty());
}

TEST_F(TutorialBattles, ZodosThirdBattleEndsAtTheChest) {
  tutorial->tutorialSequence = Sequence::vuziBattle4;
  tutorial->CombatEnd();
  EXPECT_EQ(tutorial->tutorialSequence, Sequence::vuziChest);
  // The second battle's end has to leave the step alone, since the next battle start is what
  // carries it on to vuziBattle4.
  tutorial->tutorialSequence = Sequence::vuziBattle2;
  tutorial->CombatEnd();
  EXPECT_EQ(tutorial->tutorialSequence, Sequence::vuziBattle2);
}

}  // namespace
