#pragma once
// Folders of authored JSON definitions, one document per file.
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/json/json.h"

namespace engine {

/// Hands one parsed file to `read`; a file that cannot be read or parsed, or that `read` refuses
/// by throwing, is logged as "<kind> <file> skipped: <why>" and false is returned.
bool ReadJsonFile(const std::filesystem::path& file, std::string_view kind,
                  const std::function<void(const OrderedJson& document)>& read);

/// Hands every "*.json" file of `folder`, in name order, parsed to `read`. A file that cannot be
/// read or parsed, or that `read` refuses by throwing, is logged as "<kind> <file> skipped: <why>"
/// and the others go on; a missing folder is logged as "<kind>s: cannot list <folder>".
void ReadJsonFolder(const std::filesystem::path& folder, std::string_view kind,
                    const std::function<void(const OrderedJson& document)>& read);

}  // namespace engine
