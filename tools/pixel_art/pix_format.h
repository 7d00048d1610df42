#pragma once
// The plain-text pixel-art format the game's sprites are authored in, so that every picture can
// be reviewed as a diff:
//
//     ; comment lines start with a semicolon
//     . = transparent
//     k = #1a1c2c
//     r = #b13e53cc        (alpha is optional)
//
//     ..kkkk..
//     .krrrrk.
//
// Palette lines map one character to a colour; one blank line ends the palette; the rows follow,
// all of one length, using only palette characters. One character is one pixel.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pixel_art {

/// An RGBA picture, rows top to bottom (the order image files store).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

/// A malformed file: `line` is 1-based.
class FormatError : public std::runtime_error {
 public:
  FormatError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line), reason_(message) {}
  int line() const { return line_; }
  const std::string& reason() const { return reason_; }

 private:
  int line_;
  std::string reason_;
};

/// Throws FormatError on anything the format does not allow.
[[nodiscard]] Image Parse(std::string_view text);

}  // namespace pixel_art
