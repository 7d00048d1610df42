// PCFile: the stub file service.
#include "saves/pc_file.h"

#include <stdexcept>

namespace {
// Because of [[noreturn]], the methods below that have a result can end with this call and need no
// return statement. The exception is a std::logic_error, so a handler for SaveError alone is not
// the one to rely on.
[[noreturn]] void NotImplemented() { throw std::logic_error("not implemented"); }
}  // namespace

// Even the readiness query throws, so it cannot be used to find out whether the service is
// available.
bool PCFile::IsReady() { NotImplemented(); }
bool PCFile::UsesCriticalSection() { NotImplemented(); }
void PCFile::EnterCriticalSection() { NotImplemented(); }
void PCFile::ExitCriticalSection() { NotImplemented(); }
void PCFile::SetSaveIconPath(const std::string&) { NotImplemented(); }
void PCFile::SetSlotSizeInMB(std::uint64_t) { NotImplemented(); }
void PCFile::SetUseCompression(bool) { NotImplemented(); }
std::string PCFile::GetSystemLanguage() { NotImplemented(); }
// The exception leaves before the callback is touched, so a failure never arrives as an
// EFileResult.
void PCFile::SaveFile(const SaveFileEntry&, ResultCallback, const std::string&, const std::string&,
                      const std::string&) {
  NotImplemented();
}
void PCFile::LoadFileAsync(const SaveFileEntry&, EntryCallback) { NotImplemented(); }
std::pair<EFileResult, SaveFileEntry> PCFile::LoadFileSync(const std::string&, const std::string&) {
  NotImplemented();
}
void PCFile::LoadFilesSync(const std::string&, const std::vector<std::string>&, EntriesCallback) {
  NotImplemented();
}
void PCFile::DeleteSlotAndAllWithin(const std::string&) { NotImplemented(); }
// Returns normally, unlike SaveFile, so a normal return does not mean that anything was stored.
void PCFile::BatchSave(std::vector<SaveFileEntry>, ResultCallback, const std::string&, const std::string&,
                       const std::string&) {}
// The slot name is ignored: an empty list does not tell whether the slot exists.
std::vector<std::string> PCFile::GetAllFilesInSlot(const std::string&) { return {}; }
std::vector<std::string> PCFile::GetAllSlots() { return {}; }
