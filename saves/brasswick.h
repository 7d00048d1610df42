#pragma once
// Brasswick: the console save layer's log lines, written to the engine log.
#include <string>
#include <string_view>

class Brasswick {
 public:
  static void Info(std::string_view message, bool addStackTrace = false);
  static void Warn(std::string_view message, bool addStackTrace = false);
  static void Error(std::string_view message, bool addStackTrace = false);
  /// The message and a full stop; with `addStackTrace`, the calling stack between them.
  [[nodiscard]] static std::string GetMessage(std::string_view message, bool addStackTrace);
};
