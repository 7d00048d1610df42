/*
 * Maps each target name to the function fed with its bytes, and provides the engine, content
 * folder and file helpers those functions work with. An Engine publishes its members through
 * file-level pointers that the static accessors hand out, so a reader needs no argument but the
 * bytes and gets a logic_error when no Engine is alive. Inputs reach the readers as plain files in
 * the mirror or, through WriteSealed, as sealed saves.
 */
#include "fuzz/inputs/fuzz_input.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/inputs/content_file_readers.h"
#include "fuzz/inputs/run_save_reader.h"
#include "fuzz/inputs/save_file_readers.h"
#include "fuzz/inputs/town_save_reader.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"

namespace FuzzInput {
namespace {

// Constant initialisation matters here: fuzz_target.cpp calls Find while its own statics are being
// initialised, and this table is ready before any of that runs.
constexpr Reader kReaders[] = {
    {"item", ContentFileReaders::Item},
    {"enemy", ContentFileReaders::Enemy},
    {"level", ContentFileReaders::Level},
    {"run_type", ContentFileReaders::RunType},
    {"mission", ContentFileReaders::Mission},
    {"card_template", ContentFileReaders::CardTemplate},
    {"room", ContentFileReaders::Room},
    {"part_template", ContentFileReaders::PartTemplate},
    {"town_template", ContentFileReaders::TownTemplate},
    {"pixel_art", ContentFileReaders::PixelArt},
    {"options", SaveFileReaders::Options},
    {"meta_progress", SaveFileReaders::MetaProgress},
    {"cloud_document", SaveFileReaders::CloudDocument},
    {"run_save", RunSaveReader::RunSave},
    {"town_save", TownSaveReader::TownSave},
};

// These refer to members of the live Engine and are null without one. Engines must follow one
// another, as the scoped ones in save_file_seeds.cpp do, because ending one clears both pointers.
const std::filesystem::path* mirrored = nullptr;
engine::HeadlessEngine* running = nullptr;
// Never reset: the first engine is 1 and the next 2, so a static that remembers 1 sees the
// mismatch and rebuilds.
int generation = 0;

// A fresh folder beside the system's temporary files whose every folder mirrors the shipped
// content's, file by file.
std::filesystem::path MirrorContent() {
  std::string pattern = (std::filesystem::temp_directory_path() / "satchel-fuzz-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so from here pattern holds the real folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the fuzzed content");
  const std::filesystem::path root = pattern;
  const std::filesystem::path shipped = engine::source_tree::Content();
  // The iterator yields a folder before its entries, so each mirrored folder exists by the time
  // links are put in it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
    const std::filesystem::path mirror = root / std::filesystem::relative(entry.path(), shipped);
    if (entry.is_directory()) {
      std::filesystem::create_directory(mirror);
    } else {
      std::filesystem::create_symlink(entry.path(), mirror);
    }
  }
  return root;
}

}  // namespace

std::span<const Reader> Readers() { return kReaders; }

// Names must match exactly; an unknown one gives nullptr.
const Reader* Find(std::string_view name) {
  const auto found = std::find_if(std::begin(kReaders), std::end(kReaders), [&](const Reader& reader) { return reader.name == name; });
  return found == std::end(kReaders) ? nullptr : found;
}

// content_ is declared before engine_, so the mirror is complete when the engine starts on it.
Engine::Engine() : content_(MirrorContent()), engine_(content_) {
  engine::Debug::SetConsoleEnabled(false);  // every refused input logs; the fuzzer's own output is what counts
  mirrored = &content_;
  running = &engine_;
  ++generation;
}

Engine::~Engine() {
  mirrored = nullptr;
  running = nullptr;
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the process. Links are removed themselves, not the shipped files they point to.
  std::error_code ignored;
  std::filesystem::remove_all(content_, ignored);
}

const std::filesystem::path& Engine::Content() {
  if (!mirrored) throw std::logic_error("the fuzzed readers run in a FuzzInput::Engine");
  return *mirrored;
}

int Engine::Generation() { return generation; }

engine::HeadlessEngine& Engine::Running() {
  if (!running) throw std::logic_error("the fuzzed readers run in a FuzzInput::Engine");
  return *running;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::remove(file);  // never through a link into the shipped content
  // The temporary stream closes at the end of this statement, so a reader called next finds the
  // whole file.
  std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

std::filesystem::path InDataFolder(const std::filesystem::path& file) {
  return file.is_relative() ? engine::Application::persistentDataPath() / file : file;
}

void WriteSealed(const std::filesystem::path& file, std::string_view bytes) {
  const auto plain = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  const std::vector<std::uint8_t> sealed = engine::SaveStore::EncryptBytes(plain);
  WriteFile(file, std::string_view(reinterpret_cast<const char*>(sealed.data()), sealed.size()));
}

std::string ReadOpened(const std::filesystem::path& file) {
  const std::optional<std::vector<std::uint8_t>> sealed = engine::File::ReadAllBytes(file);
  if (!sealed) throw std::runtime_error("the game wrote no " + file.string());
  const std::vector<std::uint8_t> plain = engine::SaveStore::DecryptBytes(*sealed);
  return {plain.begin(), plain.end()};
}

}  // namespace FuzzInput
