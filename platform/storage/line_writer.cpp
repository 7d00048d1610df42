/*
 * Appends lines to a C stream owned by the writer, flushing after each one.
 */
#include "platform/storage/line_writer.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/log.h"

namespace engine {

bool LineWriter::Open(const std::filesystem::path& path, Mode mode) {
  Close();
  path_ = path;
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // A failed open leaves the writer closed but with the new path, and WriteLine then returns
  // false.
  file_.reset(std::fopen(path.c_str(), mode == Mode::Append ? "a" : "w"));
  if (!file_) Debug::LogWarning("Cannot open " + path.string() + " for writing: " + std::strerror(errno));
  return isOpen();
}

bool LineWriter::WriteLine(std::string_view line) {
  if (!file_) return false;
  // Each step runs only when the one before succeeded.
  bool ok = std::fwrite(line.data(), 1, line.size(), file_.get()) == line.size() &&
            std::fputc('\n', file_.get()) != EOF && std::fflush(file_.get()) == 0;
  return ok;
}

}  // namespace engine
