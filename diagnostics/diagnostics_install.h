#pragma once
// The diagnostics' lasting objects, which every scene builder installs: the first one kept lives
// across scene loads and later copies remove themselves, so a scene opened on its own (a test's)
// carries them too.
class BugReporter;

namespace diagnostics {

/// A bug reporter on an object of its own ("BugReporter").
BugReporter& InstallBugReporter();

}  // namespace diagnostics
