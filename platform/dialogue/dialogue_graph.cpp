// DialogueGraph: reading the JSON format and the key prefixes of lines and choices.
#include "platform/dialogue/dialogue_graph.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/json/json_keys.h"

namespace engine {
namespace {

// Builds a graph of linked nodes from JSON and manages the prefixes its lines use for localisation
// keys. Parse turns text into a document for Read, which has a GraphReader fill the new graph's
// own lists. Actors are read before nodes, and every node is declared before the first is filled
// in, so names turn into plain pointers straight away. A mistake is thrown, so the caller gets
// either a complete graph or none.
constexpr std::array<std::string_view, 6> kKinds{"speak", "choice", "branch", "action", "set", "end"};

// Serves a single read. It holds references to the graph's lists and to the node types, so it must
// not outlive them.
class GraphReader {
 public:
  GraphReader(DialogueGraph& graph, std::string prefix, const DialogueNodeTypes& types,
              std::vector<std::unique_ptr<DialogueActor>>& actors, std::vector<std::unique_ptr<DialogueNode>>& nodes)
      : graph_(graph), prefix_(std::move(prefix)), types_(types), actors_(actors), nodes_(nodes) {}

  const DialogueNode* Read(const OrderedJson& document) {
    JsonKeys keys(document, "graph");
    if (const OrderedJson* actors = keys.Take("actors")) {
      for (const auto& actor : List(*actors, "actors")) ReadActor(actor);
    }
    std::string start;
    keys.Read("start", start);
    const OrderedJson* nodes = keys.Take("nodes");
    // Every key the format knows must be asked for before Done, which refuses what is left over; a
    // new key has to be read above this line.
    keys.Done();
    if (!nodes) throw std::invalid_argument("graph: no \"nodes\"");
    const auto& list = List(*nodes, "nodes");
    // Every node first, so that links may point forward.
    for (const auto& node : list) Declare(node);
    // Declare adds exactly one node per entry or throws, so entry i of the list always belongs to
    // nodes_[i].
    for (size_t i = 0; i < list.size(); ++i) ReadNode(list[i], *nodes_[i]);
    if (nodes_.empty()) throw std::invalid_argument("graph: no nodes");
    return start.empty() ? nodes_.front().get() : Node(start, "graph: start");
  }

 private:
  static const OrderedJson& List(const OrderedJson& value, const std::string& where) {
    if (!value.is_array()) throw std::invalid_argument(where + ": expected a list");
    return value;
  }

  void ReadActor(const OrderedJson& json) {
    auto actor = std::make_unique<DialogueActor>();
    // Only picks the label for error messages: the asset name if the entry has one, otherwise the
    // entry's whole text.
    const bool named = json.is_object() && json.contains("asset");
    JsonKeys keys(json, "actor " + (named ? json["asset"].dump() : json.dump()));
    keys.Read("asset", actor->assetName);
    if (actor->assetName.empty()) throw std::invalid_argument(keys.where() + ": no \"asset\"");
    // This actor is not in the list yet, so a match here is an earlier one of the same name.
    if (graph_.FindActor(actor->assetName)) throw std::invalid_argument(keys.where() + ": defined twice");
    keys.Read("displayName", actor->displayName);
    keys.Read("portrait", actor->portrait);
    keys.Read("talkPitch", actor->talkPitch);
    keys.Read("tasks", actor->tasks);
    if (const OrderedJson* type = keys.Take("actorType")) actor->actorType = ActorType(*type, keys.where());
    keys.Done();
    actors_.push_back(std::move(actor));
  }

  // Takes the name or the number, so "player" and 1 mean the same.
  static DialogueActorType ActorType(const OrderedJson& value, const std::string& where) {
    if (value == "townsperson" || value == 0) return DialogueActorType::Townsperson;
    if (value == "player" || value == 1) return DialogueActorType::Player;
    throw std::invalid_argument(where + ": unknown actorType " + value.dump());
  }

  // Creates the node with nothing but its id; ReadNode fills in the rest once every id is known.
  void Declare(const OrderedJson& json) {
    if (!json.is_object() || !json.contains("id") || !json["id"].is_string() || json["id"].get<std::string>().empty()) {
      throw std::invalid_argument("node without an \"id\": " + json.dump());
    }
    auto node = std::make_unique<DialogueNode>();
    node->id = json["id"].get<std::string>();
    if (ids_.contains(node->id)) throw std::invalid_argument("node \"" + node->id + "\": defined twice");
    // The node is held by a unique_ptr, so this pointer stays good while nodes_ grows and the node
    // moves into it.
    ids_[node->id] = node.get();
    nodes_.push_back(std::move(node));
  }

  const DialogueNode* Node(const std::string& id, const std::string& where) const {
    const auto found = ids_.find(id);
    if (found == ids_.end()) throw std::invalid_argument(where + ": no node \"" + id + "\"");
    return found->second;
  }

  void ReadNode(const OrderedJson& json, DialogueNode& node) {
    const std::string where = "node \"" + node.id + "\"";
    JsonKeys keys(json, where);
    // Declare has already used the id; it is taken again only so that Done does not count it as
    // unknown.
    keys.Take("id");
    std::string kind;
    keys.Read("kind", kind);
    const auto known = std::find(kKinds.begin(), kKinds.end(), kind);
    if (known == kKinds.end()) throw std::invalid_argument(where + ": unknown kind \"" + kind + "\"");
    // The position in kKinds becomes the enum value, "set" giving 4 for example, so kKinds must
    // keep the order of DialogueNodeKind.
    node.kind = static_cast<DialogueNodeKind>(known - kKinds.begin());
    // Read for every kind, since any node may be the child of a branch, which is where the runner
    // asks them.
    node.conditions = Conditions(keys, where);
    switch (node.kind) {
      case DialogueNodeKind::Speak:
        ReadLine(keys, node, where);
        break;
      case DialogueNodeKind::Choice:
        ReadLine(keys, node, where);
        // The list may be missing or empty; the runner then shows the line without choices and
        // goes on to the node's own next.
        if (const OrderedJson* choices = keys.Take("choices")) {
          const auto& list = List(*choices, where + ": choices");
          for (size_t i = 0; i < list.size(); ++i) node.choices.push_back(ReadChoice(list[i], where + ": choice " + std::to_string(i)));
        }
        break;
      case DialogueNodeKind::Branch:
        if (const OrderedJson* children = keys.Take("children")) {
          for (const auto& child : List(*children, where + ": children")) {
            if (!child.is_string()) throw std::invalid_argument(where + ": children: expected node ids");
            node.children.push_back(Node(child.get<std::string>(), where));
          }
        }
        break;
      case DialogueNodeKind::Action: {
        const OrderedJson* action = keys.Take("action");
        if (!action) throw std::invalid_argument(where + ": no \"action\"");
        try {
          node.action = types_.BuildAction(*action);
        } catch (const std::exception& e) {
          // The builder does not know which node it works for, so its message is thrown again with
          // the node's name in front.
          throw std::invalid_argument(where + ": " + e.what());
        }
        break;
      }
      case DialogueNodeKind::Set:
        keys.Read("variable", node.variable);
        if (node.variable.empty()) throw std::invalid_argument(where + ": no \"variable\"");
        if (const OrderedJson* value = keys.Take("value")) node.value = *value;
        else node.value = true;
        break;
      case DialogueNodeKind::End:
        break;
    }
    // Branch and end nodes never ask for "next", so one written there is left over and refused by
    // Done.
    if (node.kind != DialogueNodeKind::End && node.kind != DialogueNodeKind::Branch) node.next = Next(keys, where);
    keys.Done();
  }

  // A missing or empty "next" gives null, which the runner takes as the end of the conversation.
  const DialogueNode* Next(JsonKeys& keys, const std::string& where) const {
    std::string next;
    keys.Read("next", next);
    return next.empty() ? nullptr : Node(next, where + ": next");
  }

  std::vector<std::unique_ptr<DialogueCondition>> Conditions(JsonKeys& keys, const std::string& where) const {
    std::vector<std::unique_ptr<DialogueCondition>> out;
    const OrderedJson* list = keys.Take("conditions");
    if (!list) return out;
    for (const auto& entry : List(*list, where + ": conditions")) {
      try {
        out.push_back(types_.BuildCondition(entry));
      } catch (const std::exception& e) {
        throw std::invalid_argument(where + ": " + e.what());
      }
    }
    return out;
  }

  void ReadText(JsonKeys& keys, DialogueText& text) const {
    keys.Read("text", text.text);
    keys.Read("key", text.key);
    // The graph's prefix goes in first, so that a "keyPrefix" of the line's own replaces it.
    text.keyPrefix = prefix_;
    keys.Read("keyPrefix", text.keyPrefix);
    keys.Read("externalKey", text.externalKey);
  }

  void ReadLine(JsonKeys& keys, DialogueNode& node, const std::string& where) const {
    ReadText(keys, node.line);
    std::string actor;
    keys.Read("actor", actor);
    // A line may go without an actor, but one it names must be defined.
    if (actor.empty()) return;
    node.actor = graph_.FindActor(actor);
    if (!node.actor) throw std::invalid_argument(where + ": actor \"" + actor + "\" has no definition");
  }

  DialogueChoice ReadChoice(const OrderedJson& json, const std::string& where) const {
    DialogueChoice choice;
    JsonKeys keys(json, where);
    ReadText(keys, choice);
    choice.conditions = Conditions(keys, where);
    choice.next = Next(keys, where);
    keys.Done();
    return choice;
  }

  DialogueGraph& graph_;
  std::string prefix_;
  const DialogueNodeTypes& types_;
  std::vector<std::unique_ptr<DialogueActor>>& actors_;
  std::vector<std::unique_ptr<DialogueNode>>& nodes_;
  std::unordered_map<std::string, DialogueNode*> ids_;
};

}  // namespace

std::shared_ptr<DialogueGraph> DialogueGraph::Read(std::string name, const OrderedJson& document, const DialogueNodeTypes& types) {
  auto graph = std::make_shared<DialogueGraph>();
  graph->name_ = std::move(name);
  // name_ has to be set by now, because the prefix is made from it.
  GraphReader reader(*graph, graph->RestoredKeyPrefix(), types, graph->actors_, graph->nodes_);
  graph->start_ = reader.Read(document);
  return graph;
}

std::shared_ptr<DialogueGraph> DialogueGraph::Parse(std::string name, std::string_view text, const DialogueNodeTypes& types) {
  std::string error;
  const auto document = JsonText::Parse(text, &error);
  if (!document) throw std::invalid_argument("not JSON: " + error);
  return Read(std::move(name), *document, types);
}

// Also used while the graph is being read, when it sees just the actors added so far.
const DialogueActor* DialogueGraph::FindActor(std::string_view assetName) const {
  for (const auto& actor : actors_) {
    if (actor->assetName == assetName) return actor.get();
  }
  return nullptr;
}

const DialogueNode* DialogueGraph::FindNode(std::string_view id) const {
  for (const auto& node : nodes_) {
    if (node->id == id) return node.get();
  }
  return nullptr;
}

std::string DialogueGraph::RestoredKeyPrefix() const {
  constexpr std::string_view kSuffix = "Dialogue";
  std::string_view stem = name_;
  // "RezaDialogue" and "Reza" both give "Reza_"; only one suffix goes, so "DialogueDialogue" gives
  // "Dialogue_".
  if (stem.ends_with(kSuffix)) stem.remove_suffix(kSuffix.size());
  return std::string(stem) + "_";
}

void DialogueGraph::RestoreKeyPrefixes() { SetEveryPrefix(RestoredKeyPrefix()); }

void DialogueGraph::DisableKeys() { SetEveryPrefix(std::string(DialogueText::kNoKey)); }

// Overwrites prefixes that the file set line by line as well, and everyone sharing this graph sees
// the change.
void DialogueGraph::SetEveryPrefix(const std::string& prefix) {
  for (auto& node : nodes_) {
    node->line.keyPrefix = prefix;
    for (auto& choice : node->choices) choice.keyPrefix = prefix;
  }
}

std::vector<std::string> DialogueGraph::LookedUpKeys() const {
  std::vector<std::string> keys;
  const auto add = [&](const DialogueText& text) {
    // Texts that look up no key are left out; a key used by several texts is listed once for each.
    if (std::string key = text.LookedUpKey(); !key.empty()) keys.push_back(std::move(key));
  };
  for (const auto& node : nodes_) {
    if (node->kind != DialogueNodeKind::Speak && node->kind != DialogueNodeKind::Choice) continue;
    add(node->line);
    for (const auto& choice : node->choices) add(choice);
  }
  return keys;
}

}  // namespace engine
