// One fuzz target per reader of outside input: the build names the reader (SATCHEL_FUZZ_READER)
// and every input is one file of its kind.
#include <cstdint>
#include <string_view>

#include "fuzz/inputs/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzInput::Engine engine;
  static const FuzzInput::Reader& reader = *FuzzInput::Find(SATCHEL_FUZZ_READER);
  reader.read(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
