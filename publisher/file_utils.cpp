// FileUtils: over the standard file system and the engine's whole-file writes.
#include "publisher/file_utils.h"

#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace fs = std::filesystem;

namespace FileUtils {
namespace {
// Uses the error-code overload, so a failure is logged and not thrown, and the caller still tries
// its write. A bare name such as "a.txt" has no parent: nothing is created and the error stays
// clear.
void MakeParent(const fs::path& file) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) engine::Debug::LogError("Cannot make the folder of " + file.string() + ": " + error.message());
}
}  // namespace

std::string ReadFile(const std::string& filePath) { return engine::File::ReadAllText(filePath).value_or(""); }

// False for a folder as well as for a missing path; an error while asking also counts as false.
bool FileExists(const std::string& filePath) {
  std::error_code error;
  return fs::is_regular_file(filePath, error);
}

bool DirectoryExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

void CreateDirectory(const std::string& path) {
  std::error_code error;
  // An existing folder is no error here, so calling this again for the same path logs nothing.
  fs::create_directories(path, error);
  if (error) engine::Debug::LogError("Cannot make the folder " + path + ": " + error.message());
}

void CreateFile(const std::string& filePath, const std::string& fileData) {
  MakeParent(filePath);
  if (!engine::File::WriteAllText(filePath, fileData)) engine::Debug::LogError("Cannot write " + filePath);
}

void CreateFile(const std::string& filePath, std::span<const std::uint8_t> fileData) {
  MakeParent(filePath);
  if (!engine::File::WriteAllBytes(filePath, fileData)) engine::Debug::LogError("Cannot write " + filePath);
}

void DeleteFile(const std::string& filePath) {
  // The test lets only regular files through to the delete; a folder's path is passed over
  // silently.
  if (FileExists(filePath)) engine::File::Delete(filePath);
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& filePath) {
  return engine::File::ReadAllBytes(filePath).value_or(std::vector<std::uint8_t>{});
}

std::vector<std::string> GetAllFiles(const std::string& rootDir) {
  std::vector<std::string> files;
  std::error_code error;
  // A root that cannot be opened gives an empty list. The walk steps with increment(error) because
  // ++ would throw; a failed step ends it with the files found so far.
  for (fs::recursive_directory_iterator it(rootDir, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) files.push_back(it->path().string());
  }
  return files;
}

std::int64_t GetFileSize(const std::string& filePath) {
  std::error_code error;
  const auto size = fs::file_size(filePath, error);
  // On failure file_size returns the largest unsigned value, so the error decides: 0 then, the
  // same answer as for an empty file.
  return error ? 0 : static_cast<std::int64_t>(size);
}

}  // namespace FileUtils
