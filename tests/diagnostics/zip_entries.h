/*
 * ReadZip copies each entry's name and bytes out of the archive, so a test can compare them after
 * the archive is closed; Names cuts that result down to the names.
 */
#pragma once
// An archive's entries read back with libzip, in the order written.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

namespace diagnostics_test {

struct ZipEntry {
  std::string name;
  std::string content;
};

inline std::vector<ZipEntry> ReadZip(const std::filesystem::path& path) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!archive) {
    ADD_FAILURE() << "libzip cannot open " << path << ": " << error;
    return {};
  }
  std::vector<ZipEntry> entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
    // The buffer gets the uncompressed size from the stat, so one read can fill it; an entry of
    // size 0 stays an empty string and skips the read.
    std::string content(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
    if (stat.size) zip_fread(file, content.data(), stat.size);
    zip_fclose(file);
    entries.push_back({stat.name, content});
  }
  zip_close(archive);
  return entries;
}

inline std::vector<std::string> Names(const std::vector<ZipEntry>& entries) {
  std::vector<std::string> names;
  for (const ZipEntry& entry : entries) names.push_back(entry.name);
  return names;
}

}  // namespace diagnostics_test
