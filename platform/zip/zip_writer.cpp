#include "platform/zip/zip_writer.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

std::string EntryName(std::string_view name) {
  std::string entry(name);
  for (char& c : entry) {
    if (c == '\\') c = '/';
  }
  return entry;
}

std::string ArchiveError(zip_t* archive) { return zip_strerror(archive); }

}  // namespace

ZipWriter::ZipWriter(const std::filesystem::path& path) : path_(path) {
  // libzip writes nothing before Close; making the file now reports a folder that is missing or
  // may not be written to before any entry is gathered.
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw ZipError("Cannot create the archive " + path.string() + ": " + std::strerror(errno));
  }
  int error = 0;
  archive_ = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive_) {
    zip_error_t details;
    zip_error_init_with_code(&details, error);
    const std::string message = "Cannot open the archive " + path.string() + ": " + zip_error_strerror(&details);
    zip_error_fini(&details);
    throw ZipError(message);
  }
}

ZipWriter::~ZipWriter() {
  if (archive_) zip_discard(archive_);
}

void ZipWriter::AddBytes(std::string_view name, std::span<const std::byte> bytes) {
  if (!archive_) throw ZipError("The archive " + path_.string() + " is closed");
  // libzip reads the entry's bytes when the archive is closed: it keeps a copy, freed then. An
  // empty entry has no buffer (libzip never frees one of length 0).
  void* copy = nullptr;
  if (!bytes.empty()) {
    copy = std::malloc(bytes.size());
    if (!copy) throw ZipError("Out of memory for the entry " + std::string(name));
    std::memcpy(copy, bytes.data(), bytes.size());
  }
  zip_source_t* source = zip_source_buffer(archive_, copy, bytes.size(), copy ? 1 : 0);
  if (!source) {
    std::free(copy);
    throw ZipError("Cannot add " + std::string(name) + ": " + ArchiveError(archive_));
  }
  const std::string entry = EntryName(name);
  if (zip_file_add(archive_, entry.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    throw ZipError("Cannot add " + entry + ": " + ArchiveError(archive_));
  }
}

void ZipWriter::AddBytes(std::string_view name, std::string_view bytes) {
  AddBytes(name, std::as_bytes(std::span(bytes.data(), bytes.size())));
}

void ZipWriter::AddFile(std::string_view name, const std::filesystem::path& file) {
  // An ordinary read shares the file with its writers; whatever they have written so far is read.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ZipError("Cannot read " + file.string() + ": " + std::strerror(errno));
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw ZipError("Cannot read " + file.string());
  AddBytes(name, bytes);
}

void ZipWriter::AddFolder(std::string_view name) {
  if (!archive_) throw ZipError("The archive " + path_.string() + " is closed");
  std::string entry = EntryName(name);
  if (!entry.ends_with('/')) entry += '/';
  const zip_int64_t index = zip_dir_add(archive_, entry.c_str(), ZIP_FL_ENC_UTF_8);
  if (index < 0 || zip_set_file_compression(archive_, zip_uint64_t(index), ZIP_CM_STORE, 0) < 0)
    throw ZipError("Cannot add the folder " + entry + ": " + ArchiveError(archive_));
}

void ZipWriter::Close() {
  if (!archive_) throw ZipError("The archive " + path_.string() + " is closed");
  zip_t* archive = archive_;
  archive_ = nullptr;
  if (zip_close(archive) < 0) {
    const std::string message = "Cannot write the archive " + path_.string() + ": " + ArchiveError(archive);
    zip_discard(archive);
    throw ZipError(message);
  }
}

}  // namespace engine
