#pragma once
// DungeonLevel: the authored description of one zone of the dungeon: which zone it is, the floor
// kinds a visit walks through, its music, door and backdrop looks, the events placed on its
// floors, the enemy groups and events its rooms may hold, and hand-made floor layouts.
//
// Levels are shared assets, read with the content (dungeon/dungeon_level_assets.h) and kept for
// the whole launch. The one field written in play is `currentFloor`, the floor kind being played,
// so that every reader sees the same. The encounter and event records have their own headers
// (enemy_encounter2.h, event_encounter2.h, dungeon_events_to_spawn.h); this one stays light
// because the item record names zones.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "presentation/event_manager.h"
#include "saves/meta_progress_records.h"

namespace engine {
class GameObject;
}

class DungeonLevel {
 public:
  /// Stored and compared by number: never reorder.
  enum class Zone : int { dungeon = 0, deepCave = 1, magmaCore = 2, EnchantedSwamp = 3, theBramble = 4, ice = 5, Chaos = 6 };
  /// Stored by number. `all` is the wildcard of the encounter and event filters; played, it is
  /// built like `second`.
  enum class Floor : int { all = 0, intro = 1, first = 2, second = 3, third = 4, boss = 5 };

  /// One backdrop set: sprites drawn in order, animated pieces and scenery objects.
  struct SpriteList {
    std::vector<engine::SpritePtr> spritesThatMustSpawnInOrder;
    std::vector<engine::AnimatorControllerPtr> animators;
    std::vector<engine::Ref<engine::GameObject>> sceneryPrefabs;
  };

  /// The scrolling backdrop's pieces.
  struct StageSprites {
    std::vector<SpriteList> ceilings;
    std::vector<SpriteList> walls;
    std::vector<SpriteList> floors;
    std::vector<SpriteList> wholePieces;
  };

  /// A holiday's replacement of the backdrop.
  struct EventSprites {
    EventManager::EventType eventType = EventManager::EventType::None;
    StageSprites stageSprites;
  };

  struct DungeonEventsToSpawn;
  struct EnemyEncounter2;
  struct EventEncounter2;

  /// Items per hero; part of the level format, read by nothing in play.
  struct ItemList {
    Character::CharacterName character = Character::CharacterName::Any;
    std::vector<engine::Ref<engine::GameObject>> items;
  };

  std::vector<EventSprites> eventSprites;
  /// Recorded in the last story run when the level is entered.
  MetaProgressRecords::LastRun::RunEvents runEvent = MetaProgressRecords::LastRun::RunEvents::none;
  /// The key of `GetDungeonLevel`.
  Zone zone = Zone::dungeon;
  /// The area's name ("The Crypt", "The Bramble", ...), also the key of its shown title.
  std::string areaName;
  /// The floor kinds of one visit, in order; the last is the level's last floor.
  std::vector<Floor> floors;
  /// The floor kind being played now.
  Floor currentFloor = Floor::first;
  /// The level's music.
  engine::AudioClipPtr levelSong;
  /// The look of the level's doors.
  engine::SpritePtr doorSprite;
  /// The backdrop square's colour while the level is current.
  engine::Color backgroundColor = engine::Color::black();
  StageSprites stageSprites;
  /// The events to place, per floor kind.
  std::vector<std::shared_ptr<DungeonEventsToSpawn>> itemsToSpawnOnMap;
  /// The enemy groups, boss groups included.
  std::vector<std::shared_ptr<EnemyEncounter2>> enemyEncounters;
  /// The non-combat events.
  std::vector<std::shared_ptr<EventEncounter2>> eventEncounters;
  /// Hand-made floor layouts replacing the generated `first`, `second`, `third` and `boss`
  /// floors, in that order (index = floor value minus 2).
  std::vector<engine::Ref<engine::GameObject>> levelPrefabs;

  /// The backdrop sets to use now: the first holiday entry of the running holiday, else the
  /// level's own (always its own without a holiday manager).
  [[nodiscard]] const StageSprites& GetStageSprites() const;
};

/// The holiday under way; `None` when no holiday manager exists, as every season then applies.
[[nodiscard]] EventManager::EventType CurrentHoliday() noexcept;
/// A record of that holiday kind applies now (`None` applies in every season).
[[nodiscard]] bool HolidayApplies(EventManager::EventType eventType) noexcept;
