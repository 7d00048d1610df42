/*
 * Returns the two folder paths, which are compiled in as macros.
 */
#include "platform/core/source_tree.h"

namespace engine::source_tree {

std::filesystem::path Content() { return SATCHEL_CONTENT_DIR; }
std::filesystem::path Generated() { return SATCHEL_GENERATED_DIR; }

}  // namespace engine::source_tree
