// Damaged files are reported, never half-read, and a good copy beside them is untouched.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/application.h"
#include "platform/core/source_tree.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Damages a good save file and checks that loading it throws SaveFileInvalid while the backup
// beside it still loads. Each test first writes a file of two keys and copies it through the
// store; damage is then written straight to the path, past the store. The encryption arrives as
// the test parameter: truncation and saving into a damaged file are tried on encrypted and plain
// files, bit flips and a changed key on encrypted ones alone.
class SaveIntegrity : public ::testing::TestWithParam<SaveEncryption> {
 protected:
  HeadlessEngine engine{engine::source_tree::Content()};
  fs::path path = Application::persistentDataPath() / "knwMeta_0.sav";
  SaveSettings settings{path, SaveLocation::File, GetParam()};
  // The cast makes a temporary copy for += to extend, so path itself keeps its name.
  SaveSettings backup{fs::path(path) += ".backup", SaveLocation::File, GetParam()};

  std::vector<std::uint8_t> WriteGoodFile() {
    SaveStore::Save("gold", 120, settings);
    SaveStore::Save("unlocked", std::vector<std::string>{"Dadod", "Vaduzur"}, settings);
    SaveStore::CopyFile(settings, backup);
    return *File::ReadAllBytes(path);
  }

  // The damage is done in place, as a failing disk or an editing player would.
  void Damage(const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  void ExpectInvalidAndBackupIntact(const std::vector<std::uint8_t>& damaged, const std::string& what) {
    Damage(damaged);
    EXPECT_THROW((void)SaveStore::Load<int>("gold", settings), SaveFileInvalid) << what;
    // A default answers for a missing key or file, not for a damaged one, so this overload has to
    // throw too.
    EXPECT_THROW((void)SaveStore::Load("gold", 0, settings), SaveFileInvalid) << what;
    EXPECT_EQ(SaveStore::Load<int>("gold", backup), 120) << what;
  }
};

TEST_P(SaveIntegrity, AFileCutAtAnyByteIsInvalid) {
  std::vector<std::uint8_t> good = WriteGoodFile();
  // Length 0 is included, so an empty file counts as damaged and not as missing.
  for (size_t length = 0; length < good.size(); ++length)
    ExpectInvalidAndBackupIntact({good.begin(), good.begin() + std::ptrdiff_t(length)}, "cut at " + std::to_string(length));
}

TEST_P(SaveIntegrity, SavingIntoADamagedFileRaisesAndLeavesIt) {
  std::vector<std::uint8_t> good = WriteGoodFile();
  std::vector<std::uint8_t> damaged(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
  Damage(damaged);
  // Saving one key must keep the others, which cannot be read here, so the save is refused instead
  // of writing a file with gold alone.
  EXPECT_THROW(SaveStore::Save("gold", 7, settings), SaveFileInvalid);
  EXPECT_EQ(File::ReadAllBytes(path), damaged);
}

INSTANTIATE_TEST_SUITE_P(BothEncryptions, SaveIntegrity, ::testing::Values(SaveEncryption::Default, SaveEncryption::None),
                         [](const auto& info) { return info.param == SaveEncryption::Default ? "Encrypted" : "Plain"; });

using EncryptedIntegrity = SaveIntegrity;

// Only the encrypted form can tell a changed digit from a real one.
TEST_P(EncryptedIntegrity, OneFlippedBitAnywhereIsInvalid) {
  std::vector<std::uint8_t> good = WriteGoodFile();
  for (size_t at = 0; at < good.size(); ++at) {
    std::vector<std::uint8_t> damaged = good;
    // The flipped bit moves with the position: at byte 10 it is bit 2, mask 4.
    damaged[at] ^= std::uint8_t(1u << (at % 8));
    ExpectInvalidAndBackupIntact(damaged, "bit flipped at " + std::to_string(at));
  }
}

TEST_P(EncryptedIntegrity, AnotherKeyCannotOpenTheFile) {
  WriteGoodFile();
  SaveStore::SetDefaultEncryptionKey("another key");
  EXPECT_THROW((void)SaveStore::Load<int>("gold", settings), SaveFileInvalid);
}

// The alias gives the fixture a second suite name with its own parameters, so these tests do not
// run on plain files.
INSTANTIATE_TEST_SUITE_P(Sealed, EncryptedIntegrity, ::testing::Values(SaveEncryption::Default));

}  // namespace
