#include "platform/device/crash_reporter.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/device/device_settings.h"

namespace engine::CrashReporter {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxFrames = 64;

// Everything the signal path reads, prepared by Start: fixed buffers, no allocation.
char gFolder[4096];
char gVersion[256];
std::atomic_flag gCrashing = ATOMIC_FLAG_INIT;  // set by the first handler that writes
std::array<struct sigaction, kFatalSignals.size()> gPrevious{};
std::terminate_handler gPreviousTerminate = nullptr;
alignas(16) char gSignalStack[64 * 1024];
bool gInstalled = false;

/// Appends to a fixed buffer, cutting what does not fit.
struct Line {
  char text[1024];
  std::size_t size = 0;

  void Add(const char* part) {
    while (*part && size + 1 < sizeof(text)) text[size++] = *part++;
  }
  void AddNumber(unsigned long long value, int width = 1) {
    char digits[24];
    int count = 0;
    do {
      digits[count++] = char('0' + value % 10);
      value /= 10;
    } while (value && count < 24);
    while (count < width && count < 24) digits[count++] = '0';
    while (count && size + 1 < sizeof(text)) text[size++] = digits[--count];
  }
  void WriteTo(int fd) const {
    std::size_t written = 0;
    while (written < size) {
      const ssize_t now = write(fd, text + written, size - written);
      if (now <= 0) return;
      written += std::size_t(now);
    }
  }
};

/// The UTC date of a day count since 1970-01-01 (the proleptic Gregorian calendar), by
/// arithmetic alone: gmtime is not async-signal-safe.
void CivilFromDays(long long days, long long& year, unsigned& month, unsigned& day) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned dayOfEra = unsigned(days - era * 146097);
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned shifted = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  month = shifted < 10 ? shifted + 3 : shifted - 9;
  year = (long long)yearOfEra + era * 400 + (month <= 2);
}

void AddTime(Line& line, time_t now, const char* dateSeparator, const char* between, const char* timeSeparator) {
  const long long seconds = now;
  long long year = 0;
  unsigned month = 0, day = 0;
  CivilFromDays(seconds / 86400, year, month, day);
  const long long ofDay = seconds % 86400;
  line.AddNumber((unsigned long long)year, 4);
  line.Add(dateSeparator);
  line.AddNumber(month, 2);
  line.Add(dateSeparator);
  line.AddNumber(day, 2);
  line.Add(between);
  line.AddNumber((unsigned long long)ofDay / 3600, 2);
  line.Add(timeSeparator);
  line.AddNumber((unsigned long long)ofDay / 60 % 60, 2);
  line.Add(timeSeparator);
  line.AddNumber((unsigned long long)ofDay % 60, 2);
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV (invalid memory access)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGFPE: return "SIGFPE (arithmetic error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGABRT: return "SIGABRT (aborted)";
    default: return "unknown signal";
  }
}

/// Async-signal-safe: open, write, close, mkdir, time, getpid and the backtrace calls, which
/// Start has loaded already so that they allocate nothing.
void WriteCrashFile(const char* reason) {
  const time_t now = time(nullptr);
  mkdir(gFolder, 0755);
  Line path;
  path.Add(gFolder);
  path.Add("/crash-");
  AddTime(path, now, "", "-", "");
  path.Add("-");
  path.AddNumber((unsigned long long)getpid());
  path.Add(".txt");
  path.text[path.size] = '\0';
  const int fd = open(path.text, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return;
  Line head;
  head.Add("Crash report\ntime: ");
  AddTime(head, now, "-", " ", ":");
  head.Add(" UTC\nversion: ");
  head.Add(gVersion);
  head.Add("\nreason: ");
  head.Add(reason);
  head.Add("\nbacktrace:\n");
  head.WriteTo(fd);
  void* frames[kMaxFrames];
  backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), fd);
  close(fd);
}

void OnFatalSignal(int signal) {
  if (!gCrashing.test_and_set()) {
    Line reason;
    reason.Add("signal ");
    reason.AddNumber((unsigned long long)signal);
    reason.Add(" ");
    reason.Add(SignalName(signal));
    reason.text[reason.size] = '\0';
    WriteCrashFile(reason.text);
  }
  // The signal is blocked while this runs: raised again, it reaches the earlier handler (the
  // default ends the process) once this one returns.
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    if (kFatalSignals[i] == signal) sigaction(signal, &gPrevious[i], nullptr);
  }
  raise(signal);
}

std::string Demangled(const char* name) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                       &std::free);
  return status == 0 && readable ? readable.get() : name;
}

/// Not on the signal path: it may allocate, which the terminating thread still can.
[[noreturn]] void OnTerminate() {
  std::string reason = "terminate called without an exception";
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& exception) {
      reason = "uncaught exception " + Demangled(typeid(exception).name()) + ": " + exception.what();
    } catch (...) {
      reason = "uncaught exception of an unknown type";
    }
  }
  // The abort that follows finds the crash written and only hands it on.
  if (!gCrashing.test_and_set()) WriteCrashFile(reason.c_str());
  if (gPreviousTerminate) gPreviousTerminate();
  std::abort();
}

void CopyInto(char* buffer, std::size_t capacity, const std::string& text) {
  const std::size_t size = std::min(text.size(), capacity - 1);
  std::memcpy(buffer, text.data(), size);
  buffer[size] = '\0';
}

void Install() {
  // The first backtrace loads the unwinder, which allocates: never first on the signal path.
  void* frames[2];
  backtrace(frames, 2);
  stack_t stack{};
  stack.ss_sp = gSignalStack;
  stack.ss_size = sizeof(gSignalStack);
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &action, &gPrevious[i]);
  gPreviousTerminate = std::set_terminate(OnTerminate);
  gInstalled = true;
}

}  // namespace

void Start(std::string_view applicationId) {
  // A crash service files reports by the build's id; without one the build is not set up.
  if (applicationId.empty()) {
    Debug::LogWarning("Crash reporter not started: the build has no crash-reporter application id");
    return;
  }
  const std::filesystem::path folder = CrashFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  CopyInto(gFolder, sizeof(gFolder), folder.string());
  CopyInto(gVersion, sizeof(gVersion), Device::Settings().buildVersion);
  if (!gInstalled) Install();
  Debug::Log("Crash reporter started: crash files go to " + folder.string());
}

bool started() noexcept { return gInstalled; }

std::filesystem::path CrashFolder() { return Application::persistentDataPath() / "crashes"; }

}  // namespace engine::CrashReporter
