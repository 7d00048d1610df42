#pragma once
// ModItemReferences: item references in mod files. A plain name is "KNW###" + the name, a
// name given with its pack is the pack's internal name + "###" + the name; a reference that no
// loaded item answers yet becomes a placeholder object, resolved once every pack is loaded. The
// game's own items answer at once under the pack name the item exporter gives them.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/json/json.h"

namespace engine {
class GameObject;
}
class ModItemLoader;

class ModItemReferences {
 public:
  ModItemReferences() = delete;

  /// The reference an entry names: a text, or an object of one pack to one name; nothing for
  /// an empty object, "" for any other value. Raises a SyntaxException for an object of two or
  /// more entries or one whose value is no text.
  [[nodiscard]] static std::optional<std::string> Reference(const engine::OrderedJson& entry);

  /// Reads each entry of `references` as a reference (in file order, written as they stand into
  /// `written`) and gives its item object: the item `gameItemLookup` names, the catalogue item
  /// a reference with the game's own pack name names, or a new placeholder
  /// after the warning (logged for `modpack`, `component`).
  [[nodiscard]] static std::vector<engine::Ref<engine::GameObject>> Read(ModItemLoader& loader,
                                                                          const engine::OrderedJson* references,
                                                                          engine::GameObject& item,
                                                                          const std::string& modpack,
                                                                          const std::string& component,
                                                                          std::vector<std::string>& written);
};
