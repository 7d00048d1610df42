// CloudPanel: the two summaries, upload, download, the confirmations and closing.
#include "saves/cloud_panel.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/menu_manager.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/text/date_time_format.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "presentation/sound_manager.h"
#include "publisher/gf_log.h"
#include "publisher/vx_sdk_manager.h"
#include "run/run_type.h"
#include "saves/cloud_sure_panel.h"
#include "saves/meta_progress_save_manager.h"

namespace {
using Marker = MetaProgressRecords::MetaProgressMarker;
using CharacterName = Character::CharacterName;

constexpr float kTimeLimit = 5;
constexpr std::string_view kNeedsStorySave = "需要有故事模式存档才能上传云存档";
constexpr const char* kTimeFormat = "yyyy/MM/dd HH:mm:ss";

void PlayBlip() {
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
}
void TitlePopUp(std::string_view text) {
  if (MenuManager::main) MenuManager::main->CreatePopUp(text, {0, 0}, 0.5f);
}
// Without a language manager the key itself is shown, for example "storySave2".
std::string Text(std::string_view key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key); }
void SetText(const engine::Ref<engine::TextLabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetStoryMode(bool on) {
  if (Singleton::Instance) Singleton::Instance->storyMode = on;
}
void SetStorySlot(int slot) {
  if (Singleton::Instance) Singleton::Instance->storyModeSlot = slot;
}

// Dadod has no entry because his portrait is painted as unlocked without a marker; UnlockedHeroes
// therefore ranges from 0 to 4.
constexpr std::array<Marker, 4> kHeroMarkers{Marker::unlockedVuzi, Marker::unlockedVE8, Marker::unlockedVaduzur,
                                              Marker::unlockedZuvizuvu};

int UnlockedHeroes(const std::vector<MetaProgressRecords::MetaProgressTracker>& trackers) {
  return int(std::count_if(kHeroMarkers.begin(), kHeroMarkers.end(),
                           [&](Marker marker) { return CloudPanel::HasMetaProgressMarker(marker, trackers); }));
}

/// The figures a summary counts afresh; the latest time is kept.
void ResetFigures(CloudPanel::Side& side) {
  // CountRunTypes adds to these figures and RaiseFigures takes maxima over them. Without the
  // reset, the recount after a download would add the run types a second time.
  side.dadodNum = side.vaduzurNum = side.vuziNum = side.zuvizuvuNum = side.ve8Num = 0;
  side.unlockCharacterMax = side.saveIndex = side.unlockTaskMax = side.discoverItemMax = 0;
}

size_t CatalogueSize() { return DebugItemManager::main ? DebugItemManager::main->item2s.size() : 0; }
}  // namespace

void CloudPanel::Awake() {
  Show(haveLocalData, false);
  Show(noLocalData, false);
  Show(haveCloudData, false);
  Show(noCloudData, false);
  // The busy circle stays up until the first cloud request has succeeded or failed.
  SetBusy(true);
  if (btnUpload) btnUpload->onClick.AddListener([this] { OnBtnUploadClick(); });
  if (btnDownload) btnDownload->onClick.AddListener([this] { OnBtnDownloadClick(); });
  if (btnCancel) btnCancel->onClick.AddListener([this] { OnBtnCancelClick(); });
}

void CloudPanel::Start() { StartCoroutine(StartGetData()); }

engine::Coroutine CloudPanel::StartGetData() {
  // The local side comes first because it reads the live store, and the cloud summary later
  // overwrites that store's lists in memory.
  GetLocalData();
  FirstGetCloudData();
  co_await engine::NextFrame();
}

void CloudPanel::SetBusy(bool busy) { Show(circlePanel, busy); }

void CloudPanel::ShowSide(bool isLocal, bool hasData) {
  Show(isLocal ? haveLocalData : haveCloudData, hasData);
  Show(isLocal ? noLocalData : noCloudData, !hasData);
  if (const engine::Ref<engine::Button>& button = isLocal ? btnUpload : btnDownload) button->SetInteractable(hasData);
}

// ---- summaries ----

bool CloudPanel::HasMetaProgressMarker(Marker marker, const std::vector<Tracker>& data) {
  return std::any_of(data.begin(), data.end(), [marker](const Tracker& t) { return t.metaProgressMarker == marker; });
}

void CloudPanel::GetUnlockedCharacters(const std::vector<Tracker>& trackers, Side& side) const {
  const engine::Color black{0, 0, 0, 1};
  auto paint = [&](const engine::Ref<engine::Image>& image, bool unlocked) {
    if (image) image->color = unlocked ? engine::Color::white() : black;
  };
  paint(side.imgDadod, true);
  paint(side.imgVuzi, HasMetaProgressMarker(Marker::unlockedVuzi, trackers));
  paint(side.imgVE8, HasMetaProgressMarker(Marker::unlockedVE8, trackers));
  paint(side.imgVaduzur, HasMetaProgressMarker(Marker::unlockedVaduzur, trackers));
  paint(side.imgZuvizuvu, HasMetaProgressMarker(Marker::unlockedZuvizuvu, trackers));
}

bool CloudPanel::RunTypeCompleted(const RunType& runType, CharacterName character, bool mustBeIronMan,
                                  const std::optional<std::vector<RunCompleted>>& meta) {
  // No run list, as in an older cloud document, counts as completed. Each requirement is then met,
  // and CountRunTypes counts every run type valid for the hero.
  if (!meta) return true;
  return std::any_of(meta->begin(), meta->end(), [&](const RunCompleted& won) {
    return won.character == character && won.runType == runType.name && (won.ironMan || !mustBeIronMan);
  });
}

void CloudPanel::CountRunTypes(Side& side, bool isCloud, const std::optional<std::vector<RunCompleted>>& meta) const {
  const MetaProgressSaveManager* store = MetaProgressSaveManager::main;
  // Pairs each hero with the figure it raises; runs won as Zodo go into the Vuzi figure.
  const std::pair<CharacterName, int Side::*> heroes[] = {{CharacterName::Dadod, &Side::dadodNum},
                                                          {CharacterName::Vaduzur, &Side::vaduzurNum},
                                                          {CharacterName::Zodo, &Side::vuziNum},
                                                          {CharacterName::Zuvizuvu, &Side::zuvizuvuNum},
                                                          {CharacterName::VE8, &Side::ve8Num}};
  for (const auto& [hero, figure] : heroes) {
    for (const std::shared_ptr<RunType>& runType : runTypes) {
      const auto& valid = runType->validForCharacters;
      // An empty list or one containing Any admits every hero; otherwise the hero must be listed.
      if (!valid.empty() && std::find(valid.begin(), valid.end(), CharacterName::Any) == valid.end() &&
          std::find(valid.begin(), valid.end(), hero) == valid.end())
        continue;
      // A run type without requirements counts as unlocked, since all_of is true for an empty
      // list. The cloud side checks the passed runs, while the local side asks the live store and
      // counts a requirement as unmet when there is no store.
      const bool unlocked = std::all_of(runType->requiredToUnlock.begin(), runType->requiredToUnlock.end(),
                                        [&, hero = hero](const std::shared_ptr<RunType>& required) {
                                          if (isCloud) return RunTypeCompleted(*required, hero, false, meta);
                                          return store && store->RunTypeCompleted(*required, hero, false);
                                        });
      if (unlocked) ++(side.*figure);
    }
  }
  SetText(side.txtDadodNum, std::to_string(side.dadodNum));
  SetText(side.txtVaduzurNum, std::to_string(side.vaduzurNum));
  SetText(side.txtVuziNum, std::to_string(side.vuziNum));
  SetText(side.txtZuvizuvuNum, std::to_string(side.zuvizuvuNum));
  SetText(side.txtVE8Num, std::to_string(side.ve8Num));
}

// Reads the figures from the live store, so the caller must have put the slot's data there first.
// The store must exist; both callers are reached only after a null check.
void CloudPanel::RaiseFigures(Side& side, int slot) const {
  const MetaProgressSaveManager& store = *MetaProgressSaveManager::main;
  const int heroes = UnlockedHeroes(store.metaProgressTrackers);
  // Slots 0, 1 and 2 with 2, 3 and 3 heroes give saveIndex 2. As the maximum starts at 0, a slot
  // with no unlocked hero can be chosen too.
  if (heroes >= side.unlockCharacterMax) {  // ties go to the later slot
    side.unlockCharacterMax = heroes;
    side.saveIndex = slot;
  }
  side.discoverItemMax = std::max(side.discoverItemMax, int(store.itemsDiscovered.size()));
  side.unlockTaskMax = std::max(side.unlockTaskMax, int(store.missionsComplete.size()));
  side.timeMax = std::max(side.timeMax, store.dateTime);
}

void CloudPanel::ShowFigures(Side& side, const CloudMap& records) const {
  SetText(side.txtDiscoverItem,
          Text("storySave2") + ": " + std::to_string(side.discoverItemMax) + " / " + std::to_string(CatalogueSize()));
  SetText(side.txtTaskNum, Text("storySave3") + ": " + std::to_string(side.unlockTaskMax));
  // The portraits show the one slot in saveIndex, whereas the item and task counts are maxima that
  // may come from different slots. If that slot has no record, the portraits keep their colours.
  if (const CloudData* record = CloudDocument::Find(records, std::to_string(side.saveIndex)))
    GetUnlockedCharacters(record->oldCloudData.metaProgressMarkers, side);
  SetText(side.txtSaveTime, "存档时间：" + engine::FormatDateTime(side.timeMax, kTimeFormat));
}

void CloudPanel::GetLocalData() {
  MetaProgressSaveManager* store = MetaProgressSaveManager::main;
  if (!store) return;
  ResetFigures(local);
  store->SetupMetaData(-1);
  CountRunTypes(local, false, std::nullopt);
  // Copied before story mode goes on, because loading the slots below replaces the store's lists.
  // GetLocalStoryData puts this copy into each record as the quick-play runs.
  localRunsCompleted = store->runsCompleted;
  localData.clear();
  SetStoryMode(true);
  for (int slot = 0; slot < 3; ++slot) GetLocalStoryModeData(slot);
  // Quick-play data alone is enough to show this side and enable the upload button. localData is
  // then empty, the case OnBtnUploadClick answers with a pop-up.
  const bool hasData = !localData.empty() || !GetQuickModeRun().empty();
  ShowSide(true, hasData);
  if (hasData) {
    GFLog::Debug("本地最大解锁角色为槽位" + std::to_string(local.saveIndex));
    ShowFigures(local, localData);
  }
  SetStoryMode(false);
}

void CloudPanel::GetLocalStoryModeData(int slot) {
  MetaProgressSaveManager& store = *MetaProgressSaveManager::main;
  // The slot number is set before the load and stays set for the repeated load in
  // GetLocalStoryData.
  SetStorySlot(slot);
  store.SetupMetaData(slot);
  // An empty slot adds no record, so localData may hold just "0" and "2"; look records up by their
  // text, not by index.
  if (!store.AnyMetaData(slot)) return;
  CloudData record = GetLocalStoryData(slot);
  GFLog::Debug("本地存档：槽位" + std::to_string(slot));
  localData.emplace_back(std::to_string(slot), std::move(record));
  // The store still holds this slot here, because GetLocalStoryData ends with the same slot
  // loaded.
  RaiseFigures(local, slot);
}

CloudData CloudPanel::GetLocalStoryData(int slot) {
  MetaProgressSaveManager& store = *MetaProgressSaveManager::main;
  CloudData record;
  record.oldCloudData = OldCloudData::FromStore(store);
  record.oldCloudData.imgData = GetImageData(slot);
  record.oldCloudData.ModeRun = GetModeRun(slot);
  record.oldCloudData.Overworld = GetOverworld(slot);
  record.quickModeRunsCompleted = GetQuickModeRun();
  store.SetupMetaData(-1);  // with story mode on, the same slot again
  // The same quick-play runs go into each slot's record, so a reader can take them from whichever
  // record it has.
  record.quickRunsCompleted = localRunsCompleted;
  return record;
}

void CloudPanel::FirstGetCloudData() {
  VXSDKManager* sdk = VXSDKManager::instance;
  // The player can close the panel while a request is running, so the callbacks hold a Ref and
  // test it before touching the panel. The retry handed to the error panel needs its own test, as
  // it runs later still.
  auto failed = [panel = engine::Ref<CloudPanel>(this)] {
    if (!panel) return;
    panel->cloudData.reset();
    panel->ShowSide(false, false);
    panel->SetBusy(false);
    panel->ShowNetError([panel] {
      if (!panel) return;
      panel->SetBusy(true);
      panel->FirstGetCloudData();
    });
  };
  if (!sdk) {
    failed();
    return;
  }
  sdk->CloudDownLoad(
      [panel = engine::Ref<CloudPanel>(this)](std::optional<CloudMap> map) {
        if (!panel) return;
        GFLog::Debug("读取本地下载的云存档数据成功");
        // Must be stored before SetStoryData, which reads the member and not the argument.
        panel->cloudData = std::move(map);
        panel->SetStoryData();
        panel->SetBusy(false);
      },
      failed, kTimeLimit);
}

void CloudPanel::SetStoryData() {
  // A missing map and an empty one are treated alike: the cloud side shows no data and its
  // download button is disabled.
  if (!cloudData || cloudData->empty()) {
    ShowSide(false, false);
    return;
  }
  MetaProgressSaveManager* store = MetaProgressSaveManager::main;
  if (!store) return;
  ResetFigures(cloud);
  ShowSide(false, true);
  SetStoryMode(true);
  for (const auto& [slot, record] : *cloudData) {
    // The live store shows each cloud record in turn; nothing is written.
    SetLocalStoryData(slot, record);
    // The number must turn back into the same key for the lookup in ShowFigures: "1" becomes 1 and
    // then "1" again, whereas a key such as "01" would not be found.
    RaiseFigures(cloud, std::atoi(slot.c_str()));
  }
  ShowFigures(cloud, *cloudData);
  SetStoryMode(false);
  // The first record is enough, since an upload puts the same quick-play runs into each one. The
  // check at the top guarantees that there is a first record.
  CountRunTypes(cloud, true, cloudData->front().second.quickRunsCompleted);
}

// Sets the slot number along with the lists, because the download calls SaveAll right afterwards
// and the two must belong together.
void CloudPanel::SetLocalStoryData(const std::string& slot, const CloudData& data) {
  SetStorySlot(std::atoi(slot.c_str()));
  data.oldCloudData.ToStore(*MetaProgressSaveManager::main);
  GFLog::Debug("云存档存储到缓存：槽位" + slot);
}

// ---- upload and download ----

void CloudPanel::OnBtnUploadClick() {
  if (localData.empty()) {
    TitlePopUp(kNeedsStorySave);
    return;
  }
  PlayBlip();
  ShowSure(true, [panel = engine::Ref<CloudPanel>(this)] {
    if (panel) panel->StartCoroutine(panel->UpLoadData());
  });
}

engine::Coroutine CloudPanel::UpLoadData() {
  SetBusy(true);
  VXSDKManager* sdk = VXSDKManager::instance;
  // Hands the records and the quick-play file to the SDK manager before CloudSave is called a
  // frame later; CloudSave itself receives just the callbacks and the time limit.
  if (sdk) sdk->UpLoadData(localData, GetQuickModeRun());
  co_await engine::NextFrame();
  auto succeeded = [panel = engine::Ref<CloudPanel>(this)] {
    if (!panel) return;
    TitlePopUp("上传成功");
    panel->ShowSide(false, true);
    panel->SetBusy(false);
    if (panel->cloudCanvasGroup) panel->cloudCanvasGroup->alpha = 1;
    Side& to = panel->cloud;
    const Side& from = panel->local;
    // Shows the moment of the upload, not the latest date of the uploaded slots that the local
    // side displays.
    SetText(to.txtSaveTime, "存档时间：" + engine::FormatDateTime(std::chrono::system_clock::now(), kTimeFormat));
    const std::pair<engine::Ref<engine::TextLabel> Side::*, engine::Ref<engine::TextLabel> Side::*> labels[] = {
        {&Side::txtDadodNum, &Side::txtDadodNum},   {&Side::txtVaduzurNum, &Side::txtVaduzurNum},
        {&Side::txtVuziNum, &Side::txtVuziNum},     {&Side::txtZuvizuvuNum, &Side::txtZuvizuvuNum},
        {&Side::txtVE8Num, &Side::txtVE8Num},       {&Side::txtDiscoverItem, &Side::txtDiscoverItem},
        {&Side::txtTaskNum, &Side::txtTaskNum}};
    // Copies the texts and, below, the portrait colours from the local side, so a successful
    // upload needs no new download to refresh the cloud side. Labels missing on either side are
    // skipped.
    for (const auto& [target, source] : labels)
      if (to.*target && from.*source) (to.*target)->SetText((from.*source)->text());
    for (auto image : {&Side::imgDadod, &Side::imgVaduzur, &Side::imgVuzi, &Side::imgZuvizuvu, &Side::imgVE8})
      if (to.*image && from.*image) (to.*image)->color = (from.*image)->color;
  };
  auto failed = [panel = engine::Ref<CloudPanel>(this)] {
    if (!panel) return;
    panel->SetBusy(false);
    panel->ShowNetError([panel] {
      // A retry starts the whole coroutine again, so the data is handed over anew before the next
      // save.
      if (panel) panel->StartCoroutine(panel->UpLoadData());
    });
  };
  if (sdk) {
    sdk->CloudSave(succeeded, failed, kTimeLimit);
  } else {
    // Without an SDK manager the player gets the same error panel and retry as after a failed
    // request.
    failed();
  }
}

void CloudPanel::OnBtnDownloadClick() {
  PlayBlip();
  ShowSure(false, [panel = engine::Ref<CloudPanel>(this)] {
    if (panel) panel->DownCloudData();
  });
}

void CloudPanel::DownCloudData() {
  SetBusy(true);
  auto failed = [panel = engine::Ref<CloudPanel>(this)] {
    if (!panel) return;
    panel->SetBusy(false);
    panel->ShowNetError([panel] {
      if (panel) panel->DownCloudData();
    });
  };
  VXSDKManager* sdk = VXSDKManager::instance;
  if (!sdk) {
    failed();
    return;
  }
  sdk->CloudDownLoad(
      [panel = engine::Ref<CloudPanel>(this), failed](std::optional<CloudMap> map) {
        if (!panel) return;
        panel->SetBusy(false);
        if (!map || map->empty()) {  // nothing in the cloud: nothing restored, and not a success
          panel->cloudData = std::move(map);
          panel->ShowSide(false, false);
          return;
        }
        // Runs before the story lists are touched. If it returns false, cloudData and the store's
        // lists stay as they were and the player is offered a retry.
        if (!panel->RestoreDownload(*map)) {
          failed();
          return;
        }
        panel->cloudData = std::move(map);
        SetStoryMode(true);
        for (const auto& [slot, record] : *panel->cloudData) {
          panel->SetLocalStoryData(slot, record);
          // Each record must be saved before the next one replaces the store's lists; a single
          // save after the loop would have just the last slot's lists to write.
          MetaProgressSaveManager::main->SaveAll();
        }
        SetStoryMode(false);
        // Recounts the local side from the restored saves. Story mode is off by now, because
        // GetLocalData begins with the quick-play progress and switches story mode on itself.
        panel->GetLocalData();
        TitlePopUp("下载成功");
      },
      failed, kTimeLimit);
}

// With no Singleton, no panel appears and the retry is dropped.
void CloudPanel::ShowNetError(std::function<void()> retry) {
  if (Singleton::Instance) Singleton::Instance->CreateNetAbnomalPanel(std::move(retry), &gameObject());
}

// The action is passed to the confirmation panel and not run here. If the template or the canvas
// is missing, the error is logged and the upload or download does not start.
void CloudPanel::ShowSure(bool isUpload, std::function<void()> action) {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  if (!cloudSurePanel || !canvas) {
    engine::Debug::LogError("The cloud confirmation cannot be shown");
    return;
  }
  engine::GameObject* sure = engine::Instantiate(*cloudSurePanel, &canvas->transform());
  if (auto* panel = sure->GetComponentInChildren<CloudSurePanel>(true)) panel->UpdtePanel(isUpload, std::move(action));
}

// ---- closing ----

void CloudPanel::OnBtnCancelClick() {
  PlayBlip();
  StartCoroutine(ClosePanel());
}

engine::Coroutine CloudPanel::ClosePanel() {
  while (canvasGroup && canvasGroup->alpha > 0) {
    // Fades by 3 per second whatever the frame rate, so from an alpha of 1 it takes about a third
    // of a second. Without a canvas group the loop is skipped and the panel closes at once.
    canvasGroup->alpha -= 3 * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  if (localCanvasGroup) localCanvasGroup->alpha = 0;
  co_await engine::NextFrame();
  // Comes last, after one more frame; requests still under way then find their Ref empty and
  // return.
  engine::Destroy(&gameObject());
}
