#pragma once
// MetaProgressSaveManager: everything the player keeps between runs, in one store (progress
// markers, resources, research, discoveries, items brought home, missions, the last story run,
// costumes, tutorials, the run types won), and its file: in story mode a rotating series of
// numbered files per story slot, in quick play one file per account, rewritten in place.
//
// The saved fields and their records are in meta_progress_records.h. The operations are split
// by concept: the file (meta_progress_save_manager_file.cpp), markers and conditions (_markers),
// the last run, missions and won run types (_runs), discoveries and items (_items).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/dungeon_level.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/savestore/save_settings.h"
#include "platform/savestore/save_value.h"
#include "saves/meta_progress_records.h"

namespace engine {
class AnimatorController;
class GameObject;
}
class Item2;
class ItemAtlas;
class Missions;
class RunType;

class MetaProgressSaveManager : public engine::Cloneable<MetaProgressSaveManager>, public MetaProgressRecords {
 public:
  using Marker = MetaProgressMarker;

  /// A research the town offers: the template that shows it, its price and what it unlocks.
  struct Research {
    /// The research's own name, for a research of no item and no mission.
    std::string name;
    engine::Ref<engine::GameObject> item;
    std::vector<Overworld_ResourceManager::Resource> resources;
    /// Added when the research is completed.
    Marker metaProgressMarker = Marker::none;
    std::vector<engine::Ref<engine::GameObject>> objsToUnlock;
    /// The missions among the assets the research unlocks.
    std::vector<std::shared_ptr<Missions>> assetsToUnlock;

    /// The name its progress string starts with: its item's, else its first mission's, else its own.
    [[nodiscard]] std::string ResearchName() const;
  };
  /// The authored list of every research.
  struct ResearchList {
    std::vector<Research> researchList;
  };

  static MetaProgressSaveManager* main;

  /// The tutorial windows already shown, the file's 22nd key; the tutorial manager shares this
  /// very list, and takes the new one each load makes from `LoadCompletedTutorials`.
  std::shared_ptr<std::vector<std::string>> completedTutorials = std::make_shared<std::vector<std::string>>();

  // ---- not saved ----
  /// Authored: every research, and the encyclopedia whose town pages list the research windows.
  std::shared_ptr<ResearchList> researchList;
  engine::Ref<ItemAtlas> itemAtlas;
  /// The file of the current slot and where it lives (disk, or the store's memory cache).
  engine::SaveSettings settings;
  /// The file being loaded; empty when none could be read.
  std::string currentSaveFile;
  /// When the last file loaded was written.
  engine::SaveDateTime dateTime{};
  /// Developer switches, acted on at the next frame in development mode: read the file again,
  /// forget the research progress.
  bool loadMetaProgress = false;
  bool loadResearchNew = false;

  // ---- the file ----
  /// Points `settings` at the file of a story slot (the newest usable numbered file, on disk) or,
  /// for slot -1 or outside story mode, at the account's quick-play file (in the memory cache,
  /// or on disk `forLoading`).
  /// False, `settings` unchanged, for an account id that no save name may hold.
  bool SetupSettings(int saveSlot, bool forLoading);
  void SetupMetaData(int saveSlot);
  /// Reads the current mode's file into the store. A story slot falls back from a file that does
  /// not read to its backup, then to older files; with none readable the player is sent to the
  /// title with an error message. A quick-play file that does not read is set aside as
  /// ".corrupted" and its backup tried; the store then starts from its defaults.
  void Load();
  /// Reads every key of the file into a fresh copy of the store and takes it over only when all
  /// of them read; raises a SaveError (the store unchanged) otherwise. A missing file or key
  /// gives the defaults.
  void LoadMetaInner(const engine::SaveSettings& file);
  /// Writes all 22 keys and puts the file on disk through the guarded flush: story mode as the
  /// slot's next numbered file. False, with the pop-up "gm18", when the file did not reach the
  /// disk; the store is unchanged either way.
  bool SaveAll();
  /// Reads "completedTutorials" from the current mode's newest usable file into a new list.
  std::shared_ptr<std::vector<std::string>> LoadCompletedTutorials();
  void SaveCompletedTutorials(std::vector<std::string> tutorials);
  /// The slot's file exists (also when it cannot be looked for).
  [[nodiscard]] bool AnyMetaData(int saveSlot);
  /// The saved date of the slot as the console save layer finds it; the Unix epoch otherwise.
  [[nodiscard]] engine::SaveDateTime GetDateTimeFromSlot(int saveSlot);
  /// Deletes the current story slot's run save (the final story run has been won).
  void RemoveRunSave();
  [[nodiscard]] const std::vector<MetaProgressTracker>& GetMetaProgressTrackers() const { return metaProgressTrackers; }
  void SetMetaProgressTrackers(std::vector<MetaProgressTracker> trackers) { metaProgressTrackers = std::move(trackers); }
  [[nodiscard]] const std::vector<std::string>& GetResearchNamesComplete() const { return researchNamesComplete; }
  void SetResearchNamesComplete(std::vector<std::string> names) { researchNamesComplete = std::move(names); }

  // ---- markers and conditions ----
  /// The marker's tracker, or none when it is absent.
  [[nodiscard]] MetaProgressTracker* GetMetaProgressMarker(Marker marker);
  [[nodiscard]] const MetaProgressTracker* GetMetaProgressMarker(Marker marker) const;
  [[nodiscard]] bool HasMetaProgressMarker(Marker marker) const { return GetMetaProgressMarker(marker) != nullptr; }
  /// The marker's counter; -1 when it is absent.
  [[nodiscard]] int GetMetaProgressMarkerValue(Marker marker) const;
  /// Every marker present (true for none).
  [[nodiscard]] bool HasAllMetaProgressMarker(const std::vector<Marker>& markers) const;
  /// Some marker present (false for none).
  [[nodiscard]] bool HasAnyMetaProgressMarker(const std::vector<Marker>& markers) const;
  /// Adds the marker for good (a temporary one becomes permanent); a new marker raises its
  /// achievement. `none` is ignored.
  void AddMetaProgressMarker(Marker marker);
  /// The same, then adds `value` to its counter, also when it was present.
  void AddMetaProgressMarker(Marker marker, int value);
  void AddMetaProgressMarker(const std::vector<Marker>& markers);
  /// Adds an absent marker for the current story run only.
  void AddMetaProgressMarkerTemporary(Marker marker);
  /// Adds `value` to the counter of a present marker; nothing when it is absent.
  void SetMetaProgressMarkerValue(Marker marker, int value);
  void RemoveTemporaryMarkers();
  /// Removes the five markers of the town's opening, so that it plays again.
  void DisableIntroMetaProgressMarkers();
  /// The markers that follow from the population, the wins and the research done.
  void ConsiderAdditionalMarkers();
  /// The research markers from the research done of all offered: the chest from the first
  /// research, the rare primrose from half of them, the gold pile from all; every marker whose
  /// threshold is met is added. An unknown number offered (below 0) decides only the chest.
  void ConsiderResearchMarkers(int researchesComplete, int researchesOffered);
  void RepairMysteriousLetterMarker();
  /// The counter of the zone's beaten boss; `none` for the Chaos.
  [[nodiscard]] static Marker ZoneMarker(DungeonLevel::Zone zone);
  /// Hands the marker's achievement, if it has one, to the achievements.
  void ConsiderAchievement(Marker marker);
  [[nodiscard]] static bool ConditionMet(const MetaProgressCondition& condition);
  /// Every condition holds, in order (true for none).
  [[nodiscard]] static bool ConditionsMet(const std::vector<MetaProgressCondition>& conditions);
  /// Appends the condition that the marker is present.
  static void AddBoolCondition(std::vector<MetaProgressCondition>& conditions, Marker marker);
  /// The marker of that name, compared lower-cased and trimmed; `none` for no marker.
  [[nodiscard]] static Marker TranslateStringToMarker(std::string_view name);

  // ---- the last run, missions and won run types ----
  void AddRunEvent(LastRun::RunEvents event);
  void ResetLastRun() { lastRun = {}; }
  /// Fills the last run at the end of a story run with a mission: its result, the hero and the
  /// items the hero had (every live item on a success, else those in the backpack grid), never
  /// hazards.
  void SaveLastRun(LastRun::Result result);
  void AddMission(const Missions& mission);
  [[nodiscard]] bool HasMission(const Missions& mission) const;
  /// A story mission won: recorded once, the last run a success, the items brought home, the
  /// wins counted for the hero and the zone, and the mission's own markers added.
  void CompleteMission(const Missions& mission);
  /// Records the run type won outside story mode (once per hero, run type and iron man) and
  /// writes the file.
  void AddNew();
  /// The hero has won the run type (as iron man, when it must be).
  [[nodiscard]] bool RunTypeCompleted(const RunType& runType, Character::CharacterName character,
                                      bool mustBeIronMan) const;

  // ---- research ----
  /// Stores the research's progress string in place of its old one, or appends it.
  void AddNewResearch(const std::string& name, const std::string& nameAndValues);
  /// The research's progress string, or "".
  [[nodiscard]] std::string GetNewResearch(const std::string& name) const;
  /// The fully paid progress strings and the completion entries.
  [[nodiscard]] int GetResearchesComplete() const;
  /// The researches all research buildings offer; -1 while no encyclopedia lists them.
  [[nodiscard]] int GetAllResearches() const;
  /// The authored research of the item, its costs made non-negative; none when there is none.
  [[nodiscard]] Research* GetResearch(const std::string& itemName) const;
  [[nodiscard]] bool ResearchComplete(const Research& research) const;
  /// Records the research as completed and unlocks what it unlocks.
  void CompleteResearch(const Research& research);

  // ---- resources and population ----
  [[nodiscard]] int GetResourceAmount(Overworld_ResourceManager::ResourceType type) const;
  void AddResource(Overworld_ResourceManager::ResourceType type);
  /// Adds each amount to the first resource of its type, appending the types missing.
  static void AddResourcesToResourceList(const std::vector<ResourceToAdd>& resourceToAdds,
                                         std::vector<Overworld_ResourceManager::Resource>& resources);
  /// Rebuilds the town's yield per run from its structures (those being dragged give nothing).
  void CalculatePassiveGenerationRate();
  /// The yield per type: the structures' effective amounts, each rounded half to even.
  [[nodiscard]] std::vector<Overworld_ResourceManager::Resource> GetResoucesToGain() const;
  /// The population from the structures and the townspeople with a portrait.
  void CalculatePopulation();

  // ---- discoveries and unlocks ----
  /// Records the object's display name among the discovered items (or enemies), once, and raises
  /// the discovery achievements.
  void FindNewItem(const engine::GameObject& object, bool isEnemy);
  /// The item (or enemy) has been discovered.
  [[nodiscard]] bool FoundItem(const std::string& name, bool isEnemy) const;
  void UnlockItem(const Item2& item);
  void UnlockItems(const std::vector<Item2*>& items);
  [[nodiscard]] bool ItemIsUnlocked(const std::string& name) const;
  [[nodiscard]] bool ItemIsUnlocked(const Item2& item) const;
  void UnlockCostume(const engine::AnimatorController& controller);
  [[nodiscard]] bool CostumeUnlocked(const engine::AnimatorController& controller) const;

  // ---- items brought home and tickets ----
  /// Stores one item brought home (each copy counts), with its marker and one-of-a-kind entry.
  void AddItem(const Item2* item);
  void StoreItems(const std::vector<Item2*>& items);
  void AddItems(const std::vector<Item2*>& items) { StoreItems(items); }
  /// Brings home everything the hero has at a mission's end, unless the run's progress does not
  /// count for the story.
  void StoreAllItemsTotal();
  /// Brings home the items in the backpack grid.
  void StoreAllItemsFromGameBackpack();
  /// The item is stored more than once, or is a one-of-a-kind item already brought home.
  [[nodiscard]] bool HasOneOfAKindItem(const Item2& item) const;
  void DeleteOneOfAKindItem(const Item2* item);
  void DeleteOneOfAKindItem(const std::string& name);
  void ResetNPCTickets();
  /// An entry equals `s`, ignoring case and surrounding blanks.
  [[nodiscard]] static bool ContainsString(const std::vector<std::string>& list, std::string_view s);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// The story slot's prefix ("knwStoryModeMetaData" + id + "_" + slot) and the quick-play
  /// file's name; nothing for an account id no save name may hold.
  [[nodiscard]] static std::optional<std::string> StorySlotPrefix(int saveSlot);
  [[nodiscard]] static std::optional<std::string> QuickFileName();
  /// Points `settings` at the current mode's file: the story slot's next numbered file (in the
  /// memory cache) or newest usable one, or the quick-play file. False for an unusable account id.
  bool PointAtCurrentFile(bool forWriting);
  void LoadStorySlot();
  void LoadQuickFile();
  /// Reads the file `settings` names; one that does not read is restored from a valid backup
  /// (which sets it aside) and read again. False when neither read; `restored` says whether a
  /// backup took the file's place.
  bool ReadFileOrItsBackup(bool& restored);
  /// The store as a new account finds it.
  void ResetToDefaults();
  /// Sends the player to the title, which shows why.
  static void FailToTitle();
};
