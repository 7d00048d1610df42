#pragma once
// CloudPanel: the cloud-save panel. It shows the story progress on this device (the local side)
// beside the copy in the cloud (the cloud side), uploads the local story slots and the
// quick-play progress, and downloads the cloud copy over the local files of every slot it holds.
//
// A download is checked whole before any file is written: only the slots "0", "1" and "2", every
// file strict Base64 that reads as what it stands for. Each file is then written whole through a
// temporary file with a backup; when one fails, those already written are put back.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "heroes/character.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/savestore/save_value.h"
#include "saves/cloud_data.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine
class RunType;

class CloudPanel : public engine::Cloneable<CloudPanel> {
 public:
  using CharacterName = Character::CharacterName;
  using RunCompleted = MetaProgressRecords::RunCompleted;
  using Tracker = MetaProgressRecords::MetaProgressTracker;

  /// One side of the panel: its labels and hero pictures, and the figures they show.
  struct Side {
    engine::Ref<engine::TextLabel> txtSaveTime, txtDadodNum, txtVaduzurNum, txtVuziNum, txtZuvizuvuNum, txtVE8Num,
        txtDiscoverItem, txtTaskNum;
    engine::Ref<engine::Image> imgDadod, imgVaduzur, imgVuzi, imgZuvizuvu, imgVE8;
    int dadodNum = 0, vaduzurNum = 0, vuziNum = 0, zuvizuvuNum = 0, ve8Num = 0;
    int unlockCharacterMax = 0, saveIndex = 0, unlockTaskMax = 0, discoverItemMax = 0;
    engine::SaveDateTime timeMax{};
  };

  engine::Ref<engine::GameObject> haveLocalData, noLocalData, haveCloudData, noCloudData;
  engine::Ref<engine::Button> btnUpload, btnDownload, btnCancel;
  engine::Ref<engine::CanvasGroup> canvasGroup, localCanvasGroup, cloudCanvasGroup;
  /// The completed runs read at the start of the local summary.
  std::vector<RunCompleted> localRunsCompleted;
  /// Every run type.
  std::vector<std::shared_ptr<RunType>> runTypes;
  engine::Ref<engine::GameObject> cloudSurePanel;
  /// The busy indicator.
  engine::Ref<engine::GameObject> circlePanel;
  /// The local side (labels ending in 1) and the cloud side (ending in 2).
  Side local, cloud;
  CloudMap localData;
  std::optional<CloudMap> cloudData;

  void OnBtnUploadClick();
  void OnBtnDownloadClick();
  void OnBtnCancelClick();
  /// The local summary, from the slots' files and the quick-play progress.
  void GetLocalData();
  /// The cloud summary, from `cloudData`.
  void SetStoryData();
  void FirstGetCloudData();
  void DownCloudData();

  /// The quick-play meta file as Base64; "" when it is missing.
  [[nodiscard]] std::string GetQuickModeRun();
  [[nodiscard]] static std::string GetImageData(int slot);
  [[nodiscard]] static std::string GetModeRun(int slot);
  [[nodiscard]] static std::string GetOverworld(int slot);
  /// The hero pictures of a record's trackers: white when unlocked, black when not; Dadod white.
  void GetUnlockedCharacters(const std::vector<Tracker>& trackers, Side& side) const;
  [[nodiscard]] static bool HasMetaProgressMarker(MetaProgressRecords::MetaProgressMarker marker,
                                                  const std::vector<Tracker>& data);
  /// The run type was won by the hero, as the cloud's quick-play runs tell; every requirement
  /// counts as met without them.
  [[nodiscard]] static bool RunTypeCompleted(const RunType& runType, CharacterName character, bool mustBeIronMan,
                                             const std::optional<std::vector<RunCompleted>>& meta);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void GetLocalStoryModeData(int slot);
  [[nodiscard]] CloudData GetLocalStoryData(int slot);
  /// Puts a record into the store (and, for a download, nothing more: the files follow whole).
  void SetLocalStoryData(const std::string& slot, const CloudData& data);
  /// Raises a side's figures from the store's current progress of `slot`.
  void RaiseFigures(Side& side, int slot) const;
  void CountRunTypes(Side& side, bool isCloud, const std::optional<std::vector<RunCompleted>>& meta) const;
  void ShowFigures(Side& side, const CloudMap& records) const;
  void ShowSide(bool isLocal, bool hasData);
  /// Checks the downloaded map whole and writes it; false (nothing changed) when it cannot be.
  [[nodiscard]] bool RestoreDownload(const CloudMap& map);
  void ShowNetError(std::function<void()> retry);
  void ShowSure(bool isUpload, std::function<void()> action);
  void SetBusy(bool busy);

  engine::Coroutine StartGetData();
  engine::Coroutine UpLoadData();
  engine::Coroutine ClosePanel();
};
