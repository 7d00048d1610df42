// DialogueGraphLibrary: reading a folder of dialogue graphs.
#include "platform/dialogue/dialogue_graph_library.h"

#include <algorithm>
#include <system_error>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/json/json_folder.h"

namespace engine {

// Loads conversations from a folder into a map by file name and hands them out as shared pointers,
// so all callers of Get work on the same graph. A file that fails is recorded in refusals_ and the
// loop goes on. Game builds the shared library on its first call.
void DialogueGraphLibrary::LoadFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (error) {
    Debug::LogError("Conversations: cannot list " + folder.string() + ": " + error.message());
    return;
  }
  // Directory listings come in no fixed order; sorting keeps loading and refusals the same on
  // every run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string name = file.stem().string();
    std::string why;
    const bool read = ReadJsonFile(file, "Conversation", [&](const OrderedJson& document) {
      try {
        graphs_[name] = DialogueGraph::Read(name, document, types_);
      } catch (const std::exception& e) {
        why = e.what();
        // Thrown on so that ReadJsonFile reports the failure too; why stays empty if the file
        // failed before reaching the graph reader.
        throw;
      }
    });
    if (!read) refusals_.push_back({file, why.empty() ? "unreadable" : why});
  }
}

std::shared_ptr<DialogueGraph> DialogueGraphLibrary::Get(std::string_view name) const {
  const auto found = graphs_.find(name);
  if (found != graphs_.end()) return found->second;
  Debug::LogError("No conversation named " + std::string(name));
  return nullptr;
}

DialogueGraphLibrary& DialogueGraphLibrary::Game() {
  static DialogueGraphLibrary* library = [] {
    // Never deleted, so the graphs outlast static destruction at exit.
    auto* made = new DialogueGraphLibrary(DialogueNodeTypes::Game());
    made->LoadFolder(Application::contentPath() / "conversations");
    return made;
  }();
  return *library;
}

}  // namespace engine
