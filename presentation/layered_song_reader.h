#pragma once
// The layered song templates: content/sounds/layered/*.json, one song a file, keyed by the
// song's and its layers' fields. Clips are named by their sound files; a file naming a clip
// that is missing, or a key the reader does not know, is skipped with the file and the key.
#include <vector>

#include "platform/core/game_object.h"

namespace presentation {

/// The templates, each carrying a LayeredSong; read once per engine.
[[nodiscard]] std::vector<engine::Ref<engine::GameObject>> LayeredSongTemplates();

}  // namespace presentation
