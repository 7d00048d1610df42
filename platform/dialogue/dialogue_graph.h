#pragma once
// DialogueGraph: a conversation as authored, one JSON file of content/conversations/ each, its
// name that of the file (the asset name the game records as played). The format:
//
//   {
//     "actors": [{"asset": "Reza", "displayName": "Reza", "portrait": "reza", "talkPitch": 1.1,
//                 "actorType": "townsperson" | "player", "tasks": ["EndEarly"]}],
//     "start": "greet",                        (default: the first node)
//     "nodes": [
//       {"id": "greet", "kind": "speak", "actor": "Reza", "key": "greet", "text": "Hello.",
//        "next": "ask"},
//       {"id": "ask", "kind": "choice", "actor": "Reza", "key": "ask", "text": "Well?",
//        "choices": [{"key": "shop", "text": "Show me.", "next": "shop",
//                     "conditions": [{"CheckForTooManyLoops": {"maxLoops": 3}}]}]},
//       {"id": "pick", "kind": "branch", "children": ["first", "second"]},
//       {"id": "shop", "kind": "action", "action": {"OpenShopAction": {}}, "next": "bye"},
//       {"id": "met", "kind": "set", "variable": "met", "value": true, "next": "bye"},
//       {"id": "bye", "kind": "end"}
//     ]
//   }
//
// Lines and choices take "key", "text", "keyPrefix" (default: the graph's own, see
// RestoreKeyPrefixes) and "externalKey"; any node takes "conditions", which a branch asks when
// it chooses among its children. Conditions and actions name a type the game registered
// (DialogueNodeTypes) and carry its fields. Anything unknown (a key, a kind, a type, a node or
// actor named but not defined, a field the type's builder refuses) refuses the whole graph,
// the message naming the node.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogue/dialogue_actor.h"
#include "platform/dialogue/dialogue_node.h"
#include "platform/dialogue/dialogue_node_types.h"
#include "platform/json/json.h"

namespace engine {

class DialogueGraph {
 public:
  /// Reads a graph; throws std::invalid_argument naming the node (or actor) at fault.
  static std::shared_ptr<DialogueGraph> Read(std::string name, const OrderedJson& document, const DialogueNodeTypes& types);
  /// The same from JSON text.
  static std::shared_ptr<DialogueGraph> Parse(std::string name, std::string_view text, const DialogueNodeTypes& types);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const DialogueNode* start() const { return start_; }
  [[nodiscard]] const std::vector<std::unique_ptr<DialogueActor>>& actors() const { return actors_; }
  [[nodiscard]] const DialogueActor* FindActor(std::string_view assetName) const;
  [[nodiscard]] const DialogueNode* FindNode(std::string_view id) const;
  [[nodiscard]] const std::vector<std::unique_ptr<DialogueNode>>& nodes() const { return nodes_; }

  /// The graph's own prefix: its name with one trailing "Dialogue" removed, followed by "_".
  [[nodiscard]] std::string RestoredKeyPrefix() const;
  /// Every line and choice takes the graph's own prefix.
  void RestoreKeyPrefixes();
  /// Every line and choice shows its authored text ("nokey").
  void DisableKeys();
  /// Every localisation key the lines and choices look up now, in node order.
  [[nodiscard]] std::vector<std::string> LookedUpKeys() const;

 private:
  void SetEveryPrefix(const std::string& prefix);

  std::string name_;
  std::vector<std::unique_ptr<DialogueActor>> actors_;
  std::vector<std::unique_ptr<DialogueNode>> nodes_;
  const DialogueNode* start_ = nullptr;
};

}  // namespace engine
