#pragma once
// Random identifiers in the usual 36-character form, 8-4-4-4-12 lower-case hexadecimal digits
// joined by hyphens (a version 4 GUID). They come from the system's randomness, never from the
// game's shared generator, so making one does not change a run's draws.
#include <string>

namespace engine::Guid {

[[nodiscard]] std::string NewGuid();

}  // namespace engine::Guid
