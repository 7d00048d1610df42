// One fuzz target per reader of outside input: the build names the reader (SATCHEL_FUZZ_READER)
// and every input is one file of its kind.
#include <cstdint>
#include <string_view>

#include "fuzz/inputs/fuzz_input.h"

namespace {
const FuzzInput::Reader& reader = *FuzzInput::Find(SATCHEL_FUZZ_READER);
}

// The engine, and whatever the reader builds on its first file (the game's scene for the run
// save), are made before the inputs are timed.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static FuzzInput::Engine engine;
  reader.read("");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reader.read(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
