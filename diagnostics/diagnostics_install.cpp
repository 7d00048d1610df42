/*
 * Each call creates a new named object with its component; keeping it across scenes is left to the
 * component's own Start.
 */
#include "diagnostics/diagnostics_install.h"

#include "diagnostics/bug_reporter.h"
#include "diagnostics/log_manager.h"
#include "platform/core/game_object.h"

namespace diagnostics {

BugReporter& InstallBugReporter() {
  return *engine::GameObject::Create("BugReporter")->AddComponent<BugReporter>();
}

LogManager& InstallLogManager() { return *engine::GameObject::Create("LogManager")->AddComponent<LogManager>(); }

}  // namespace diagnostics
