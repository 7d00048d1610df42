// The dialogue-graph runner: lines, choices, branches, actions and variables played in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/dialogue/dialogue_controller.h"
#include "platform/json/json_keys.h"

using namespace engine;

namespace {

/// Holds while its flag is up.
class FlagUp : public DialogueCondition {
 public:
  // Static because the graph parser creates the condition from JSON and the tests never hold the
  // object. It can be raised between two plays of one graph.
  static inline bool flag = false;
  static std::unique_ptr<FlagUp> Read(const OrderedJson& fields) {
    JsonKeys(fields, "FlagUp").Done();
    return std::make_unique<FlagUp>();
  }
  bool Holds(DialogueController&, const DialogueNode&) override { return flag; }
};

/// Runs for a number of ticks after its start.
class Busy : public DialogueAction {
 public:
  static inline int started = 0;
  // Keeps 0 when the JSON leaves the field out, which makes the action finish at once.
  int ticks = 0;
  int left = 0;
  static std::unique_ptr<Busy> Read(const OrderedJson& fields) {
    auto busy = std::make_unique<Busy>();
    JsonKeys keys(fields, "Busy");
    keys.Read("ticks", busy->ticks);
    keys.Done();
    return busy;
  }
  void Start(DialogueController&) override {
    ++started;
    // With 3 ticks left starts at 4: the check at the start brings it to 3, and the ticks bring it
    // to 2, 1 and 0, so the third tick reports it done. With 0 ticks the first check already gives
    // 0, and no tick is needed.
    left = ticks + 1;  // asked once when it starts, then once a tick
  }
  // Each call counts down, so an extra check by the controller would shorten the action.
  bool StillRuns(DialogueController&) override { return --left > 0; }
};

/// The events a controller raised, one word each.
struct Journal {
  std::vector<std::string> events;
  std::vector<std::string> choices;
  // The handlers keep a pointer to this journal, so it must stay where it was built for as long as
  // the controller may raise events.
  explicit Journal(DialogueController& controller) {
    controller.onSpeak = [this](const DialogueActor* actor, const std::string& text) {
      // A line without an actor arrives with a null pointer and is written as "-".
      events.push_back("speak " + (actor ? actor->assetName : std::string("-")) + " " + text);
    };
    controller.onChoice = [this](const DialogueActor*, const std::string& text, const std::vector<const DialogueChoice*>& offered) {
      events.push_back("choice " + text);
      // Events pile up over the whole test, but this list holds only the latest offer.
      choices.clear();
      for (const auto* choice : offered) choices.push_back(choice->key);
    };
    controller.onEnd = [this] { events.push_back("end"); };
  }
};

class DialogueRunner : public ::testing::Test {
 protected:
  // Both types must be registered before a test parses a graph that names them. The static
  // counters outlive a test, so they are reset here.
  DialogueRunner() {
    types.RegisterCondition<FlagUp>("FlagUp");
    types.RegisterAction<Busy>("Busy");
    FlagUp::flag = false;
    Busy::started = 0;
  }
  std::shared_ptr<DialogueGraph> Graph(const std::string& name, const std::string& json) {
    return DialogueGraph::Parse(name, json, types);
  }
  DialogueNodeTypes types;
  DialogueController controller;
  // Declared after the controller because its initializer attaches the handlers to it.
  Journal journal{controller};
};

TEST_F(DialogueRunner, TwoLinesAndAChoiceComeOnePerAdvanceAndTheChosenBranchPlays) {
  // Text keys are the graph's name, without a closing "Dialogue", joined to the node's key:
  // "InnDialogue" and "hello" give "Inn_hello". Play speaks the first line itself, before any call
  // to Next.
  controller.Play(Graph("InnDialogue", R"({
    "actors": [{"asset": "Reza", "displayName": "Reza"}, {"asset": "Dadod", "actorType": "player"}],
    "nodes": [
      {"id": "a", "kind": "speak", "actor": "Reza", "key": "hello", "next": "b"},
      {"id": "b", "kind": "speak", "actor": "Reza", "key": "rooms", "next": "c"},
      {"id": "c", "kind": "choice", "actor": "Dadod", "key": "ask", "choices": [
        {"key": "stay", "next": "stay"}, {"key": "leave", "next": "leave"}]},
      {"id": "stay", "kind": "speak", "actor": "Reza", "key": "welcome"},
      {"id": "leave", "kind": "speak", "actor": "Reza", "key": "farewell", "next": "end"},
      {"id": "end", "kind": "end"}]})"));
  EXPECT_EQ(journal.events, std::vector<std::string>{"speak Reza Inn_hello"});
  controller.Next();
  controller.Next();
  EXPECT_EQ(journal.events, (std::vector<std::string>{"speak Reza Inn_hello", "speak Reza Inn_rooms", "choice Inn_ask"}));
  EXPECT_EQ(journal.choices, (std::vector<std::string>{"stay", "leave"}));
  controller.Next();  // a choice line waits for its choice
  EXPECT_EQ(journal.events.size(), 3u);
  // Indices count from 0, so this takes "leave". The farewell is spoken within the call, and the
  // Next after it reaches the end node.
  controller.SelectChoice(1);
  EXPECT_EQ(journal.events.back(), "speak Reza Inn_farewell");
  controller.Next();
  EXPECT_EQ(journal.events.back(), "end");
  EXPECT_FALSE(controller.playing());
}

TEST_F(DialogueRunner, ABranchPlaysItsFirstChildWhoseConditionsHold) {
  auto graph = Graph("Well", R"({"nodes": [
      {"id": "pick", "kind": "branch", "children": ["flagged", "plain"]},
      {"id": "flagged", "kind": "speak", "key": "flagged", "conditions": [{"FlagUp": {}}]},
      {"id": "plain", "kind": "speak", "key": "plain"}]})");
  // The flag is down, so the branch passes over its first child. The second play uses the same
  // parsed graph and answers differently, so conditions are asked on every run and not fixed at
  // parsing. With the flag up both children qualify, and the earlier one wins.
  controller.Play(graph);
  EXPECT_EQ(journal.events.back(), "speak - Well_plain");
  FlagUp::flag = true;
  controller.Play(graph);
  EXPECT_EQ(journal.events.back(), "speak - Well_flagged");
}

TEST_F(DialogueRunner, AChoiceWhoseConditionsFailIsNotOffered) {
  controller.Play(Graph("Gate", R"({"nodes": [
      {"id": "ask", "kind": "choice", "key": "ask", "choices": [
        {"key": "secret", "next": "secret", "conditions": [{"FlagUp": {}}]}, {"key": "bye", "next": "bye"}]},
      {"id": "secret", "kind": "speak", "key": "secret"},
      {"id": "bye", "kind": "speak", "key": "bye"}]})"));
  EXPECT_EQ(journal.choices, std::vector<std::string>{"bye"});
  // "bye" is second in the JSON but first among the choices offered, since "secret" was held back.
  controller.SelectChoice(0);  // the index counts the choices offered
  EXPECT_EQ(journal.events.back(), "speak - Gate_bye");
}

TEST_F(DialogueRunner, AChoiceLineWithNothingToOfferGoesOnAsAPlainLine) {
  LogCapture log;
  controller.Play(Graph("Gate", R"({"nodes": [
      {"id": "ask", "kind": "choice", "key": "ask", "choices": [{"key": "secret", "conditions": [{"FlagUp": {}}]}]}]})"));
  EXPECT_EQ(journal.events.back(), "speak - Gate_ask");
  EXPECT_TRUE(log.Contains("no choice of node \"ask\" holds"));
  // The node names no next one, so going on from it ends the dialogue.
  controller.Next();
  EXPECT_EQ(journal.events.back(), "end");
}

TEST_F(DialogueRunner, ARunningActionHoldsTheNextLineUntilItsCheckReportsDone) {
  controller.Play(Graph("Smithy", R"({"nodes": [
      {"id": "work", "kind": "action", "action": {"Busy": {"ticks": 3}}, "next": "done"},
      {"id": "done", "kind": "speak", "key": "done"}]})"));
  EXPECT_EQ(Busy::started, 1);
  // The action is asked once during Play and once in each tick. Nothing may be spoken before the
  // third tick, and that tick itself must bring the line.
  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_TRUE(journal.events.empty()) << "tick " << tick;
    controller.Tick();
  }
  EXPECT_EQ(journal.events, std::vector<std::string>{"speak - Smithy_done"});
}

TEST_F(DialogueRunner, AnActionThatIsDoneAtOnceDoesNotWaitForATick) {
  controller.Play(Graph("Smithy", R"({"nodes": [
      {"id": "work", "kind": "action", "action": {"Busy": {}}, "next": "done"},
      {"id": "done", "kind": "speak", "key": "done"}]})"));
  EXPECT_EQ(journal.events, std::vector<std::string>{"speak - Smithy_done"});
}

TEST_F(DialogueRunner, SetNodesWriteVariablesThatTestConditionsRead) {
  // On the first run "asked" has no value, so the test on "again" fails and the branch takes
  // "first", which sets the variable and goes on to "ask" without waiting.
  controller.Play(Graph("Quiz", R"({"nodes": [
      {"id": "pick", "kind": "branch", "children": ["again", "first"]},
      {"id": "again", "kind": "speak", "key": "again", "conditions": [{"test": {"variable": "asked", "value": true}}]},
      {"id": "first", "kind": "set", "variable": "asked", "value": true, "next": "ask"},
      {"id": "ask", "kind": "speak", "key": "ask"}]})"));
  EXPECT_EQ(journal.events.back(), "speak - Quiz_ask");
  // The variable outlasts the first run, so the same graph now takes the "again" child.
  controller.Play(controller.graph());
  EXPECT_EQ(journal.events.back(), "speak - Quiz_again");
}

TEST_F(DialogueRunner, AHandlerMayStartTheNextGraphWhenOneEnds) {
  auto second = Graph("Second", R"({"nodes": [{"id": "a", "kind": "speak", "key": "more"}]})");
  // This replaces the journal's own handler, so it has to record the end itself. Play is called
  // from inside Next, while the first graph is still finishing, and the new graph must still be
  // playing once Next returns.
  controller.onEnd = [&] {
    journal.events.push_back("end");
    // Without this check the second graph would start itself over each time it ended.
    if (controller.graph() != second) controller.Play(second);
  };
  controller.Play(Graph("First", R"({"nodes": [{"id": "a", "kind": "speak", "key": "hi"}]})"));
  controller.Next();
  EXPECT_EQ(journal.events, (std::vector<std::string>{"speak - First_hi", "end", "speak - Second_more"}));
  EXPECT_TRUE(controller.playing());
}

TEST_F(DialogueRunner, AGraphThatLoopsWithoutALineEndsWithALogLine) {
  LogCapture log;
  // The node leads back to itself and never speaks, so Play would not return without a limit on
  // nodes passed. Reaching it ends the dialogue in the usual way, with a single end event.
  controller.Play(Graph("Spin", R"({"nodes": [{"id": "a", "kind": "set", "variable": "x", "next": "a"}]})"));
  EXPECT_EQ(journal.events, std::vector<std::string>{"end"});
  EXPECT_TRUE(log.Contains("Dialogue graph Spin went 10000 nodes without a line"));
}

}  // namespace
