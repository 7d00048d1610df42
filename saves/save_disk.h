#pragma once
// SaveDisk: the file steps through which the guarded save flush and the restore from a backup
// reach the disk: existence, deletion, copy, a write of the file itself, an atomic replace, a
// whole read, and the pause between two attempts. The real disk serves unless a test puts a
// disk of its own in its place, to fail or stop a flush at any one step.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

class SaveDisk {
 public:
  /// What every failing step raises.
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  virtual ~SaveDisk() = default;

  [[nodiscard]] virtual bool Exists(const std::filesystem::path& path);
  /// A missing file is not an error.
  virtual void Delete(const std::filesystem::path& path);
  /// Replaces `to`.
  virtual void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
  /// The file itself, whole, flushed to the disk and closed.
  virtual void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
  /// Renames `from` over `to` in one step: a reader sees the old `to` or the new one.
  virtual void Replace(const std::filesystem::path& from, const std::filesystem::path& to);
  [[nodiscard]] virtual std::vector<std::uint8_t> Read(const std::filesystem::path& path);
  /// Blocks the calling thread.
  virtual void Pause(std::chrono::milliseconds time);

  /// The disk the saves use now.
  [[nodiscard]] static SaveDisk& Current();
  /// Puts `disk` in the real disk's place; none brings the real one back.
  static void Use(SaveDisk* disk) noexcept;
};
