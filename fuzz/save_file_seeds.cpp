// Writes the seeds of the save-file targets with the game's own writers, so that they follow the
// files' formats: save_file_seeds FOLDER.
#include <cstdio>

#include "fuzz/inputs/fuzz_input.h"
#include "fuzz/inputs/run_save_reader.h"
#include "fuzz/inputs/save_file_readers.h"
#include "fuzz/inputs/town_save_reader.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: save_file_seeds FOLDER\n");
    return 2;
  }
  {
    FuzzInput::Engine engine;
    FuzzInput::SaveFileReaders::WriteSeeds(argv[1]);
  }
  {
    FuzzInput::Engine engine;  // the game's scene stands on its own engine
    FuzzInput::RunSaveReader::WriteSeed(argv[1]);
  }
  FuzzInput::Engine engine;  // and so does the town's
  FuzzInput::TownSaveReader::WriteSeed(argv[1]);
  return 0;
}
