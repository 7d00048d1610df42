#pragma once
// A disk for the flush tests that counts every step and fails, corrupts or stops the flush at a
// chosen one. Pauses between write attempts cost no time.
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "saves/save_disk.h"

namespace saves_test {

class FaultyDisk : public SaveDisk {
 public:
  /// Called before every step with its number (from 0) and name; it may raise to fail the step.
  std::function<void(int step, const std::string& name)> beforeStep;
  /// Changes what a write puts on disk (a temporary file that will not read back).
  std::function<void(std::vector<std::uint8_t>&)> corruptWrites;
  int steps = 0;
  int pauses = 0;

  /// Fails step `failing` only, or every step from it on.
  static FaultyDisk FailingAt(int failing, bool fromThenOn = false) {
    FaultyDisk disk;
    disk.beforeStep = [failing, fromThenOn](int step, const std::string& name) {
      if (step == failing || (fromThenOn && step > failing)) throw Error("injected failure of " + name);
    };
    return disk;
  }

  bool Exists(const std::filesystem::path& path) override {
    Step("exists " + path.filename().string());
    return SaveDisk::Exists(path);
  }
  void Delete(const std::filesystem::path& path) override {
    Step("delete " + path.filename().string());
    SaveDisk::Delete(path);
  }
  void Copy(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Step("copy " + from.filename().string() + " to " + to.filename().string());
    SaveDisk::Copy(from, to);
  }
  void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override {
    Step("write " + path.filename().string());
    std::vector<std::uint8_t> written(bytes.begin(), bytes.end());
    if (corruptWrites) corruptWrites(written);
    SaveDisk::Write(path, written);
  }
  void Replace(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Step("replace " + to.filename().string() + " by " + from.filename().string());
    SaveDisk::Replace(from, to);
  }
  std::vector<std::uint8_t> Read(const std::filesystem::path& path) override {
    Step("read " + path.filename().string());
    return SaveDisk::Read(path);
  }
  void Pause(std::chrono::milliseconds) override { ++pauses; }

 private:
  void Step(const std::string& name) {
    const int step = steps++;
    if (beforeStep) beforeStep(step, name);
  }
};

/// Puts a disk in the real one's place for a scope.
class UsingDisk {
 public:
  explicit UsingDisk(SaveDisk& disk) { SaveDisk::Use(&disk); }
  ~UsingDisk() { SaveDisk::Use(nullptr); }
  UsingDisk(const UsingDisk&) = delete;
  UsingDisk& operator=(const UsingDisk&) = delete;
};

}  // namespace saves_test
