/*
 * Gathers logs, a camera picture, scene listings and save files into one zip when the key chord is
 * pressed. Start keeps a single reporter in main and shifts the older logs; Update waits for the
 * chord and calls CreateBugReport, which opens the archive and hands it to the helpers in turn.
 * The parts are guarded separately, so a failing one costs only itself, while a ZipError outside
 * those guards ends the report. The scene listing is built up in the objectHierarchy member, which
 * is why it is cleared before each use.
 */
#include "diagnostics/bug_reporter.h"

#include <chrono>
#include <exception>

#include "core/singleton.h"
#include "frontend/menu_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/system/open_url.h"
#include "platform/text/utf8.h"
#include "platform/zip/zip_writer.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/load_story_game.h"
#include "saves/save_incrementer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kScreenshotWidth = 1280;
constexpr int kScreenshotHeight = 720;

/// The entry's bytes as the archive takes them.
std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
  // A view, not a copy: the vector must outlive the call that writes the entry.
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The listing as ASCII: every character outside it becomes one "?".
std::string ToAscii(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  // One "?" per code point, not per byte: a two-byte "é" becomes a single "?". The result is never
  // longer than the input, so the reserve above is enough.
  engine::Text::ForEachCodePoint(text, [&](char32_t c, size_t, size_t) { ascii.push_back(c < 0x80 ? char(c) : '?'); });
  return ascii;
}

/// Adds a file of the data folder under its bare name; false when it is missing or unreadable.
bool AddDataFile(engine::ZipWriter& archive, const fs::path& file) {
  if (!engine::File::Exists(file)) return false;
  try {
    archive.AddFile(file.filename().string(), file);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// The order matters: RotateLogs addresses entries 1 to 5 by index, so a new name belongs after
// them.
const std::vector<std::string>& BugReporter::LogNames() {
  static const std::vector<std::string> names{
      "Player.log", "Player-prev.log", "Player-prev-prev.log", "Player-prev-prev-prev.log",
      "Player-prev-prev-prev-prev.log", "Player-prev-prev-prev-prev-prev.log", "mods.log", "mods.old.log"};
  return names;
}

const std::vector<std::string>& BugReporter::FixedFiles() {
  static const std::vector<std::string> names{"knwSettings.sav", "knwAchievementData.sav", "ModData.sav",
                                              "TwitchData.sav"};
  return names;
}

// A second reporter leaves before the rotation, so loading another scene with its own copy does
// not shift the logs again.
void BugReporter::Start() {
  if (main && main != this) {
    engine::Destroy(this);
    return;
  }
  main = this;
  engine::DontDestroyOnLoad(&gameObject());
  RotateLogs(engine::Application::persistentDataPath());
}

void BugReporter::OnDestroy() {
  // A duplicate that removed itself in Start must not clear the pointer to the reporter still in
  // use.
  if (main == this) main = nullptr;
}

void BugReporter::Update() {
  namespace Input = engine::Input;
  using engine::KeyCode;
  // The modifiers count while held but B only in the frame it goes down, so holding the chord
  // writes one report.
  if (Input::GetKey(KeyCode::LeftControl) && Input::GetKey(KeyCode::LeftAlt) && Input::GetKeyDown(KeyCode::B)) {
    CreateBugReport();
  }
}

void BugReporter::RotateLogs(const fs::path& data) {
  const std::vector<std::string>& names = LogNames();  // [1] to [5] are the older copies
  std::error_code error;
  // Deleting the oldest copy first frees its place for the shift. The error_code overloads keep a
  // missing or locked file from throwing out of Start.
  fs::remove(data / names[5], error);
  // Runs from old to new: 4 to 5, 3 to 4, 2 to 3, then 1 to 2. The other direction would find each
  // target still taken and skip the step. Entry 0, the current log, is never moved.
  for (size_t older = 5; older >= 2; --older) {
    const fs::path from = data / names[older - 1];
    const fs::path to = data / names[older];
    // A step whose copy is missing, or whose place is still taken, is skipped.
    if (!fs::exists(from, error) || fs::exists(to, error)) continue;
    fs::rename(from, to, error);
  }
}

fs::path BugReporter::ArchivePath(const fs::path& folder, const engine::LocalDateTime& time) {
  // The invariant culture keeps the stamp the same on every system. A second report within the
  // same second gets "_1", a third "_2".
  const std::string stem = "BugReport_" + engine::FormatDateTime(time, "yyyy-MM-dd_HH-mm-ss", engine::DateTimeCulture::Invariant());
  fs::path path = folder / (stem + ".zip");
  // Two reports within one second would otherwise overwrite each other.
  for (int n = 1; fs::exists(path); ++n) path = folder / (stem + "_" + std::to_string(n) + ".zip");
  return path;
}

std::vector<std::uint8_t> BugReporter::TakeScrenshot() {
  engine::GameObject* cameraObject = engine::GameObject::FindWithTag("MainCamera");
  engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  // Empty means no picture; CreateBugReport then leaves out the Screenshot.png entry.
  if (!camera) return {};
  engine::TexturePtr picture = camera->RenderToPicture(kScreenshotWidth, kScreenshotHeight, engine::TextureFormat::RGB24);
  engine::Debug::Log("read pixels");
  engine::Debug::Log("Encoding");
  return picture->EncodeToPNG();
}

void BugReporter::AddByteArrayToZip(engine::ZipWriter& archive, std::string_view filename, std::string_view bytes) {
  archive.AddBytes(filename, bytes);
}

std::vector<engine::GameObject*> BugReporter::GetRootObjects() {
  std::vector<engine::GameObject*> roots;
  for (engine::GameObject* object : engine::Registry().objects()) {
    if (object && object->activeSelf() && !object->transform().parent()) roots.push_back(object);
  }
  return roots;
}

// Walks depth first, so an object's descendants follow it directly. Depth 0 writes no dashes,
// depth 2 writes eight. The parent itself gets no line: called with a root, the listing begins at
// that root's children.
void BugReporter::ListObjects(const engine::Transform& parent, int depth) {
  for (const engine::Transform* child : parent.children()) {
    objectHierarchy.append(size_t(depth) * 4, '-');
    objectHierarchy += child->gameObject().name;
    objectHierarchy += '\n';
    ListObjects(*child, depth + 1);
  }
}

// The folder name must end in "/", because child names are appended to it directly. The position
// in the list keeps siblings of the same name apart: a "Town" at position 3 becomes
// "Scene/Town_3_Children/". Objects without children get no folder of their own.
void BugReporter::SerializeSceneToArchive(engine::ZipWriter& archive, const std::string& folder,
                                          const std::vector<engine::Transform*>& objects) {
  archive.AddFolder(folder);
  for (size_t position = 0; position < objects.size(); ++position) {
    const engine::Transform& object = *objects[position];
    if (object.childCount() == 0) continue;
    SerializeSceneToArchive(archive, folder + object.gameObject().name + "_" + std::to_string(position) + "_Children/",
                            object.children());
  }
}

// Picks one of three sets: with a menu in the scene all saves, in story mode the files of the
// current slot, otherwise the quick run and its meta file.
std::vector<fs::path> BugReporter::SituationFiles() {
  const fs::path data = engine::Application::persistentDataPath();
  std::vector<fs::path> files;
  if (engine::FindObjectOfType<MenuManager>()) {
    for (const fs::path& file : engine::Directory::GetFiles(data)) {
      // Matches ".sav" anywhere in the path, not just at the end, so a name like "run.sav.bak" is
      // taken too.
      if (file.string().find(".sav") != std::string::npos) files.push_back(file);
    }
    return files;
  }
  const Singleton* state = Singleton::Instance;
  if (state && state->storyMode) {
    const int slot = state->storyModeSlot;
    files.push_back(data / ("knwStoryModeRun" + SDKRuntimeData::id + "_" + std::to_string(slot) + ".sav"));
    // Listing the numbered files trims the slot to its newest ten, as every listing of them does.
    for (const std::string& prefix : {LoadStoryGame::MetaPrefix(slot), LoadStoryGame::TownPrefix(slot)}) {
      for (const std::string& file : SaveIncrementer::GetSaveFilesForSlot(prefix, ".sav", true)) files.emplace_back(file);
    }
    return files;
  }
  // Without a Singleton the quick run file of save number 0 is named. The file need not exist,
  // since AddDataFile skips missing ones.
  files.push_back(data / Singleton::QuickRunSaveFileName(state ? state->saveNumber : 0));
  files.push_back(data / ("knwMeta" + SDKRuntimeData::id + ".sav"));
  return files;
}

void BugReporter::AddSceneListing(engine::ZipWriter& archive) {
  objectHierarchy.clear();
  for (engine::GameObject* root : GetRootObjects()) ListObjects(root->transform(), 0);
  AddByteArrayToZip(archive, "Scene.txt", ToAscii(objectHierarchy));
}

void BugReporter::CreateBugReport() {
  engine::Debug::Log("------BugReport Start------");
  const fs::path data = engine::Application::persistentDataPath();
  const fs::path folder = data / "BugReports";
  // The folder has to exist before the archive is opened inside it; without it no report is
  // started.
  if (!engine::Directory::CreateDirectory(folder)) {
    engine::Debug::LogError("The bug report cannot be written: no folder " + folder.string());
    return;
  }
  const fs::path path = ArchivePath(folder, engine::LocalDateTime::FromTimePoint(std::chrono::system_clock::now()));
  try {
    engine::ZipWriter archive(path);
    for (const std::string& name : LogNames()) {
      const fs::path file = data / name;
      // A missing log is normal, for example before enough sessions have been played, and is
      // passed over silently; only a failed read is logged.
      if (!engine::File::Exists(file)) continue;
      try {
        archive.AddFile(name, file);
      } catch (const std::exception& error) {
        engine::Debug::LogError(error.what());
      }
    }
    try {
      const std::vector<std::uint8_t> screenshot = TakeScrenshot();
      if (!screenshot.empty()) AddByteArrayToZip(archive, "Screenshot.png", AsText(screenshot));
    } catch (const std::exception&) {
    }
    try {
      AddSceneListing(archive);
    } catch (const std::exception&) {
    }
    try {
      std::vector<engine::Transform*> roots;
      // Keeps the order of GetRootObjects, so the numbers in the top folder names are positions in
      // that list.
      for (engine::GameObject* root : GetRootObjects()) roots.push_back(&root->transform());
      SerializeSceneToArchive(archive, "Scene/", roots);
    } catch (const std::exception&) {
    }
    for (const std::string& name : FixedFiles()) AddDataFile(archive, data / name);
    try {
      for (const fs::path& file : SituationFiles()) AddDataFile(archive, file);
    } catch (const std::exception&) {
    }
    engine::Application::OpenURL(folder.string() + "/");
    engine::Debug::Log("------BugReport End------");
    // Closed explicitly inside the try block, so a ZipError raised while finishing the archive
    // reaches the handler below.
    archive.Close();
  } catch (const engine::ZipError& error) {
    engine::Debug::LogError("The bug report cannot be written: " + std::string(error.what()));
  }
}
