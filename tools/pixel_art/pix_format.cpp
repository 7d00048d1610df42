/*
 * Turns pixel-art text into an RGBA image in one pass, line by line. Parse moves forward through
 * three sections, palette, rows and whatever follows them, and each row character is looked up in
 * the palette gathered before it. The small helpers trim text and decode colours; any violation
 * throws FormatError with the current line number, so no partial image is ever returned.
 */
#include "tools/pixel_art/pix_format.h"

#include <array>
#include <optional>

namespace pixel_art {
namespace {

using Rgba = std::array<uint8_t, 4>;

// Also drops '\r', so files with CRLF line ends parse alike. Leading blanks stay, since in a row
// they would count as columns.
std::string_view TrimmedRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string_view Trimmed(std::string_view text) {
  text = TrimmedRight(text);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// The caller must pass at least two characters, as both are read unchecked. For example "b1" gives
// 11 * 16 + 1 = 177.
std::optional<uint8_t> HexByte(std::string_view two) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  const int high = digit(two[0]);
  const int low = digit(two[1]);
  if (high < 0 || low < 0) return std::nullopt;
  return uint8_t(high * 16 + low);
}

// The length test admits only 7 or 9 characters, so every two-character slice taken below is
// complete.
Rgba ParseColour(std::string_view value, int line) {
  if (value == "transparent") return {0, 0, 0, 0};
  if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9)) {
    throw FormatError(line, "colour '" + std::string(value) + "' is neither #RRGGBB, #RRGGBBAA nor transparent");
  }
  // Alpha starts opaque and stays so for #RRGGBB: with 7 characters the loop fills channels 0 to
  // 2, with 9 it reaches channel 3 too.
  Rgba colour{0, 0, 0, 255};
  for (size_t channel = 0; channel * 2 + 1 < value.size(); ++channel) {
    const auto byte = HexByte(value.substr(1 + channel * 2, 2));
    if (!byte) throw FormatError(line, "colour '" + std::string(value) + "' has a character that is not hexadecimal");
    colour[channel] = *byte;
  }
  return colour;
}

}  // namespace

Image Parse(std::string_view text) {
  // Indexed by the character's byte value. An empty slot means undefined, which keeps it distinct
  // from a character defined as transparent.
  std::array<std::optional<Rgba>, 256> palette{};
  bool paletteEmpty = true;
  enum class Section { Palette, Rows, AfterRows } section = Section::Palette;
  Image image;
  int lineNumber = 0;

  while (!text.empty() || lineNumber == 0) {
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    const std::string_view line = TrimmedRight(raw);
    // Comments are skipped in every section yet still counted, so they neither end the palette nor
    // shift reported line numbers. A row therefore cannot begin with ';'.
    if (!line.empty() && line.front() == ';') continue;

    switch (section) {
      case Section::Palette: {
        if (line.empty()) {
          if (paletteEmpty) throw FormatError(lineNumber, "blank line before any palette entry");
          section = Section::Rows;
          break;
        }
        const size_t equals = line.find('=');
        // The split is at the first '=', so '=' itself cannot be a key, and neither can a blank,
        // which is trimmed away; both leave an empty key that the size check rejects.
        const std::string_view key = Trimmed(line.substr(0, equals == std::string_view::npos ? 0 : equals));
        if (equals == std::string_view::npos || key.size() != 1) {
          throw FormatError(lineNumber, "palette line is not '<character> = <colour>'");
        }
        const auto index = uint8_t(key.front());
        if (palette[index]) throw FormatError(lineNumber, "palette character '" + std::string(key) + "' is defined twice");
        palette[index] = ParseColour(Trimmed(line.substr(equals + 1)), lineNumber);
        paletteEmpty = false;
        break;
      }
      case Section::Rows: {
        if (line.empty()) {
          if (image.height > 0) section = Section::AfterRows;
          else throw FormatError(lineNumber, "only one blank line may separate the palette from the rows");
          break;
        }
        // The first row fixes the width for all later ones.
        if (image.height == 0) image.width = int(line.size());
        if (int(line.size()) != image.width) {
          throw FormatError(lineNumber, "row is " + std::to_string(line.size()) + " pixels wide, the first row is " +
                                            std::to_string(image.width));
        }
        for (size_t column = 0; column < line.size(); ++column) {
          const auto& colour = palette[uint8_t(line[column])];
          if (!colour) {
            throw FormatError(lineNumber, "character '" + std::string(1, line[column]) + "' at column " +
                                              std::to_string(column + 1) + " is not in the palette");
          }
          image.rgba.insert(image.rgba.end(), colour->begin(), colour->end());
        }
        ++image.height;
        break;
      }
      case Section::AfterRows:
        // Further blank lines at the end are accepted.
        if (!line.empty()) throw FormatError(lineNumber, "rows continue after a blank line");
        break;
    }
  }
  if (section == Section::Palette) throw FormatError(lineNumber, "no blank line after the palette, so no rows");
  // Reached when the text ends right after the blank line that closes the palette.
  if (image.height == 0) throw FormatError(lineNumber, "no rows");
  return image;
}

}  // namespace pixel_art
