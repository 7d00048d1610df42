#pragma once
// The readers of outside input that the fuzz targets feed, by target name: each takes any bytes
// as one file of its kind and must read it or refuse it with a log line, never crash, hang, leak
// or let an error escape. The fuzz targets and the replay of kept findings (tests/fuzz/) call the
// same readers, so a finding stays fixed.
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/testing/headless_engine.h"

namespace FuzzInput {

struct Reader {
  std::string_view name;
  void (*read)(std::string_view bytes);
};

/// Every reader with a fuzz target.
[[nodiscard]] std::span<const Reader> Readers();
[[nodiscard]] const Reader* Find(std::string_view name);

/// The engine the readers run in: its content folder mirrors the shipped one (every file linked),
/// with folders of its own where a reader's file is written, so that names a file gives resolve
/// among the shipped content and the shipped files are never touched.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The mirrored content folder.
  [[nodiscard]] static const std::filesystem::path& Content();
  /// Counts the engines made, so that readers know when to make their managers anew.
  [[nodiscard]] static int Generation();
  /// The running engine, for readers that play frames.
  [[nodiscard]] static engine::HeadlessEngine& Running();

 private:
  std::filesystem::path content_;
  engine::HeadlessEngine engine_;
};

/// Writes the bytes as a file (its folders made).
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
/// A save file's path as the store takes it: relative paths lie in the persistent data folder.
[[nodiscard]] std::filesystem::path InDataFolder(const std::filesystem::path& file);
/// Writes the bytes as a save file's document, sealed as the game seals its saves.
void WriteSealed(const std::filesystem::path& file, std::string_view bytes);
/// The document of a save file the game wrote, opened; throws when there is none.
[[nodiscard]] std::string ReadOpened(const std::filesystem::path& file);

}  // namespace FuzzInput
