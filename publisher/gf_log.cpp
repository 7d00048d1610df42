/*
 * Builds the shell's log lines and hands them to the engine's log; the prefix goes on first, so a
 * colour tag encloses it too.
 */
#include "publisher/gf_log.h"

#include <cstdio>

#include "platform/core/log.h"

std::string GFLog::GetFormatMsg(std::string_view msg) { return "[GFLog]: " + std::string(msg); }

std::string GFLog::CoverByColor(std::string_view msg, engine::Color color) {
  const engine::Color32 c = engine::Color32::From(color);
  // Eight hex digits and the closing zero: bytes 255, 0, 0, 255 give "FF0000FF".
  char hex[9];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  return "<color=#" + std::string(hex) + ">" + std::string(msg) + "</color>";
}

std::string GFLog::GetLogColorMsg(std::string_view msg, engine::Color color) {
  return CoverByColor(GetFormatMsg(msg), color);
}

void GFLog::Log(std::string_view msg, engine::Color color) { engine::Debug::Log(GetLogColorMsg(msg, color)); }
void GFLog::LogWarning(std::string_view msg) { engine::Debug::LogWarning(GetFormatMsg(msg)); }
void GFLog::LogError(std::string_view msg) { engine::Debug::LogError(GetFormatMsg(msg)); }

void GFLog::Warning(std::string_view msg) {
  // Levels compare by number: a minimum of 5 still writes, 6 does not.
  if (MinLogLevel <= LogLevel::Warning) LogWarning(msg);
}
