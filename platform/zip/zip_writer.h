#pragma once
// Writing a zip archive (libzip): entries from bytes, from files and empty folders, in the order
// added, names with "/" between folders.
//
//   ZipWriter archive(reportPath);                   // throws ZipError: nothing is written
//   archive.AddFile("Player.log", logPath);          // read whole now, while the log goes on
//   archive.AddBytes("Scene.txt", listing);
//   archive.AddFolder("Scene/");
//   archive.Close();                                 // completes the file; throws ZipError
//
// Folder entries are stored without compression, every other entry with the default
// (deflate). An archive destroyed without Close is left empty.
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

typedef struct zip zip_t;

namespace engine {

class ZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ZipWriter {
 public:
  /// Creates the archive file, or empties the one there. Throws ZipError when the file cannot
  /// be created (a missing folder, no right to write), before anything is written.
  explicit ZipWriter(const std::filesystem::path& path);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  /// An entry holding these bytes. "\" in names becomes "/". Throws ZipError (a name taken).
  void AddBytes(std::string_view name, std::span<const std::byte> bytes);
  void AddBytes(std::string_view name, std::string_view bytes);
  /// An entry holding the file as it is now, read whole while other writers may keep it open
  /// and go on writing (the engine log). Throws ZipError when it cannot be read.
  void AddFile(std::string_view name, const std::filesystem::path& file);
  /// An empty folder entry; a name without a final "/" gets one.
  void AddFolder(std::string_view name);
  /// Writes the archive out. Throws ZipError when that fails; the writer is done either way.
  void Close();

 private:
  std::filesystem::path path_;
  zip_t* archive_ = nullptr;
};

}  // namespace engine
