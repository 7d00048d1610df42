// MetaProgressSaveManager: progress markers, the markers that follow from others, and the
// conditions authored content asks about them.
#include <algorithm>
#include <array>
#include <utility>

#include "core/singleton.h"
#include "items/item2.h"
#include "platform/text/text.h"
#include "saves/achievement_abstractor.h"
#include "saves/meta_progress_marker_names.h"
#include "saves/meta_progress_save_manager.h"

namespace {
using Marker = MetaProgressSaveManager::Marker;

// Keeps progress as a list of trackers, each with a marker, a number and a temporary flag, and
// derives further markers from resources, research and stored items. Additions look for an
// existing tracker first, so a marker is not entered twice, and a new one may raise an achievement
// from this table. Conditions are answered from the same list through the store in main. A marker
// that is absent and one whose number is 0 are different states, and the conditions depend on
// that.
constexpr std::array<std::pair<Marker, const char*>, 9> kAchievements{{
    {Marker::unlockedVuzi, "UnLockedVuzi"},
    {Marker::unlockedVE8, "UnLockedVE8"},
    {Marker::unlockedVaduzur, "UnLockedVaduzuR"},
    {Marker::unlockedZuvizuvu, "UnLockedZuvizuvu"},
    {Marker::unlockedBramble, "UnLockedBramble"},
    {Marker::unlockedDeepCave, "UnLockedDeepCave"},
    {Marker::unlockedEnchantedSwamp, "UnLockedEnchantedSwamp"},
    {Marker::unlockedMagmaCore, "UnLockedMagmaCore"},
    {Marker::unlockedFrozenHeart, "UnLockedFrozenHeart"},
}};

// The town's opening sequence, which plays again while the mission menu is not yet unlocked.
constexpr std::array<Marker, 5> kIntroMarkers{Marker::firstConversationWithReza, Marker::firstBuildingBuilt,
                                              Marker::firstRunStartedFromOverworld, Marker::destroyedOldShop,
                                              Marker::talkedToRezaAfterDestruction};
}  // namespace

// Shares the search of the const overload; the cast takes away the const that as_const added to an
// object that is not const here. The pointer leads into the vector, so it must not be kept across
// an addition or removal.
MetaProgressSaveManager::MetaProgressTracker* MetaProgressSaveManager::GetMetaProgressMarker(Marker marker) {
  return const_cast<MetaProgressTracker*>(std::as_const(*this).GetMetaProgressMarker(marker));
}

const MetaProgressSaveManager::MetaProgressTracker* MetaProgressSaveManager::GetMetaProgressMarker(Marker marker) const {
  auto found = std::find_if(metaProgressTrackers.begin(), metaProgressTrackers.end(),
                            [marker](const MetaProgressTracker& tracker) { return tracker.metaProgressMarker == marker; });
  return found == metaProgressTrackers.end() ? nullptr : &*found;
}

// Gives -1 for an absent marker, which sets it apart from one held with the number 0.
int MetaProgressSaveManager::GetMetaProgressMarkerValue(Marker marker) const {
  const MetaProgressTracker* tracker = GetMetaProgressMarker(marker);
  return tracker ? tracker->number : -1;
}

// An empty list counts as fulfilled, while HasAnyMetaProgressMarker gives false for one.
bool MetaProgressSaveManager::HasAllMetaProgressMarker(const std::vector<Marker>& markers) const {
  return std::all_of(markers.begin(), markers.end(), [this](Marker marker) { return HasMetaProgressMarker(marker); });
}

bool MetaProgressSaveManager::HasAnyMetaProgressMarker(const std::vector<Marker>& markers) const {
  return std::any_of(markers.begin(), markers.end(), [this](Marker marker) { return HasMetaProgressMarker(marker); });
}

void MetaProgressSaveManager::AddMetaProgressMarker(Marker marker) {
  if (marker == Marker::none) return;
  if (MetaProgressTracker* tracker = GetMetaProgressMarker(marker)) {
    // Adding a marker already held as temporary makes it permanent and keeps its number. The
    // achievement was considered when it was first entered, so it is not raised again.
    tracker->isTemporary = false;
    return;
  }
  ConsiderAchievement(marker);
  metaProgressTrackers.push_back({marker, 0, false});
}

// The value is added to what is there: a marker at 3 given 2 ends at 5, while a new one starts at
// 0 and ends at 2. The marker has to be added first, because the second call ignores absent
// markers.
void MetaProgressSaveManager::AddMetaProgressMarker(Marker marker, int value) {
  AddMetaProgressMarker(marker);
  SetMetaProgressMarkerValue(marker, value);
}

void MetaProgressSaveManager::AddMetaProgressMarker(const std::vector<Marker>& markers) {
  for (Marker marker : markers) AddMetaProgressMarker(marker);
}

// A marker already held is left as it is, so a permanent one does not turn temporary and later
// vanish in RemoveTemporaryMarkers.
void MetaProgressSaveManager::AddMetaProgressMarkerTemporary(Marker marker) {
  if (marker == Marker::none || HasMetaProgressMarker(marker)) return;
  ConsiderAchievement(marker);
  metaProgressTrackers.push_back({marker, 0, true});
}

// Works as a counter step and not as an assignment; a negative value lowers the number.
void MetaProgressSaveManager::SetMetaProgressMarkerValue(Marker marker, int value) {
  if (MetaProgressTracker* tracker = GetMetaProgressMarker(marker)) tracker->number += value;
}

void MetaProgressSaveManager::RemoveTemporaryMarkers() {
  std::erase_if(metaProgressTrackers, [](const MetaProgressTracker& tracker) { return tracker.isTemporary; });
}

// Removes the markers with their numbers, whether temporary or permanent, so adding one again
// starts from 0.
void MetaProgressSaveManager::DisableIntroMetaProgressMarkers() {
  std::erase_if(metaProgressTrackers, [](const MetaProgressTracker& tracker) {
    return std::find(kIntroMarkers.begin(), kIntroMarkers.end(), tracker.metaProgressMarker) != kIntroMarkers.end();
  });
}

void MetaProgressSaveManager::ConsiderAdditionalMarkers() {
  for (const Overworld_ResourceManager::Resource& resource : resources) {
    if (resource.type != Overworld_ResourceManager::ResourceType::Population) continue;
    // The checks are separate and not exclusive: a population of 30 earns the first two markers,
    // and 50 earns all three. The markers stay when the population later falls, as nothing here
    // takes them away.
    if (resource.amount > 11) AddMetaProgressMarker(Marker::has12population);
    if (resource.amount > 24) AddMetaProgressMarker(Marker::has25population);
    if (resource.amount > 49) AddMetaProgressMarker(Marker::hasEnoughPopulationForClementine);
  }
  if (HasMetaProgressMarker(Marker::runsWon)) {
    AddMetaProgressMarker(Marker::unlockedHazards);
  } else if (HasMetaProgressMarker(Marker::beatDeepCave)) {
    AddMetaProgressMarker(Marker::unlockedCurses);
  }
  ConsiderResearchMarkers(GetResearchesComplete(), GetAllResearches());
}

// Half is rounded down by integer division: with 7 researches on offer, 3 completed are enough for
// the middle marker and 7 for the last. With 0 on offer, one completed research earns all three.
void MetaProgressSaveManager::ConsiderResearchMarkers(int researchesComplete, int researchesOffered) {
  // Nothing is ready before the first research, whatever the town offers.
  if (researchesComplete < 1) return;
  AddMetaProgressMarker(Marker::readyForChest);
  // A negative count cannot be compared, so the method stops with the chest marker alone.
  if (researchesOffered < 0) return;
  if (researchesComplete >= researchesOffered / 2) AddMetaProgressMarker(Marker::readyForRarePrimrose);
  if (researchesComplete >= researchesOffered) AddMetaProgressMarker(Marker::readyForGoldPile);
}

// Derives the marker from the stored items when the records lack it. Names go through
// GetDisplayName again, so entries kept in a raw form match too.
void MetaProgressSaveManager::RepairMysteriousLetterMarker() {
  if (HasMetaProgressMarker(Marker::broughtBackMysteriousLetter)) return;
  const bool broughtHome = std::any_of(storedItems.begin(), storedItems.end(), [](const std::string& name) {
    return Item2::GetDisplayName(name) == "MYSTERIOUS LETTER";
  });
  if (broughtHome) AddMetaProgressMarker(Marker::broughtBackMysteriousLetter);
}

// Markers without an entry in the table raise nothing.
void MetaProgressSaveManager::ConsiderAchievement(Marker marker) {
  for (const auto& [unlocked, id] : kAchievements) {
    if (unlocked != marker) continue;
    AchievementAbstractor::Instance().ConsiderAchievement(id);
    return;
  }
}

bool MetaProgressSaveManager::ConditionMet(const MetaProgressCondition& condition) {
  const bool storyMode = Singleton::Instance && Singleton::Instance->storyMode;
  // Comes before isTrue is looked at, so a story condition fails outside story mode even when it
  // asks for a marker to be absent.
  if (condition.storyModeOnly && !storyMode) return false;
  switch (condition.type) {
    case MetaProgressCondition::Type::Integer: {
      const int value = main ? main->GetMetaProgressMarkerValue(condition.marker) : -1;
      // An absent marker counts as -1, so a threshold of 0 asks whether the marker is held at all.
      // With isTrue false the result is turned round: a number of 2 against a threshold of 3 then
      // meets the condition.
      return (value >= condition.greaterThanOrEqualToValue) == condition.isTrue;
    }
    case MetaProgressCondition::Type::Boolean:
      // Without a store the marker counts as not held, which meets a condition whose isTrue is
      // false.
      return (main && main->HasMetaProgressMarker(condition.marker)) == condition.isTrue;
  }
  return false;
}

// Every condition must hold; an empty list is met, so content without conditions is available.
bool MetaProgressSaveManager::ConditionsMet(const std::vector<MetaProgressCondition>& conditions) {
  return std::all_of(conditions.begin(), conditions.end(), [](const MetaProgressCondition& condition) {
    return ConditionMet(condition);
  });
}

void MetaProgressSaveManager::AddBoolCondition(std::vector<MetaProgressCondition>& conditions, Marker marker) {
  MetaProgressCondition condition;
  condition.type = MetaProgressCondition::Type::Boolean;
  condition.marker = marker;
  condition.isTrue = true;
  conditions.push_back(condition);
}

// Compares without regard to case or surrounding blanks, and turns the position in the name table
// into the enum value. The table must therefore follow the enum's values from 0 without gaps. An
// unknown name gives none, which AddMetaProgressMarker ignores.
MetaProgressSaveManager::Marker MetaProgressSaveManager::TranslateStringToMarker(std::string_view name) {
  const std::string wanted = engine::Text::ToLower(engine::Text::Trim(name));
  const auto& names = EnumNames<Marker>::names;
  for (size_t n = 0; n < names.size(); ++n) {
    if (engine::Text::ToLower(names[n]) == wanted) return static_cast<Marker>(n);
  }
  return Marker::none;
}
