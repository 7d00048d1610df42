// Every input a fuzz target once crashed on is kept under fuzz/regressions/<reader>/ and read
// again here by the same reader: it must be read or refused, never crash or throw.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/inputs/fuzz_input.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRegressions = SATCHEL_FUZZ_REGRESSIONS_DIR;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class FuzzRegressions : public ::testing::TestWithParam<FuzzInput::Reader> {};

TEST_P(FuzzRegressions, EveryKeptFindingIsReadOrRefused) {
  const fs::path folder = kRegressions / GetParam().name;
  if (!fs::is_directory(folder)) GTEST_SKIP() << "no finding kept for this reader";
  FuzzInput::Engine engine;
  for (const auto& entry : fs::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().string());
    EXPECT_NO_THROW(GetParam().read(Bytes(entry.path())));
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzRegressions, ::testing::ValuesIn(FuzzInput::Readers().begin(), FuzzInput::Readers().end()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FuzzRegressionsFolder, EveryFolderNamesAReader) {
  for (const auto& entry : fs::directory_iterator(kRegressions)) {
    if (entry.is_directory()) {
      EXPECT_NE(FuzzInput::Find(entry.path().filename().string()), nullptr) << entry.path();
    }
  }
}

}  // namespace
