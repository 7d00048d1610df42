#pragma once
// FileUtils: small file operations: read and write whole files, test, create and delete files
// and folders, list a folder's files and sizes. Failures answer empty or false and are logged.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace FileUtils {
/// The whole file as text, "" when it does not exist.
[[nodiscard]] std::string ReadFile(const std::string& filePath);
[[nodiscard]] bool FileExists(const std::string& filePath);
[[nodiscard]] bool DirectoryExists(const std::string& path);
/// Creates the folder and its missing parents.
void CreateDirectory(const std::string& path);
/// Writes the text whole, the parent folder created when missing.
void CreateFile(const std::string& filePath, const std::string& fileData);
/// The same with bytes; no bytes writes an empty file.
void CreateFile(const std::string& filePath, std::span<const std::uint8_t> fileData);
/// Deletes the file when it exists.
void DeleteFile(const std::string& filePath);
/// The file's bytes, none when it does not exist.
[[nodiscard]] std::vector<std::uint8_t> ReadFileBytes(const std::string& filePath);
/// Every file under the folder, its sub-folders included.
[[nodiscard]] std::vector<std::string> GetAllFiles(const std::string& rootDir);
[[nodiscard]] std::int64_t GetFileSize(const std::string& filePath);
}  // namespace FileUtils
