// EventButton's weighted roll and the values its label shows.
#include "dungeon/event_button.h"

#include <gtest/gtest.h>

#include "platform/testing/headless_engine.h"

namespace {

using Action = EventButton::EventButtonAction::Action;

/// An action of that kind and value.
EventButton::EventButtonAction Act(Action action, int value = 0) {
  EventButton::EventButtonAction made;
  made.action = action;
  made.value = value;
  return made;
}

TEST(EventButtonRoll, WeightsBelowTwoCountAsOneAndEachDrawFallsOnItsOutcome) {
  // A weight of at least 2 is returned as it is; 1, 0 and negatives all come back as 1, so an
  // outcome with no weight set can still be drawn.
  EXPECT_EQ(EventButton::Weight(3), 3);
  EXPECT_EQ(EventButton::Weight(0), 1);
  EXPECT_EQ(EventButton::Weight(1), 1);
  EXPECT_EQ(EventButton::Weight(-5), 1);
  // Weights 3, 0 and 1 make a roll over [0, 5).
  const std::vector<int> weights{3, 0, 1};
  struct Case {
    int draw;
    int outcome;
  };
  // The weights count as 3, 1 and 1: draws 0 to 2 fall on outcome 0, draw 3 on outcome 1 and draw
  // 4 on outcome 2. The middle outcome gets its draw only because its 0 counts as 1.
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{4, 2}}) {
    EXPECT_EQ(EventButton::Pick(weights, c.draw), c.outcome) << "draw " << c.draw;
  }
  EXPECT_EQ(EventButton::Pick({}, 0), -1) << "nothing to roll";
}

std::shared_ptr<Item2::Modifier> Modifier(float value) {
  auto modifier = std::make_shared<Item2::Modifier>();
  auto effect = std::make_shared<Item2::Effect>();
  effect->value = value;
  modifier->effects.push_back(effect);
  return modifier;
}

TEST(EventButtonLabel, TheLabelsValuesComeFromTheFirstOutcomeWithSuchAModifier) {
  // Declared before the button, since objects are created inside a running engine, and so
  // destroyed after everything below it.
  engine::HeadlessEngine engine;
  auto* button = engine::GameObject::Create("Button")->AddComponent<EventButton>();
  EXPECT_EQ(button->GetModifierValue(0), -1) << "no outcome has one";

  EventButton::PossibleOutcome noModifier;
  noModifier.eventButtonActions.push_back(Act(Action::getGold, 5));
  EventButton::PossibleOutcome forge;
  EventButton::EventButtonAction upgrade = Act(Action::upgradeItem);
  // Both values lie halfway between whole numbers. Rounding halves up would show 3 and 4, cutting
  // them off 2 and 3; only rounding to even gives 2 and 4.
  upgrade.modifier = {Modifier(2.5f), Modifier(3.5f)};
  forge.eventButtonActions = {upgrade, Act(Action::getGold, 1)};
  button->possibleOutcomes = {noModifier, forge};
  EXPECT_EQ(button->GetModifierValue(0), 2) << "halves round to even";
  EXPECT_EQ(button->GetModifierValue(1), 4);
  // The index counts modifiers within the chosen action, which has two, so 2 is past the end and
  // reads as none.
  EXPECT_EQ(button->GetModifierValue(2), -1);
}

}  // namespace
