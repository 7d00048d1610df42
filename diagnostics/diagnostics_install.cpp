#include "diagnostics/diagnostics_install.h"

#include "diagnostics/bug_reporter.h"
#include "platform/core/game_object.h"

namespace diagnostics {

BugReporter& InstallBugReporter() {
  return *engine::GameObject::Create("BugReporter")->AddComponent<BugReporter>();
}

}  // namespace diagnostics
