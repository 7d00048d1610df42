/*
 * Checks a target, records it in the engine's OpenedTargets and, unless headless, starts xdg-open
 * on it.
 */
#include "platform/system/open_url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

extern char** environ;

namespace engine::Application {
namespace {
bool Spawn(const std::string& target) {
  char program[] = "xdg-open";
  std::string argument = target;
  char* argv[] = {program, argument.data(), nullptr};
  pid_t child = 0;
  // Returns an error number itself and does not use errno. Success means the opener started, not
  // that it managed to open the target.
  int error = posix_spawnp(&child, program, nullptr, nullptr, argv, environ);
  if (error != 0) {
    Debug::LogWarning("Cannot open " + target + ": " + std::strerror(error));
    return false;
  }
  // The opener may take a moment; collect its exit off the main thread so no frame waits.
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
  return true;
}
}  // namespace

bool OpenURL(std::string_view target) {
  // A leading dash would be read as an option by the opener, and a zero byte would cut the
  // argument short.
  if (target.empty() || target.front() == '-' || target.find('\0') != std::string_view::npos) {
    Debug::LogWarning("Refused to open \"" + std::string(target) + "\"");
    return false;
  }
  std::string text(target);
  Engine::current().Service<OpenedTargets>().targets.push_back(text);
  if (isHeadless()) {
    Debug::Log("Open " + text + " (headless: not opened)");
    return true;
  }
  return Spawn(text);
}

}  // namespace engine::Application
