#pragma once
// The crash reporter: once started, a crash of the process leaves one crash file under
// "crashes/" in the persistent data folder, with the time (UTC), the fatal signal or the
// exception nothing caught, a backtrace and the build version. Nothing is uploaded.
//
// It installs a terminate handler (an exception that nothing caught) and handlers for the fatal
// signals SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT, on a stack of their own so that a stack
// overflow is reported too. The signal path makes only async-signal-safe calls: everything it
// needs is prepared when the reporter starts. After writing, each handler hands the crash on to
// the handler that was there before (the default one ends the process as usual).
#include <filesystem>
#include <string_view>

namespace engine::CrashReporter {

/// Starts reporting for the running engine's data folder; starting again (another engine) moves
/// the folder. `applicationId` names the build to a crash service; it is never written to a
/// crash file or the log, and without one (an empty build setting) nothing starts.
void Start(std::string_view applicationId);
[[nodiscard]] bool started() noexcept;
/// Where crash files go.
[[nodiscard]] std::filesystem::path CrashFolder();

}  // namespace engine::CrashReporter
