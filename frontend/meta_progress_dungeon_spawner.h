#pragma once
// MetaProgressDungeonSpawner: keeps exactly one of several alternative objects of a dungeon
// scene, the first whose mode, progress, run properties, hero and zone fit; the others go.
#include <vector>

#include "dungeon/dungeon_level.h"
#include "heroes/character.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "run/run_type.h"
#include "saves/meta_progress_save_manager.h"

namespace engine {
class GameObject;
}

class MetaProgressDungeonSpawner : public engine::Cloneable<MetaProgressDungeonSpawner> {
 public:
  struct DungeonSpawn {
    enum class StoryMode : int { onlyDoInStoryMode = 0, onlyDoNOTinStoryMode = 1, considerAlways = 2 };

    DungeonLevel::Zone zone = DungeonLevel::Zone::dungeon;
    bool mustBeInSpecifiedZone = false;
    StoryMode storyMode = StoryMode::considerAlways;
    engine::Ref<engine::GameObject> itemToSpawn;
    std::vector<MetaProgressSaveManager::MetaProgressCondition> conditions;
    std::vector<RunType::RunProperty::Type> requiredRunProperties;
    std::vector<Character::CharacterName> requiredCharacters;
  };

  std::vector<DungeonSpawn> dungeonSpawns;

 protected:
  void Start() override;

 private:
  [[nodiscard]] static bool Fits(const DungeonSpawn& spawn);
};
