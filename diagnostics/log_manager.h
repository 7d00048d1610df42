#pragma once
// LogManager: a log sink kept across scenes that writes error-level lines; the login procedure
// reports through it. The latest one to start is the one in use.
#include <string_view>

#include "platform/core/component.h"

class LogManager : public engine::Cloneable<LogManager> {
 public:
  static inline LogManager* instance = nullptr;

  /// Writes the text to the engine log as an error.
  static void Log(std::string_view value);

 protected:
  void Start() override;
  void OnDestroy() override;
};
