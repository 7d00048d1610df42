/*
 * Wraps the engine's file calls so that a failure becomes a SaveDisk::Error naming the action and
 * the path. Callers reach the disk through Current, which Use can redirect.
 */
#include "saves/save_disk.h"

#include <thread>

#include "platform/storage/files.h"

namespace {
// Not owned: a disk passed to Use must outlive its use here.
SaveDisk* used = nullptr;

void Require(bool done, const char* what, const std::filesystem::path& path) {
  if (!done) throw SaveDisk::Error(std::string("Cannot ") + what + " " + path.string());
}
}  // namespace

bool SaveDisk::Exists(const std::filesystem::path& path) { return engine::File::Exists(path); }

void SaveDisk::Delete(const std::filesystem::path& path) { Require(engine::File::Delete(path), "delete", path); }

// On failure the message names the source only, as in Replace.
void SaveDisk::Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
  Require(engine::File::Copy(from, to), "copy", from);
}

void SaveDisk::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  Require(engine::File::WriteInPlace(path, bytes), "write", path);
}

void SaveDisk::Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  Require(engine::File::Move(from, to), "move", from);
}

std::vector<std::uint8_t> SaveDisk::Read(const std::filesystem::path& path) {
  std::optional<std::vector<std::uint8_t>> bytes = engine::File::ReadAllBytes(path);
  // This check must come before the dereference below; an empty file still counts as read.
  Require(bytes.has_value(), "read", path);
  return std::move(*bytes);
}

void SaveDisk::Pause(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

SaveDisk& SaveDisk::Current() {
  static SaveDisk real;
  return used ? *used : real;
}

// Passing null brings back the real disk.
void SaveDisk::Use(SaveDisk* disk) noexcept { used = disk; }
