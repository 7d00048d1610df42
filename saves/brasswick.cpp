// Brasswick: log lines with an optional stack trace.
#include "saves/brasswick.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "platform/core/log.h"

namespace {

std::string CurrentStackTrace() {
  void* frames[64];
  const int count = backtrace(frames, 64);
  // backtrace_symbols returns one allocated block holding the pointers and their texts, so a
  // single free releases it. On failure it returns null, the loop below does not run and the trace
  // is empty.
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
  std::string trace;
  for (int i = 0; symbols && i < count; ++i) {
    if (i) trace += '\n';
    trace += symbols.get()[i];
  }
  return trace;
}

}  // namespace

std::string Brasswick::GetMessage(std::string_view message, bool addStackTrace) {
  std::string text(message);
  // GetMessage("saved", false) gives "saved."; with the trace, a line break and "$" precede the
  // first frame and the full stop follows the last one.
  if (addStackTrace) text += "\n$" + CurrentStackTrace();
  return text + ".";
}

void Brasswick::Info(std::string_view message, bool addStackTrace) {
  engine::Debug::Log(GetMessage(message, addStackTrace));
}

void Brasswick::Warn(std::string_view message, bool addStackTrace) {
  engine::Debug::LogWarning(GetMessage(message, addStackTrace));
}

void Brasswick::Error(std::string_view message, bool addStackTrace) {
  engine::Debug::LogError(GetMessage(message, addStackTrace));
}
