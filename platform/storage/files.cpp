/*
 * Reads, replaces, deletes and lists files through POSIX calls and std::filesystem, working with
 * error codes rather than exceptions. Text and byte writes both end in WriteAllBytes, which has
 * WriteInPlace fill and flush a uniquely named temporary file, renames it over the target and then
 * syncs the folder. The process number in that temporary name is what lets the clean-up functions
 * tell leftovers of ended processes from writes still going on. Both directory listings run
 * through List, which filters by link target, kind and MatchesWildcard. The one piece of state
 * kept between calls is the atomic call counter in WriteAllBytes.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
void Warn(std::string_view what, const fs::path& path, std::string_view why) {
  Debug::LogWarning(std::string(what) + " " + path.string() + ": " + std::string(why));
}

template <class Container>
std::optional<Container> ReadWhole(const fs::path& path) {
  std::error_code ec;
  // A missing file, or a path that names a folder, ends here without a warning; the warnings below
  // are for files that are there but fail.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Warn("Cannot open", path, std::strerror(errno));
    return std::nullopt;
  }
  in.seekg(0, std::ios::end);
  auto size = in.tellg();
  in.seekg(0, std::ios::beg);
  // Parentheses matter: they pick the (count, fill value) constructor, while braces could make a
  // list of elements. An empty file skips the read and gives an empty container, which callers can
  // tell from nothing.
  Container data(size > 0 ? size_t(size) : 0, {});
  if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size)) {
    Warn("Cannot read", path, std::strerror(errno));
    return std::nullopt;
  }
  return data;
}

// Loops because write may accept only part of the data: with 10 bytes asked and 4 written, the
// next round starts 4 bytes further with 6 left. On failure errno is left as write set it, and
// WriteInPlace reads it.
bool WriteFully(int fd, const std::uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      // A signal arrived before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= size_t(written);
  }
  return true;
}

constexpr std::string_view kTemporarySuffix = ".tmp";

// The process that wrote a temporary file, from the rest of its name after the target's:
// "<process id>-<call number>.tmp"; nothing when the name is not one WriteAllBytes makes.
std::optional<pid_t> TemporaryWriter(std::string_view rest) {
  rest.remove_suffix(kTemporarySuffix.size());
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  // Checked by hand because from_chars stops at the first character that is no digit, and would
  // take "12a" as 12.
  auto isNumber = [](std::string_view digits) {
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // For "1234-7.tmp" the suffix is already gone, so this is "1234" and the part after the dash is
  // "7"; both must be plain digits.
  const std::string_view process = rest.substr(0, dash);
  if (!isNumber(process) || !isNumber(rest.substr(dash + 1))) return std::nullopt;
  pid_t id = 0;
  // Digits alone can still be too large for pid_t; such a name counts as not ours.
  if (std::from_chars(process.data(), process.data() + process.size(), id).ec != std::errc{}) return std::nullopt;
  return id;
}

// The writer of a file named as a temporary file of any target: the writer's number follows the
// target's own name, which may hold dots of its own.
std::optional<pid_t> TemporaryWriterOf(std::string_view name) {
  if (!name.ends_with(kTemporarySuffix)) return std::nullopt;
  // Searches in front of the suffix, so the dot of ".tmp" is not the one found. In
  // "save.v2.json.1234-7.tmp" it finds the dot before "1234", and "1234-7.tmp" is passed on.
  const size_t dot = name.substr(0, name.size() - kTemporarySuffix.size()).rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return TemporaryWriter(name.substr(dot + 1));
}

// A process that exists but is not ours to signal still runs.
bool ProcessRuns(pid_t id) { return ::kill(id, 0) == 0 || errno == EPERM; }

// The rename is durable only once the folder's entry is on disk too.
void SyncFolder(const fs::path& folder) {
  // An empty folder comes from a bare file name and means the current folder. Syncing is best
  // effort: a failure here is not reported, as the rename has already happened.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A link is followed only when it stays inside the listed folder.
bool StaysInside(const fs::directory_entry& entry, const fs::path& root) {
  std::error_code ec;
  if (!entry.is_symlink(ec)) return true;
  // Resolves the link so that it can be compared by name with the canonical root. With root
  // "/data/a", a target "/data/a/sub/x" becomes "sub/x" and stays, while "/data/b/x" becomes
  // "../b/x" and is left out. A link that cannot be resolved is left out too.
  fs::path target = fs::weakly_canonical(entry.path(), ec);
  if (ec) return false;
  fs::path relative = target.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "..";
}

template <class Keep>
std::vector<fs::path> List(const fs::path& folder, std::string_view pattern, SearchOption option, Keep keep) {
  std::vector<fs::path> found;
  std::error_code ec;
  // Used only for the link check. The walk itself starts from `folder` as given, so results keep
  // the caller's form of the path. A folder that cannot be resolved gives an empty list without a
  // warning.
  fs::path root = fs::canonical(folder, ec);
  if (ec) return found;
  auto consider = [&](const fs::directory_entry& entry) {
    if (StaysInside(entry, root) && keep(entry) && MatchesWildcard(entry.path().filename().string(), pattern))
      found.push_back(entry.path());
  };
  constexpr auto options = fs::directory_options::skip_permission_denied;
  if (option == SearchOption::AllDirectories) {
    // Links to folders are not descended into (the iterator's default), so the walk stays inside.
    for (fs::recursive_directory_iterator it(folder, options, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
  } else {
    for (fs::directory_iterator it(folder, options, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
  }
  // An error during the walk ends it, but what was found up to then is still returned.
  if (ec) Warn("Cannot list", folder, ec.message());
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(found.begin(), found.end());
  return found;
}
}  // namespace

namespace File {
std::optional<std::vector<std::uint8_t>> ReadAllBytes(const fs::path& path) {
  return ReadWhole<std::vector<std::uint8_t>>(path);
}
std::optional<std::string> ReadAllText(const fs::path& path) { return ReadWhole<std::string>(path); }

bool WriteInPlace(const fs::path& path, std::span<const std::uint8_t> bytes) {
  // O_CLOEXEC keeps the descriptor out of programs this process starts meanwhile. The mode applies
  // only when the file is created, and the umask still narrows it.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Warn("Cannot write", path, std::strerror(errno));
    return false;
  }
  // The first error is saved before close runs, since close may change errno. Close runs either
  // way, so the descriptor does not leak, and its own error counts only when nothing failed
  // earlier.
  int error = 0;
  if (!WriteFully(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (error) Warn("Cannot write", path, std::strerror(error));
  return !error;
}

bool WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  fs::path folder = path.parent_path();
  // The result is not checked here: if the folder could not be made, opening the temporary file
  // fails and logs the reason.
  if (!folder.empty()) fs::create_directories(folder, ec);
  // Unique per process and call, so two writers of one file never share a temporary file:
  // path + "." + process id + "-" + call number + ".tmp".
  fs::path temporary = path;
  temporary += '.';
  temporary += std::to_string(::getpid());
  temporary += '-';
  temporary += std::to_string(counter++);
  temporary += kTemporarySuffix;
  // Rename only after the data is flushed; the other order could put a name on disk whose contents
  // are not there yet. A failed write and a failed rename both fall through to the unlink, and the
  // old target stays as it was.
  if (WriteInPlace(temporary, bytes)) {
    if (::rename(temporary.c_str(), path.c_str()) == 0) {
      SyncFolder(folder);
      return true;
    }
    Warn("Cannot write", path, std::strerror(errno));
  }
  ::unlink(temporary.c_str());
  return false;
}

bool WriteAllText(const fs::path& path, std::string_view text) {
  return WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void RemoveStaleTemporaries(const fs::path& path) {
  // The dot belongs to the prefix, so cleaning up for "save" does not touch "saves.12-0.tmp".
  const std::string prefix = path.filename().string() + '.';
  std::error_code ec;
  for (fs::directory_iterator it(path.parent_path().empty() ? "." : path.parent_path(), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(kTemporarySuffix)) continue;
    // For the path "save", the file "save.json.99-1.tmp" leaves "json.99" as the process part,
    // which is no number, so a temporary file of "save.json" is kept.
    std::optional<pid_t> writer = TemporaryWriter(std::string_view(name).substr(prefix.size()));
    // A leftover whose process number now belongs to another running process is kept as well.
    if (writer && (*writer == ::getpid() || !ProcessRuns(*writer))) Delete(it->path());
  }
}

void RemoveStaleTemporariesIn(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::optional<pid_t> writer = TemporaryWriterOf(it->path().filename().string());
    if (writer && *writer != ::getpid() && !ProcessRuns(*writer)) Delete(it->path());
  }
}

bool IsWriteTemporary(const fs::path& path) { return TemporaryWriterOf(path.filename().string()).has_value(); }

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Delete(const fs::path& path) {
  std::error_code ec;
  // Removing a missing file returns false without setting the error, so the result is judged by
  // `ec` and not by the return value.
  fs::remove(path, ec);
  if (ec) Warn("Cannot delete", path, ec.message());
  return !ec;
}

bool Move(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // A rename does not copy data, so a move to another file system fails with a warning.
  fs::rename(from, to, ec);
  if (ec) {
    Warn("Cannot rename", from, ec.message() + " (to " + to.string() + ")");
    return false;
  }
  SyncFolder(to.parent_path());
  return true;
}

bool Copy(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // Writes to `to` directly, without the temporary file and the flush that WriteAllBytes uses.
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) Warn("Cannot copy", from, ec.message() + " (to " + to.string() + ")");
  return !ec;
}
}  // namespace File

namespace Directory {
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool CreateDirectory(const fs::path& path) {
  std::error_code ec;
  // A folder that already exists sets no error, so it counts as success.
  fs::create_directories(path, ec);
  if (ec) Warn("Cannot make the folder", path, ec.message());
  return !ec;
}

bool Delete(const fs::path& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  if (ec) Warn("Cannot delete the folder", path, ec.message());
  return !ec;
}

std::vector<fs::path> GetFiles(const fs::path& folder, std::string_view pattern, SearchOption option) {
  return List(folder, pattern, option, [](const fs::directory_entry& e) {
    std::error_code ec;
    // Follows links, so a link to a file inside the folder is listed as a file.
    return e.is_regular_file(ec);
  });
}

std::vector<fs::path> GetDirectories(const fs::path& folder, std::string_view pattern, SearchOption option) {
  return List(folder, pattern, option, [](const fs::directory_entry& e) {
    std::error_code ec;
    return e.is_directory(ec);
  });
}
}  // namespace Directory

// The whole name must match. For "abcb" and "*b" the star first takes nothing, then "a", and the
// "b" matches; the name goes on, so the star grows to "ab" and then "abc", and the last "b" ends
// both.
bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  // Greedy match with one backtrack point: the last '*' seen.
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // Mismatch after a star: let that star take one more character and try the rest of the
      // pattern again from there.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace engine
