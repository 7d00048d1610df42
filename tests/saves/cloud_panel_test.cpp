// The cloud-save panel through the SDK stand-in, whose cloud files a loopback HTTPS server serves:
// the upload document, the local summary, and downloads, the damaged ones leaving every local
// file as it was.
#include <map>

#include "frontend/menu_manager.h"
#include "platform/core/templates.h"
#include "platform/savestore/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/util/base64.h"
#include "publisher/vx_sdk_manager.h"
#include "saves/cloud_panel.h"
#include "saves/cloud_sure_panel.h"
#include "saves/net_abnormal_panel.h"
#include "saves/save_menu_templates.h"
#include "tests/publisher/sdk_services_fixture.h"
#include "tests/saves/saves_fixture.h"

namespace saves_test {
namespace {

namespace SaveStore = engine::SaveStore;
using Marker = MetaProgressSaveManager::Marker;
using Tracker = MetaProgressSaveManager::MetaProgressTracker;

class CloudPanelTest : public SavesTest {
 protected:
  CloudPanelTest() {
    // Has to come before Open(), which copies the panel from its registered template.
    SaveMenuTemplates::RegisterAll();
    engine::GameObject* services = engine::GameObject::Create("Services");
    sdk = services->AddComponent<VXSDKManager>();
    services->AddComponent<MenuManager>();
    engine.RunFrames(3);
  }

  // Writes one story slot through the real save code. The mode and slot in the global state decide
  // which file is written, so they are set first, and story mode is switched off again afterwards.
  // The number of discovered items is reached by repeating one name.
  void WriteMeta(int slot, std::vector<Tracker> markers, int items = 1) const {
    global->storyMode = true;
    global->storyModeSlot = slot;
    meta->metaProgressTrackers = std::move(markers);
    meta->itemsDiscovered.assign(size_t(items), "ROPE");
    ASSERT_TRUE(meta->SaveAll());
    global->storyMode = false;
  }
  // Saving outside story mode writes the quick play file, here with a single finished run.
  void WriteQuickPlay() const {
    global->storyMode = false;
    meta->runsCompleted = {{"Standard", Character::CharacterName::Zodo, false}};
    ASSERT_TRUE(meta->SaveAll());
  }
  // Returns only when the first query of the cloud has ended, so the panel already shows its final
  // state.
  CloudPanel& Open() {
    auto* panel = engine::Instantiate(*engine::Templates::Get("CloudPanel"), &canvas->transform())->GetComponent<CloudPanel>();
    Settle();
    return *panel;
  }
  // Presses the button of the question that a click on upload or download opens. Tests that call
  // DownCloudData directly skip the question and have to settle themselves.
  void Confirm() {
    auto* sure = canvas->GetComponentInChildren<CloudSurePanel>();
    ASSERT_NE(sure, nullptr);
    sure->btnSure->onClick.Invoke();
    Settle();
  }
  /// Runs until the SDK's replies have come and the cloud file's download has ended.
  void Settle() {
    // Gives the requests time to start. Without these frames the count of running coroutines could
    // still be zero and the wait would end at once.
    engine.RunFrames(3);
    // Waits in real time because the download goes through an actual local server; 20 seconds is
    // the limit before the test fails.
    ASSERT_TRUE(engine.RunUntilRealtime([this] { return sdk->runningCoroutineCount() == 0; }, 20));
    engine.RunFrames(2);
  }
  [[nodiscard]] int PopUps(const std::string& text) const {
    int shown = 0;
    for (engine::TextLabel* label : canvas->GetComponentsInChildren<engine::TextLabel>(true)) shown += label->text() == text;
    return shown;
  }
  /// A save file's whole bytes as Base64, as the store writes it.
  [[nodiscard]] std::string SaveFileText(const std::string& key) const {
    const engine::SaveSettings scratch("scratch.sav");
    // The store writes a scratch file, so the bytes are a true save. It is deleted once read, or
    // it would appear among the files of a snapshot.
    SaveStore::Save(key, 1, scratch);
    std::string text = engine::Base64::Encode(*engine::File::ReadAllBytes(data / "scratch.sav"));
    SaveStore::DeleteFile(scratch);
    return text;
  }
  // Maps each file name to its bytes, so two equal snapshots mean that nothing was added, removed
  // or changed.
  [[nodiscard]] std::map<std::string, std::vector<std::uint8_t>> Snapshot() const {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const std::string& name : Files()) files[name] = *engine::File::ReadAllBytes(data / name);
    return files;
  }
  /// The cloud holds this document: as another phone of the account uploaded it.
  void InCloud(const CloudMap& map) {
    const std::string document = engine::JsonText::Write(CloudDocument::ToJson(map), false);
    const std::filesystem::path file = data / "elsewhere.json";
    ASSERT_TRUE(engine::File::WriteAllText(file, document));
    // The SDK call takes a path and not the text, so the document goes through a file in the data
    // folder.
    const engine::OrderedJson param = {{"uid", ""}, {"filePath", file.string()}, {"fileFormat", "json"}};
    services.device().invoke("Zorvhub_saveGameData", engine::JsonText::Write(param, false));
    std::filesystem::remove(file);  // the stand-in keeps what the file held
    // The document is needed in two places: the SDK's record of the save, and the file the server
    // hands out for download.
    services.SetCloudFile(document);
  }
  /// The document the last upload left in the cloud.
  [[nodiscard]] std::optional<std::string> Stored() const {
    const auto& saves = services.device().cloudSaves();
    // No upload at all gives no value, which keeps it apart from an upload with an empty document.
    if (saves.empty()) return std::nullopt;
    return saves.front().document;
  }
  // Makes only the query for the save fail. Call it before Open(), which sends that query.
  void Unreachable() { services.device().scripts["Zorvhub_getGameData"] = {.code = -1}; }

  publisher_test::SdkServices services;
  VXSDKManager* sdk = nullptr;
};

TEST_F(CloudPanelTest, TheUploadDocumentHoldsTheSlotsWithProgressOnly) {
  // Slot 0 has no markers but one discovered item, and that counts as progress. Slot 1 is not
  // written and must be missing from the document.
  WriteMeta(0, {});
  WriteMeta(2, {{Marker::unlockedVE8, 0, false}});
  CloudPanel& panel = Open();
  EXPECT_TRUE(panel.haveLocalData->activeSelf());
  panel.OnBtnUploadClick();
  Confirm();
  ASSERT_TRUE(Stored());
  const engine::OrderedJson document = *engine::JsonText::Parse(*Stored());
  std::vector<std::string> slots;
  for (const auto& [slot, record] : document.items()) slots.push_back(slot);
  EXPECT_EQ(slots, (std::vector<std::string>{"0", "2"}));
  // Markers go into the document as numbers, not as names.
  EXPECT_TRUE(document["2"]["oldCloudData"]["metaProgressMarkers"][0]["metaProgressMarker"].is_number());
  EXPECT_TRUE(panel.haveCloudData->activeSelf());
  // After the upload the cloud side shows the same summary as the local side, without the panel
  // being opened again.
  EXPECT_EQ(panel.cloud.txtDiscoverItem->text(), panel.local.txtDiscoverItem->text());
  EXPECT_EQ(PopUps("上传成功"), 1);
}

TEST_F(CloudPanelTest, TiedHeroesShowTheLaterSlot) {
  // Both slots have two heroes unlocked. This one has discovered more items, 3 against 2, yet the
  // later slot is the one shown.
  WriteMeta(0, {{Marker::unlockedVE8, 0, false}, {Marker::unlockedVuzi, 0, false}}, 3);
  WriteMeta(1, {{Marker::unlockedVaduzur, 0, false}, {Marker::unlockedZuvizuvu, 0, false}}, 2);
  CloudPanel& panel = Open();
  EXPECT_EQ(panel.local.saveIndex, 1);
  EXPECT_EQ(panel.local.imgVaduzur->color, engine::Color::white());
  // Unlocked in slot 0 only, so the portrait is black: the heroes of the two slots are not added
  // together.
  EXPECT_EQ(panel.local.imgVE8->color, (engine::Color{0, 0, 0, 1}));
  // No marker was written for this hero, whose portrait is lit all the same.
  EXPECT_EQ(panel.local.imgDadod->color, engine::Color::white());
  // The highest count over the slots, taken from slot 0, although the panel shows slot 1, which
  // has 2.
  EXPECT_EQ(panel.local.discoverItemMax, 3);
}

TEST_F(CloudPanelTest, WithOnlyTheQuickPlayFileUploadAsksForAStorySave) {
  WriteQuickPlay();
  CloudPanel& panel = Open();
  EXPECT_TRUE(panel.haveLocalData->activeSelf());
  // The button stays usable; the refusal comes with the click, as a message instead of the
  // question.
  EXPECT_TRUE(panel.btnUpload->interactable());
  panel.OnBtnUploadClick();
  EXPECT_EQ(PopUps("需要有故事模式存档才能上传云存档"), 1);
  EXPECT_EQ(canvas->GetComponentInChildren<CloudSurePanel>(), nullptr);
  EXPECT_FALSE(Stored());
}

TEST_F(CloudPanelTest, EmptyFilesInTheCloudDeleteTheRunAndQuickPlayFilesAndKeepTheTown) {
  WriteQuickPlay();
  // Run, town and quick play files all exist beforehand, so both the deletions and the file that
  // is kept can be seen.
  SaveStore::Save("floor", 2, engine::SaveSettings("knwStoryModeRun4471_0.sav"));
  SaveStore::Save("buildingsStoredAsStrings", std::string(":HOUSE+(1.00, 1.00, 0.00):"),
                  engine::SaveSettings("knwStoryModeOverworld4471_0_3.sav"));
  const std::vector<std::uint8_t> town = *engine::File::ReadAllBytes(data / "knwStoryModeOverworld4471_0_3.sav");
  CloudData record;
  record.oldCloudData.itemsDiscovered = {"ROPE"};
  record.oldCloudData.ModeRun = "";
  record.oldCloudData.Overworld = "";
  record.quickModeRunsCompleted = "";
  InCloud({{"0", record}});
  CloudPanel& panel = Open();
  panel.OnBtnDownloadClick();
  Confirm();
  EXPECT_FALSE(Has("knwStoryModeRun4471_0.sav"));
  EXPECT_FALSE(Has("knwMeta4471.sav"));
  // Compared byte for byte under the same name, so the town was neither rewritten nor given a new
  // counter.
  EXPECT_EQ(*engine::File::ReadAllBytes(data / "knwStoryModeOverworld4471_0_3.sav"), town);
  // Slot 0 had no such file before; the download made it from the cloud record.
  EXPECT_TRUE(Has("knwStoryModeMetaData4471_0_0.sav"));
  EXPECT_EQ(PopUps("下载成功"), 1);
}

TEST_F(CloudPanelTest, ADownloadIntoASlotWithoutATownMakesItsFileWithCounterOne) {
  CloudData record;
  record.oldCloudData.Overworld = SaveFileText("buildingsStoredAsStrings");
  InCloud({{"1", record}});
  CloudPanel& panel = Open();
  panel.DownCloudData();
  Settle();
  // The name ends in the slot and then the counter, so slot 1 without an earlier town starts at 1
  // and not at 0.
  EXPECT_TRUE(Has("knwStoryModeOverworld4471_1_1.sav"));
  EXPECT_FALSE(Has("knwStoryModeOverworld4471_1_0.sav"));
}

TEST_F(CloudPanelTest, ADamagedDownloadLeavesEveryLocalFileAsItWas) {
  // One local file of each kind that a download could replace or delete, so any early write would
  // show.
  WriteMeta(0, {});
  WriteQuickPlay();
  SaveStore::Save("floor", 2, engine::SaveSettings("knwStoryModeRun4471_0.sav"));
  Touch("knwStoryModeScreenshot4471_0.png", "old picture");
  // A record with nothing wrong in it. Each damaged one is a copy with a single change, so every
  // refusal has one cause.
  CloudData good;
  good.oldCloudData.ModeRun = SaveFileText("floor");
  good.oldCloudData.imgData = "";
  good.quickModeRunsCompleted = "";
  struct Case {
    const char* name;
    CloudMap map;
  };
  CloudData notBase64 = good, notASave = good, notAPicture = good;
  notBase64.oldCloudData.Overworld = "@@@@";
  notASave.oldCloudData.ModeRun = engine::Base64::Encode(std::string_view("not a save"));
  notAPicture.oldCloudData.imgData = engine::Base64::Encode(std::string_view("not a picture"));
  CloudData loose = good;
  // Only a leading blank is added. A decoder that skips blanks would accept it, and the files
  // would change.
  loose.oldCloudData.ModeRun = " " + *good.oldCloudData.ModeRun;
  // Where a good slot comes first, writing slot by slot would already have changed slot 0 when the
  // bad one is met. The whole document therefore has to be checked before the first write.
  const Case cases[] = {
      {"a town that is not Base64", {{"0", good}, {"1", notBase64}}},
      {"a run that is not a save", {{"0", good}, {"2", notASave}}},
      {"a screenshot that is not a picture", {{"0", notAPicture}}},
      {"Base64 with a blank", {{"0", loose}}},
      {"a slot that does not exist", {{"0", good}, {"../3", good}}},
  };
  // Taken before the panel opens, so opening it must not write anything either.
  const auto before = Snapshot();
  CloudPanel& panel = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the cloud's document each round while the panel stays the same, so a refused
    // download must not hinder the next one.
    InCloud(c.map);
    panel.DownCloudData();
    Settle();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(PopUps("下载成功"), 0);
  }
}

TEST_F(CloudPanelTest, NoCloudSaveShowsTheNoCloudStateNotASuccess) {
  WriteMeta(0, {});
  CloudPanel& panel = Open();
  EXPECT_TRUE(panel.noCloudData->activeSelf());
  EXPECT_FALSE(panel.btnDownload->interactable());
  // Called past the disabled button, so the method itself has to cope with an empty cloud.
  panel.DownCloudData();
  Settle();
  EXPECT_TRUE(panel.noCloudData->activeSelf());
  EXPECT_EQ(PopUps("下载成功"), 0);
}

TEST_F(CloudPanelTest, AnUnreachableCloudOffersARetry) {
  engine::GameObject* abnormal = engine::Templates::Create("CloudTestNetworkPanel");
  abnormal->AddComponent<NetAbnormalPanel>();
  // The panel to show comes from the global state, so it has to be set before the failing query is
  // sent.
  global->netAbnormalPanel = abnormal;
  Unreachable();
  Open();
  EXPECT_NE(canvas->GetComponentInChildren<NetAbnormalPanel>(true), nullptr);
}

TEST_F(CloudPanelTest, TheCloudDocumentReadsBackWhole) {
  CloudData record;
  record.oldCloudData.metaProgressMarkers = {{Marker::unlockedVE8, 2, false}};
  record.oldCloudData.lastRun.events = {MetaProgressSaveManager::LastRun::RunEvents::wentShopping};
  record.oldCloudData.dateTime = std::chrono::system_clock::now();
  record.oldCloudData.imgData = "";
  record.quickRunsCompleted = std::vector<MetaProgressRecords::RunCompleted>{{"Standard", Character::CharacterName::VE8, true}};
  const CloudMap map = CloudDocument::FromJson(*engine::JsonText::Parse(engine::JsonText::Write(CloudDocument::ToJson({{"2", record}}))));
  // Stops the test here if nothing was read, because front() on an empty map is not allowed.
  ASSERT_EQ(map.size(), 1u);
  const CloudData& back = map.front().second;
  EXPECT_EQ(back.oldCloudData.metaProgressMarkers, record.oldCloudData.metaProgressMarkers);
  EXPECT_EQ(back.oldCloudData.lastRun, record.oldCloudData.lastRun);
  // Integer division drops anything under a millisecond in either direction: 999 microseconds give
  // 0, 1000 give 1. The text form may therefore lose the finest digits of the time.
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(back.oldCloudData.dateTime - record.oldCloudData.dateTime).count() / 1000, 0);
  EXPECT_EQ(back.oldCloudData.imgData, "");
  // A field that was not set must come back without a value, not as some text.
  EXPECT_EQ(back.oldCloudData.ModeRun, std::nullopt);
  EXPECT_EQ(back.quickRunsCompleted, record.quickRunsCompleted);
}

}  // namespace
}  // namespace saves_test
