// One fuzz target per reader of outside input: the build names the reader (SATCHEL_FUZZ_READER)
// and every input is one file of its kind.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "fuzz/inputs/fuzz_input.h"

namespace {
const FuzzInput::Reader& reader = *FuzzInput::Find(SATCHEL_FUZZ_READER);
}

// The engine, and whatever the reader builds on its first file (the game's scene for the run
// save), are made before the inputs are timed. The engine is never ended: at exit its objects
// would outlive the lists that other files' statics keep of them; only its content folder goes.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const FuzzInput::Engine* engine = new FuzzInput::Engine;
  static const struct RemoveContent {
    std::filesystem::path folder;
    ~RemoveContent() { std::filesystem::remove_all(folder); }
  } content{FuzzInput::Engine::Content()};
  (void)engine;
  reader.read("");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reader.read(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
