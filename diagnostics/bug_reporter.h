#pragma once
// BugReporter: packs what a developer needs to reproduce a problem into one zip archive in the
// data folder ("BugReports/BugReport_<local date and time>.zip"): the engine log and its older
// copies, the mod logs, a screenshot, the scene's object tree as a listing and as a folder
// skeleton, and the save files of the current situation. Nothing is uploaded. Left Ctrl + Left
// Alt + B writes one, in every build: it is how players hand in their problems. At the first
// start it also shifts the older copies of the engine log one step older.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/text/date_time_format.h"

namespace engine {
class GameObject;
class Transform;
class ZipWriter;
}  // namespace engine

class BugReporter : public engine::Cloneable<BugReporter> {
 public:
  static inline BugReporter* main = nullptr;

  /// The scene listing being built during a report.
  std::string objectHierarchy;

  /// The engine log and its older copies, newest first, then the mod logs.
  static const std::vector<std::string>& LogNames();
  /// Files of the data folder every report carries when they exist.
  static const std::vector<std::string>& FixedFiles();

  /// Writes one report; a part that fails is left out and the report goes on.
  void CreateBugReport();
  /// The PNG of the main camera rendered at 1280 x 720; empty without a main camera.
  [[nodiscard]] static std::vector<std::uint8_t> TakeScrenshot();
  static void AddByteArrayToZip(engine::ZipWriter& archive, std::string_view filename, std::string_view bytes);
  /// Every active root object of the loaded scenes (those kept across loads too), in creation order.
  [[nodiscard]] static std::vector<engine::GameObject*> GetRootObjects();
  /// Appends a line per descendant of `parent`, 4 dashes a level below its children.
  void ListObjects(const engine::Transform& parent, int depth);
  /// An empty folder entry `folder`, and one nested inside it for each object with children.
  static void SerializeSceneToArchive(engine::ZipWriter& archive, const std::string& folder,
                                      const std::vector<engine::Transform*>& objects);

  /// The archive for a report written at `time`: "BugReport_" + "yyyy-MM-dd_HH-mm-ss" + ".zip",
  /// with "_1", "_2"... before ".zip" when a report of that second is already there.
  [[nodiscard]] static std::filesystem::path ArchivePath(const std::filesystem::path& folder,
                                                         const engine::LocalDateTime& time);
  /// The save files that matter where the player stands (full paths).
  [[nodiscard]] static std::vector<std::filesystem::path> SituationFiles();
  /// Shifts "Player-prev.log" ... one step older and deletes the oldest copy.
  static void RotateLogs(const std::filesystem::path& data);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void AddSceneListing(engine::ZipWriter& archive);
};
