#pragma once
// DialogueGraphLibrary: the game's conversations, every graph of a folder (content/
// conversations/ for the shared library), read once and kept for the life of the process, so
// that what an action node writes while it runs outlives the conversation. A file that does not
// read is refused whole with a log line naming the file and the node; the others load.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogue/dialogue_graph.h"
#include "platform/dialogue/dialogue_node_types.h"

namespace engine {

class DialogueGraphLibrary {
 public:
  struct Refusal {
    std::filesystem::path file;
    std::string reason;
  };

  explicit DialogueGraphLibrary(const DialogueNodeTypes& types) : types_(types) {}

  /// Reads every "*.json" file of the folder, in name order, each graph named after its file.
  void LoadFolder(const std::filesystem::path& folder);

  /// The graph of that name; null (and a log line) when there is none.
  [[nodiscard]] std::shared_ptr<DialogueGraph> Get(std::string_view name) const;
  [[nodiscard]] bool Has(std::string_view name) const { return graphs_.contains(name); }
  [[nodiscard]] const std::map<std::string, std::shared_ptr<DialogueGraph>, std::less<>>& graphs() const { return graphs_; }
  [[nodiscard]] const std::vector<Refusal>& refusals() const { return refusals_; }

  /// The game's library: content/conversations/ read on first use with the game's types
  /// (DialogueNodeTypes::Game), which must be registered by then.
  static DialogueGraphLibrary& Game();

 private:
  const DialogueNodeTypes& types_;
  std::map<std::string, std::shared_ptr<DialogueGraph>, std::less<>> graphs_;
  std::vector<Refusal> refusals_;
};

}  // namespace engine
