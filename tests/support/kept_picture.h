#pragma once
// Pictures the tests keep for CI: written as PNG under artifacts/ at the repository root.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/source_tree.h"
#include "platform/render/texture.h"

/// Writes the picture as artifacts/<name> and returns where it went.
inline std::filesystem::path KeepPicture(const engine::Texture2D& picture, const std::string& name) {
  const auto folder = engine::source_tree::Content().parent_path() / "artifacts";
  std::filesystem::create_directories(folder);
  const std::vector<uint8_t> png = picture.EncodeToPNG();
  std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  return folder / name;
}
