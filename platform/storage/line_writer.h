#pragma once
// A text file written one line at a time (logs, journals): every line reaches the file as it is
// written, so the file can be read, copied or sent while the writer keeps it open.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class LineWriter {
 public:
  enum class Mode { Truncate, Append };

  LineWriter() = default;
  /// Opens at once; check isOpen().
  explicit LineWriter(const std::filesystem::path& path, Mode mode = Mode::Truncate) { Open(path, mode); }

  /// Opens (making missing parent folders), closing any file open before.
  bool Open(const std::filesystem::path& path, Mode mode = Mode::Truncate);
  /// Writes the text and a line break, then flushes.
  bool WriteLine(std::string_view line);
  void Close() { file_.reset(); }
  [[nodiscard]] bool isOpen() const { return file_ != nullptr; }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  std::filesystem::path path_;
};

}  // namespace engine
