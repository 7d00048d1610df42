// pixel_art_convert <file.pix> <file.png>: the build's step from authored pixel art to an image.
// A malformed file fails the build with "<file>:<line>: <reason>", the form editors jump to.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "tools/pixel_art/pix_format.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pixel_art_convert <file.pix> <file.png>\n";
    return 2;
  }
  const std::filesystem::path source = argv[1];
  const std::filesystem::path target = argv[2];
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::cerr << source.string() << ": cannot be read\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    const pixel_art::Image image = pixel_art::Parse(text.str());
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (!stbi_write_png(target.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
      std::cerr << target.string() << ": cannot be written\n";
      return 1;
    }
  } catch (const pixel_art::FormatError& e) {
    std::cerr << source.string() << ":" << e.line() << ": error: " << e.reason() << "\n";
    return 1;
  }
  return 0;
}
