// RunTypeButton: the card's title and marks, and whether it may be played.
#include "run/run_type_button.h"

#include <algorithm>
#include <utility>

#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_level.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "run/missions.h"
#include "run/run_type.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Marker = MetaProgressSaveManager::Marker;
using PropertyType = RunType::RunProperty::Type;
using Zone = DungeonLevel::Zone;

/// A mission that goes past the first zones waits for the marker of reaching them.
constexpr std::pair<PropertyType, Marker> kRunLengthLocks[] = {
    {PropertyType::runEndsAfterZone2, Marker::unlockedDeepCave},
    {PropertyType::runEndsAfterZone3, Marker::unlockedMagmaCore},
};
/// A mission played through a zone waits for the marker of reaching that zone.
constexpr std::pair<Zone, Marker> kZoneLocks[] = {
    {Zone::deepCave, Marker::unlockedDeepCave},       {Zone::EnchantedSwamp, Marker::unlockedEnchantedSwamp},
    {Zone::ice, Marker::unlockedFrozenHeart},         {Zone::magmaCore, Marker::unlockedMagmaCore},
    {Zone::theBramble, Marker::unlockedBramble},
};

// Without a save manager no marker counts as held, so whatever waits for a marker stays locked.
bool Has(Marker marker) { return MetaProgressSaveManager::main && MetaProgressSaveManager::main->HasMetaProgressMarker(marker); }

// The answer depends on the hero chosen at the moment of the call. With no save manager or no
// Singleton it is false, so nothing counts as won.
bool WonWithChosenHero(const RunType& runType, bool mustBeIronMan) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  const Singleton* global = Singleton::Instance;
  return meta && global && meta->RunTypeCompleted(runType, global->character, mustBeIronMan);
}

// Every lock that applies must be open. A mission with runEndsAfterZone3 and a level in the ice
// zone needs both unlockedMagmaCore and unlockedFrozenHeart; one that matches no entry in either
// table is open.
bool MissionUnlocked(const Missions& mission) {
  for (const auto& [kind, marker] : kRunLengthLocks) {
    const bool sets = std::any_of(mission.runProperties.begin(), mission.runProperties.end(),
                                  [kind = kind](const RunType::RunProperty& property) { return property.type == kind; });
    if (sets && !Has(marker)) return false;
  }
  for (const auto& [zone, marker] : kZoneLocks) {
    // Empty level entries are skipped.
    const bool crosses = std::any_of(mission.dungeonLevels.begin(), mission.dungeonLevels.end(),
                                     [zone = zone](const auto& level) { return level && level->zone == zone; });
    if (crosses && !Has(marker)) return false;
  }
  return true;
}

// A card template may leave a mark out, so an unset reference is passed over.
void Show(const engine::Ref<engine::GameObject>& mark, bool shown) {
  if (mark) mark->SetActive(shown);
}

}  // namespace

void RunTypeButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { SetRunType(); });
}

// Title and marks are worked out once, here, so runType or mission must be set before Start runs.
// Should both be set, the title and win marks follow the mode while the lock follows the mission.
void RunTypeButton::Start() {
  auto* title = GetComponentInChildren<engine::TextLabel>(true);
  if (runType) {
    if (title) {
      title->SetText(LangaugeManager::main ? LangaugeManager::main->GetTextByKey(runType->runTypeLanguageKey)
                                           : runType->runTypeLanguageKey);
    }
    Show(hasWonImage, WonWithChosenHero(*runType, false));
    Show(hasWonIronManImage, WonWithChosenHero(*runType, true));
  } else {
    // Mission cards show neither win mark; both are switched off in case the template has them on.
    Show(hasWonImage, false);
    Show(hasWonIronManImage, false);
    if (title && mission) title->SetText(mission->MissionTranslationName());
  }
  Show(isLockedImage, !UnlockedRunType());
}

// A mode with no requirements is open, as is a card with neither mode nor mission. Otherwise each
// required mode must have been won by the chosen hero, iron man or not; empty entries are ignored.
bool RunTypeButton::UnlockedRunType() const {
  if (mission) return MissionUnlocked(*mission);
  if (!runType) return true;
  return std::all_of(runType->requiredToUnlock.begin(), runType->requiredToUnlock.end(),
                     [](const std::shared_ptr<RunType>& required) { return !required || WonWithChosenHero(*required, false); });
}

// Compares pointers, not names, so pass the shared mode from the assets and not a copy. A null
// argument matches a card without a mode, such as a mission's.
RunTypeButton* RunTypeButton::FindRunTypeButton(const std::shared_ptr<RunType>& runType) {
  for (RunTypeButton* card : engine::FindObjectsOfType<RunTypeButton>()) {
    if (card->runType == runType) return card;
  }
  return nullptr;
}
