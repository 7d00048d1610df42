#pragma once
// The diagnostics' lasting objects. The bug reporter goes into every scene builder: the first one
// kept lives across scene loads and later copies remove themselves, so a scene opened on its own
// (a test's) carries it too. The log sink is made once, by the first scene.
class BugReporter;
class LogManager;

namespace diagnostics {

/// A bug reporter on an object of its own ("BugReporter").
BugReporter& InstallBugReporter();
/// The error-level log sink, kept across scenes ("LogManager").
LogManager& InstallLogManager();

}  // namespace diagnostics
