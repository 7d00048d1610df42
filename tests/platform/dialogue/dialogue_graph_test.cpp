// Dialogue graphs as authored: texts and key prefixes, and what refuses a graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/dialogue/dialogue_controller.h"
#include "platform/dialogue/dialogue_graph_library.h"
#include "platform/json/json_keys.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

// The found node is dereferenced unchecked, so the id must exist in the graph.
std::string SpokenAt(const DialogueGraph& graph, const char* id) { return graph.FindNode(id)->line.Spoken(); }

// The prefix is the graph's name with one trailing "Dialogue" cut off and "_" added:
// "ShopDialogue" gives "Shop_". Parsing alone leaves an authored prefix such as "Old_" in place.
TEST(DialogueGraph, AGraphNamedShopDialogueRestoresItsPrefixesToShop) {
  DialogueNodeTypes types;
  auto graph = DialogueGraph::Parse("ShopDialogue", R"({"nodes": [
      {"id": "a", "kind": "choice", "key": "wares", "keyPrefix": "Old_", "choices": [{"key": "buy", "keyPrefix": "Old_"}]}]})", types);
  EXPECT_EQ(SpokenAt(*graph, "a"), "Old_wares");
  // Rewrites the prefix on the node's own line and on its choices, so both are checked below.
  graph->RestoreKeyPrefixes();
  EXPECT_EQ(SpokenAt(*graph, "a"), "Shop_wares");
  EXPECT_EQ(graph->FindNode("a")->choices[0].keyPrefix, "Shop_");
  // Only one suffix is cut, so a name made of the word twice still leaves "Dialogue_" and not a
  // bare "_".
  EXPECT_EQ(DialogueGraph::Parse("DialogueDialogue", R"({"nodes": [{"id": "a", "kind": "end"}]})", types)->RestoredKeyPrefix(),
            "Dialogue_");
}

// A line without a keyPrefix takes the one derived from the graph's name. An external key gets
// "EXT#" in front instead, and the prefix "nokey" makes the line speak its authored text.
TEST(DialogueGraph, LinesSpeakTheirKeyByPrefixExternalKeyOrAuthoredText) {
  DialogueNodeTypes types;
  auto graph = DialogueGraph::Parse("ShopDialogue", R"({"nodes": [
      {"id": "own", "kind": "speak", "key": "wares", "text": "Look!"},
      {"id": "ext", "kind": "speak", "key": "gm39", "externalKey": true, "text": "Too far."},
      {"id": "raw", "kind": "speak", "key": "wares", "keyPrefix": "nokey", "text": "Look!"}]})", types);
  EXPECT_EQ(SpokenAt(*graph, "own"), "Shop_wares");
  EXPECT_EQ(SpokenAt(*graph, "ext"), "EXT#gm39");
  EXPECT_EQ(SpokenAt(*graph, "raw"), "Look!");
  // Keys come in node order and in the form used for lookup: the external one appears without its
  // "EXT#" mark, and the "nokey" line adds nothing even though it has a key.
  EXPECT_EQ(graph->LookedUpKeys(), (std::vector<std::string>{"Shop_wares", "gm39"}));
  graph->DisableKeys();
  EXPECT_EQ(SpokenAt(*graph, "own"), "Look!");
  EXPECT_EQ(SpokenAt(*graph, "ext"), "EXT#gm39");  // an external key stays external
}

struct Refused {
  const char* what;
  const char* json;
  const char* message;
};

// Carries no state of its own; it only binds the Refused rows to the test below.
class DialogueGraphRefusal : public ::testing::TestWithParam<Refused> {};

// Parse must throw std::invalid_argument; an exception of another type is not caught here and
// fails the test as well.
TEST_P(DialogueGraphRefusal, NamesTheNodeAtFault) {
  DialogueNodeTypes types;
  // Gives the "template" row a condition type that is known but whose contents are refused. The
  // factory's message names just the item; the expected text shows Parse putting the node id and
  // condition name before it.
  types.RegisterCondition("Known", [](const OrderedJson& fields) -> std::unique_ptr<DialogueCondition> {
    JsonKeys keys(fields, "Known");
    std::string item;
    keys.Read("item", item);
    keys.Done();
    if (item != "Sword") throw std::invalid_argument("no item template \"" + item + "\"");
    // Reached only for "Sword", which none of the rows use, so no null condition ends up in a
    // graph here.
    return nullptr;
  });
  try {
    (void)DialogueGraph::Parse("Broken", GetParam().json, types);
    // Runs only if Parse accepted the graph; without it a graph wrongly accepted would pass
    // unnoticed.
    FAIL() << "read";
  } catch (const std::invalid_argument& e) {
    // Looks for the expected text anywhere in the message, so context may be added around it
    // without breaking the rows.
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, DialogueGraphRefusal,
    ::testing::Values(
        Refused{"kind", R"({"nodes": [{"id": "a", "kind": "sing"}]})", "node \"a\": unknown kind \"sing\""},
        Refused{"condition type", R"({"nodes": [{"id": "a", "kind": "end", "conditions": [{"Nope": {}}]}]})",
                "node \"a\": unknown condition type \"Nope\""},
        Refused{"action type", R"({"nodes": [{"id": "b", "kind": "action", "action": {"Nope": {}}}]})",
                "node \"b\": unknown action type \"Nope\""},
        Refused{"template", R"({"nodes": [{"id": "c", "kind": "end", "conditions": [{"Known": {"item": "Swrod"}}]}]})",
                "node \"c\": condition \"Known\": no item template \"Swrod\""},
        Refused{"key", R"({"nodes": [{"id": "d", "kind": "speak", "keey": "x"}]})", "node \"d\": unknown key \"keey\""},
        Refused{"link", R"({"nodes": [{"id": "e", "kind": "speak", "next": "f"}]})", "node \"e\": next: no node \"f\""},
        Refused{"actor", R"({"nodes": [{"id": "g", "kind": "speak", "actor": "Nobody"}]})",
                "node \"g\": actor \"Nobody\" has no definition"},
        Refused{"twice", R"({"nodes": [{"id": "h", "kind": "end"}, {"id": "h", "kind": "end"}]})", "node \"h\": defined twice"},
        Refused{"actor key", R"({"actors": [{"asset": "Reza", "pitch": 2}], "nodes": [{"id": "a", "kind": "end"}]})",
                "actor \"Reza\": unknown key \"pitch\""}),
    [](const auto& info) {
      // Test names may not hold spaces, so "condition type" becomes "condition_type". Two rows
      // with the same label would clash.
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(DialogueGraphLibrary, ARefusedGraphIsLoggedWithItsFileAndNodeAndTheOthersLoad) {
  HeadlessEngine engine;
  const auto folder = Application::persistentDataPath() / "conversations";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(File::WriteAllText(folder / "Good.json", R"({"nodes": [{"id": "a", "kind": "speak", "key": "hi"}]})"));
  ASSERT_TRUE(File::WriteAllText(folder / "Bad.json", R"({"nodes": [{"id": "oops", "kind": "shout"}]})"));
  // Has to exist before LoadFolder runs, since the refusal is logged during loading.
  LogCapture log;
  DialogueNodeTypes types;
  DialogueGraphLibrary library(types);
  library.LoadFolder(folder);
  EXPECT_TRUE(log.Contains("Conversation Bad.json skipped: node \"oops\": unknown kind \"shout\""));
  ASSERT_EQ(library.refusals().size(), 1u);
  // A graph is registered under its file name without the extension.
  EXPECT_TRUE(library.Has("Good"));
  EXPECT_FALSE(library.Has("Bad"));
  EXPECT_EQ(library.Get("Good"), library.Get("Good"));  // one graph for every conversation
}

/// The few lines a test needs: a graph in JSON, a condition and an action type, played to its end.
TEST(DialogueGraph, ATestPlaysAThreeNodeGraphToItsEndInAFewLines) {
  struct Always : DialogueCondition {
    bool Holds(DialogueController&, const DialogueNode&) override { return true; }
  };
  // Borrows the counter rather than owning it, so the int must outlive each action made from it.
  struct Count : DialogueAction {
    int* runs;
    explicit Count(int* r) : runs(r) {}
    void Start(DialogueController&) override { ++*runs; }
  };
  // Declared before the types and the controller, so it is destroyed after them and the pointer
  // held by the action stays valid.
  int runs = 0;
  DialogueNodeTypes types;
  types.RegisterCondition("Always", [](const OrderedJson&) { return std::make_unique<Always>(); });
  types.RegisterAction("Count", [&runs](const OrderedJson&) { return std::make_unique<Count>(&runs); });
  DialogueController controller;
  bool ended = false;
  controller.onEnd = [&] { ended = true; };
  controller.Play(DialogueGraph::Parse("Tiny", R"({"nodes": [
      {"id": "hi", "kind": "speak", "key": "hi", "next": "count"},
      {"id": "count", "kind": "action", "action": {"Count": {}}, "conditions": [{"Always": {}}], "next": "bye"},
      {"id": "bye", "kind": "end"}]})", types));
  // One step is enough to finish: "hi" links to "count", whose condition holds and whose action
  // raises runs to 1, and "count" links to "bye", which ends the conversation and fires onEnd.
  controller.Next();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(ended);
}

}  // namespace
