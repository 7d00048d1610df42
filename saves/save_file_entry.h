#pragma once
// SaveFileEntry: one file of the console save layer, a path inside a slot with its bytes; and
// EFileResult, how a platform file service answers a write or a read.
#include <cstdint>
#include <string>
#include <vector>

enum class EFileResult : int { Ok = 0, NoSpace = 1, Broken = 2, Other = 3 };

struct SaveFileEntry {
  SaveFileEntry() = default;
  SaveFileEntry(std::string slot, std::string path, std::vector<std::uint8_t> value = {})
      : Slot(std::move(slot)), Path(std::move(path)), Value(std::move(value)) {}

  std::string Slot;
  std::string Path;
  std::vector<std::uint8_t> Value;
};
