// The rich-text parser.
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/text/utf8.h"

namespace engine {
namespace {

// Reads text once from left to right and turns it into styled records, one for each shown code
// point, line break or sprite. ParseRichText keeps a Style of stacks and counters, and at a '<'
// hands the text up to the next '>' to ApplyTag, which updates that Style, names a sprite or
// refuses the tag. Each record copies the style in force at that moment, so a tag affects only
// what comes after it. The bottom of each stack holds the base value and is not popped, which
// keeps back() valid throughout.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // The length test keeps a lone quote from counting as both ends; a quote without its partner
  // stays in the text.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  return s;
}

/// The value of `key=` inside a tag's text (quoted or not), or empty.
std::string_view Attribute(std::string_view tag, std::string_view key) {
  // Only the search uses the lowered copy. Its offsets fit the original too, so the value returned
  // keeps its letter case.
  std::string lower = Lower(tag);
  size_t at = lower.find(std::string(key) + "=");
  if (at == std::string::npos) return {};
  std::string_view rest = tag.substr(at + key.size() + 1);
  if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
    size_t close = rest.find(rest.front(), 1);
    return close == std::string_view::npos ? rest.substr(1) : rest.substr(1, close - 1);
  }
  size_t end = rest.find(' ');
  // Without a space `end` is npos, and substr then returns everything that is left.
  return rest.substr(0, end);
}

bool ParseFloat(std::string_view s, float& out) {
  std::string text(Trim(s));
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  // The whole text must be a number: "12" passes, "12x" does not. `out` may have been written even
  // when this returns false.
  return end == text.c_str() + text.size();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Values that nest are stacks, and the flags are counts, so in `<b><b>x</b>y</b>` the y is still
// bold.
struct Style {
  std::vector<Color> colors;
  std::vector<float> sizes;
  std::vector<float> spacings;
  int bold = 0, italic = 0, underline = 0, strike = 0;
};

/// Applies one tag; false when it is not markup (then it is shown as text).
bool ApplyTag(std::string_view tag, Style& style, float baseSize, std::string& sprite) {
  std::string lower = Lower(Trim(tag));
  auto pop = [](auto& stack) {
    // A closing tag with nothing open leaves the base value in place, yet still counts as markup
    // and is not shown.
    if (stack.size() > 1) stack.pop_back();
    return true;
  };
  if (lower == "b") return ++style.bold, true;
  if (lower == "/b") return style.bold = std::max(0, style.bold - 1), true;
  if (lower == "i") return ++style.italic, true;
  if (lower == "/i") return style.italic = std::max(0, style.italic - 1), true;
  if (lower == "u") return ++style.underline, true;
  if (lower == "/u") return style.underline = std::max(0, style.underline - 1), true;
  if (lower == "s") return ++style.strike, true;
  if (lower == "/s") return style.strike = std::max(0, style.strike - 1), true;
  if (lower == "/color") return pop(style.colors);
  if (lower == "/size") return pop(style.sizes);
  if (lower == "/cspace") return pop(style.spacings);
  if (lower.starts_with("#")) {
    Color c;
    if (!ParseRichTextColor(Trim(tag), c)) return false;
    style.colors.push_back(c);
    return true;
  }
  if (lower.starts_with("color=")) {
    Color c;
    if (!ParseRichTextColor(Unquote(Trim(tag).substr(6)), c)) return false;
    style.colors.push_back(c);
    return true;
  }
  if (lower.starts_with("size=")) {
    std::string_view v = Unquote(Trim(tag).substr(5));
    float n = 0;
    float current = style.sizes.back();
    if (v.ends_with("%")) {
      if (!ParseFloat(v.substr(0, v.size() - 1), n)) return false;
      // Percent and em refer to the base size, not the enclosing one: with a base of 20, 50% gives
      // 10 even inside `<size=40>`.
      style.sizes.push_back(baseSize * n / 100.0f);
    } else if (v.ends_with("em")) {
      if (!ParseFloat(v.substr(0, v.size() - 2), n)) return false;
      style.sizes.push_back(baseSize * n);
    } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
      if (!ParseFloat(v, n)) return false;
      // A signed value is relative to the size in force: "+5" inside size 40 gives 45, and "-5"
      // gives 35.
      style.sizes.push_back(current + n);
    } else {
      if (!ParseFloat(v.ends_with("px") ? v.substr(0, v.size() - 2) : v, n)) return false;
      style.sizes.push_back(n);
    }
    return true;
  }
  if (lower.starts_with("cspace=")) {
    std::string_view v = Unquote(Trim(tag).substr(7));
    float n = 0;
    bool em = v.ends_with("em");
    if (em) v.remove_suffix(2);
    else if (v.ends_with("px")) v.remove_suffix(2);
    if (!ParseFloat(v, n)) return false;
    // Here em means the current size and is resolved at once: 0.1em at size 30 stores 3, and a
    // later size tag does not change it.
    style.spacings.push_back(em ? n * style.sizes.back() : n);
    return true;
  }
  if (lower.starts_with("sprite")) {
    std::string_view name = Attribute(tag, "name");
    // A sprite tag without a name is refused and so appears as plain text.
    if (name.empty()) return false;
    sprite = std::string(name);
    return true;
  }
  return false;
}

}  // namespace

bool ParseRichTextColor(std::string_view value, Color& out) {
  value = Unquote(value);
  if (value.starts_with("#")) {
    std::string_view hex = value.substr(1);
    std::vector<int> digits;
    for (char c : hex) {
      int d = HexDigit(c);
      if (d < 0) return false;
      digits.push_back(d);
    }
    float channel[4] = {1, 1, 1, 1};
    if (digits.size() == 3 || digits.size() == 4) {
      // Multiplying by 17 repeats the digit, as in the long form: 8 becomes 136, the same as 88 in
      // hex, and f becomes 255. With three digits alpha keeps its default of 1.
      for (size_t i = 0; i < digits.size(); ++i) channel[i] = float(digits[i] * 17) / 255.0f;
    } else if (digits.size() == 6 || digits.size() == 8) {
      for (size_t i = 0; i < digits.size() / 2; ++i) channel[i] = float(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    } else {
      return false;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
  }
  static const std::pair<const char*, Color> kNames[] = {
      {"red", {1, 0, 0, 1}},      {"green", {0, 1, 0, 1}},           {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 1, 0, 1}},   {"white", {1, 1, 1, 1}},           {"black", {0, 0, 0, 1}},
      {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.627f, 0.125f, 0.941f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"lightblue", {0.678f, 0.847f, 0.902f, 1}}};
  std::string name = Lower(value);
  for (const auto& [n, c] : kNames) {
    if (name == n) {
      out = c;
      return true;
    }
  }
  return false;
}

std::vector<RichCharacter> ParseRichText(std::string_view text, Color baseColor, float baseSize, bool markup) {
  std::vector<RichCharacter> out;
  Style style;
  style.colors.push_back(baseColor);
  style.sizes.push_back(baseSize);
  style.spacings.push_back(0);
  auto emit = [&](char32_t cp, int at, std::string sprite = {}) {
    RichCharacter c;
    c.codepoint = cp;
    c.sourceIndex = at;
    c.color = style.colors.back();
    c.size = style.sizes.back();
    c.bold = style.bold > 0;
    c.italic = style.italic > 0;
    c.underline = style.underline > 0;
    c.strikethrough = style.strike > 0;
    c.characterSpacing = style.spacings.back();
    c.spriteName = std::move(sprite);
    out.push_back(std::move(c));
  };
  size_t skipUntil = 0;  // the end of the last tag read
  Text::ForEachCodePoint(text, [&](char32_t cp, size_t at, size_t) {
    // The walk still visits the code points inside a tag already read, so they are passed over by
    // offset. In "a<b>c" the tag starts at 1, skipUntil becomes 4, and the next character emitted
    // is c.
    if (at < skipUntil) return;
    if (markup && cp == U'<') {
      size_t close = text.find('>', at + 1);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(at + 1, close - at - 1);
        std::string lower = Lower(Trim(tag));
        std::string sprite;
        if (lower == "br" || lower == "br/") {
          emit(U'\n', int(at));
          skipUntil = close + 1;
          return;
        }
        if (ApplyTag(tag, style, baseSize, sprite)) {
          if (!sprite.empty()) emit(0, int(at), std::move(sprite));
          skipUntil = close + 1;
          return;
        }
      }
    }
    // Also reached by a '<' that has no '>' or whose tag was refused. Only that one character is
    // emitted and reading goes on right behind it, so in "<<b>" the first '<' is shown and the
    // second still opens a bold tag.
    emit(cp, int(at));
  });
  return out;
}

}  // namespace engine
