// CloudPanel: packing the local files of a slot as Base64, and writing a downloaded cloud copy
// back, checked whole first and put back when a write fails.
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "platform/text/date_time_format.h"
#include "platform/util/base64.h"
#include "publisher/gf_log.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/cloud_panel.h"
#include "saves/load_story_game.h"
#include "saves/save_incrementer.h"
#include "saves/save_manager.h"

namespace {
namespace fs = std::filesystem;
namespace SaveStore = engine::SaveStore;

constexpr std::string_view kSuffix = ".sav";

fs::path InDataFolder(const std::string& name) { return engine::Application::persistentDataPath() / name; }
// The SDK id is part of the name, so each id has its own quick-play file: the id "42" gives
// knwMeta42.sav.
fs::path QuickPlayFile() { return InDataFolder("knwMeta" + SDKRuntimeData::id + ".sav"); }

/// The whole file as Base64; "" when it is missing.
std::string Pack(const fs::path& path) {
  // An empty file gives the same "" as a missing one. PlanSlot reads "" for the story run and the
  // quick-play progress as an order to delete the file.
  const std::optional<std::vector<std::uint8_t>> bytes = engine::File::ReadAllBytes(path);
  return bytes ? engine::Base64::Encode(*bytes) : std::string();
}

/// One file a download writes (or deletes, without content).
struct PlannedFile {
  // No value means delete; an empty vector is a value and writes an empty file.
  std::optional<std::vector<std::uint8_t>> content;
  bool isSave = false;  // a save document, put on disk through the guarded flush
};

/// The bytes of strict Base64: the standard alphabet, padded, nothing else, and the one text
/// that encodes them.
std::vector<std::uint8_t> DecodeStrictly(const std::string& text, const std::string& what) {
  std::optional<std::vector<std::uint8_t>> bytes = engine::Base64::Decode(text);
  // Encoding the bytes again catches text that a lenient decoder would accept. "QQ==" and "QR=="
  // both stand for the letter A, but A encodes to "QQ==", so "QR==" is refused.
  if (!bytes || engine::Base64::Encode(*bytes) != text) throw std::invalid_argument(what + " is not Base64");
  return std::move(*bytes);
}

/// A save file as the store writes it: it decrypts and reads whole.
std::vector<std::uint8_t> DecodeSave(const std::string& text, const std::string& what) {
  std::vector<std::uint8_t> bytes = DecodeStrictly(text, what);
  // The decrypted text serves the check alone. What is returned is still the encrypted form, which
  // Apply decrypts again when it writes.
  const std::vector<std::uint8_t> plain = SaveStore::DecryptBytes(bytes);
  SaveStore::ValidateRaw({reinterpret_cast<const char*>(plain.data()), plain.size()}, what);
  return bytes;
}

std::vector<std::uint8_t> DecodePicture(const std::string& text, const std::string& what) {
  std::vector<std::uint8_t> bytes = DecodeStrictly(text, what);
  // Empty bytes skip the picture check, so a record with an empty screenshot is accepted and plans
  // an empty file.
  if (!bytes.empty() && !engine::Texture2D::Decode(bytes, what)) throw std::invalid_argument(what + " is not a picture");
  return bytes;
}

/// The files the record of `slot` writes, as the download's steps name them.
void PlanSlot(int slot, const CloudData& record, std::map<fs::path, PlannedFile>& plan) {
  // Nothing is written here; the plan is only filled. A field the record does not have adds no
  // entry, so its local file stays as it is.
  const OldCloudData& data = record.oldCloudData;
  const std::string where = "slot " + std::to_string(slot);
  if (data.imgData)
    plan[InDataFolder(SaveManager::StoryScreenshotFileName(slot))] = {DecodePicture(*data.imgData, where + " screenshot")};
  if (data.ModeRun) {
    const fs::path run = InDataFolder(SaveManager::StoryRunFileName(slot));
    // An empty run means the slot had none when it was uploaded, so the local run is deleted
    // rather than left beside foreign progress.
    plan[run] = data.ModeRun->empty() ? PlannedFile{std::nullopt, true}
                                      : PlannedFile{DecodeSave(*data.ModeRun, where + " story run"), true};
  }
  // Unlike an empty run, an empty town deletes nothing: the local town files stay.
  if (data.Overworld && !data.Overworld->empty()) {
    const std::string prefix = LoadStoryGame::TownPrefix(slot);
    // With true as the last argument the names are used below as paths as they stand; GetOverworld
    // passes false and puts the data folder in front itself.
    const std::vector<std::string> towns = SaveIncrementer::GetSaveFilesForSlot(prefix, kSuffix, true);
    GFLog::Debug(towns.empty() ? "本地槽位为" + std::to_string(slot) + "没有存档，使用最新的文件名存储文件，先删除这个文件，然后根据这个文件名写入新的文件"
                               : "本地槽位为" + std::to_string(slot) + "有存档，把云存获取到的数据覆盖写入这个最新的文件内");
    // A slot with town files has the first listed one overwritten, the same position GetOverworld
    // uploads from. A slot without any gets the prefix followed by "_1.sav".
    const fs::path town = towns.empty() ? InDataFolder(prefix + "_1" + std::string(kSuffix)) : fs::path(towns.front());
    plan[town] = {DecodeSave(*data.Overworld, where + " town"), true};
  } else if (data.Overworld) {
    GFLog::Debug("云存获取的世界地图信息为空");
  }
  if (record.quickModeRunsCompleted) {
    // The path does not depend on the slot, so when several records carry quick-play progress, the
    // one planned last replaces the others in the plan.
    plan[QuickPlayFile()] = record.quickModeRunsCompleted->empty()
                                ? PlannedFile{std::nullopt, true}
                                : PlannedFile{DecodeSave(*record.quickModeRunsCompleted, where + " quick play"), true};
  }
}

/// Writes one planned file; false when it did not reach the disk.
bool Apply(const fs::path& path, const PlannedFile& file) {
  // A file that is to go and is already absent counts as done, so it does not set off the restore
  // of the others.
  if (!file.content) return !engine::File::Exists(path) || engine::File::Delete(path);
  if (!file.isSave) return engine::File::WriteAllBytes(path, *file.content);
  try {
    const std::vector<std::uint8_t> plain = SaveStore::DecryptBytes(*file.content);
    // SaveRaw takes plain text, so the save goes first into the store's cache under its final
    // path, and FlushToDisk carries it from there to the file. The cached copy is then removed,
    // also when the flush reports failure.
    const engine::SaveSettings memory(path, engine::SaveLocation::Cache);
    SaveStore::SaveRaw(plain, memory);
    const bool flushed = SaveIncrementer::FlushToDisk(memory, true);
    SaveStore::DeleteFile(memory);
    return flushed;
  } catch (const std::exception& error) {
    engine::Debug::LogError("Could not write " + path.string() + ": " + error.what());
    // An exception becomes false here, so that RestoreDownload still reaches the loop that puts
    // the earlier files back.
    return false;
  }
}
}  // namespace

std::string CloudPanel::GetQuickModeRun() {
  const fs::path file = QuickPlayFile();
  // The store's timestamp decides whether there is a file at all. It also raises the local side's
  // latest time, which is why this method, unlike its three neighbours, is not static.
  const std::optional<engine::SaveDateTime> written = SaveStore::GetTimestamp(engine::SaveSettings(file));
  if (!written) {
    GFLog::Debug("没有找到本地快速模式数据");
    return "";
  }
  if (*written > local.timeMax) local.timeMax = *written;
  GFLog::Debug("本地存档时间：" + engine::FormatDateTime(*written, "yyyy/MM/dd HH:mm:ss"));
  std::string text = Pack(file);
  GFLog::Debug("读取本地快速模式数据：" + text);
  return text;
}

std::string CloudPanel::GetImageData(int slot) {
  std::string text = Pack(InDataFolder(SaveManager::StoryScreenshotFileName(slot)));
  GFLog::Debug(text.empty() ? "Can't find image!" : "读取的图片数据字符串为：" + text);
  return text;
}

std::string CloudPanel::GetModeRun(int slot) {
  std::string text = Pack(InDataFolder(SaveManager::StoryRunFileName(slot)));
  GFLog::Debug(text.empty() ? "Can't find image!" : "读取本地玩家故事模式游戏场景数据：" + text);
  return text;
}

std::string CloudPanel::GetOverworld(int slot) {
  const std::vector<std::string> towns =
      SaveIncrementer::GetSaveFilesForSlot(LoadStoryGame::TownPrefix(slot), kSuffix, false);
  if (towns.empty()) {
    GFLog::Debug("本地未存储世界地图信息");
    return "";
  }
  GFLog::Debug("本地存储的世界地图信息" + towns.front());
  std::string text = Pack(InDataFolder(towns.front()));
  GFLog::Debug(text.empty() ? "没有找到本地存档中世界地图的数据" : "读取本地玩家故事模式游戏场景数据：" + text);
  return text;
}

bool CloudPanel::RestoreDownload(const CloudMap& map) {
  // Everything is checked before anything is written.
  std::map<fs::path, PlannedFile> plan;
  try {
    for (const auto& [slot, record] : map) {
      if (slot != "0" && slot != "1" && slot != "2") throw std::invalid_argument("unknown story slot \"" + slot + "\"");
      // The check above has left a single digit, so the subtraction gives the slot number: "2"
      // becomes 2. PlanSlot must not run before that check.
      PlanSlot(slot[0] - '0', record, plan);
    }
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string("The cloud save is not restored: ") + error.what());
    return false;
  }
  // What each file held, to put back when a later write fails.
  std::vector<std::pair<fs::path, std::optional<std::vector<std::uint8_t>>>> previous;
  for (const auto& [path, file] : plan) {
    // The old bytes are recorded before the write, so the file whose write fails is in the list
    // too. If the second of three files fails, the first and second are put back and the third was
    // never touched.
    previous.emplace_back(path, engine::File::ReadAllBytes(path));
    if (Apply(path, file)) continue;
    engine::Debug::LogError("The cloud save is not restored: " + path.string() + " could not be written");
    for (const auto& [written, bytes] : previous) {
      if (bytes) {
        engine::File::WriteAllBytes(written, *bytes);
      } else {
        // No earlier bytes were read for this path, so what the download put there is removed
        // instead of restored.
        engine::File::Delete(written);
      }
    }
    return false;
  }
  GFLog::Debug("云存的图片保存到本地");
  return true;
}
