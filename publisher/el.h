#pragma once
// EL: logging calls kept where the game marks a message that is not output; they write nothing.
#include <string_view>

namespace engine {
class Object;
}

class EL {
 public:
  static void Log(std::string_view, const engine::Object* = nullptr) noexcept {}
  static void LogWorry(std::string_view, const engine::Object* = nullptr) noexcept {}
  static void LogError(std::string_view, const engine::Object* = nullptr) noexcept {}
};
