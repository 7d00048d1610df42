#pragma once
// DungeonPlayer: the hero's figure on the floor map. It decides which rooms the player can see,
// refuses or accepts the player's move requests, walks room by room along a searched path while
// the map monsters and the timed events take their turns, and on arrival plays the room's event.
// Its files: dungeon_player.cpp (the record, the room look-ups, arrival and the events),
// dungeon_player_sight.cpp (the three path rules, visibility and the fog edges),
// dungeon_player_walk.cpp (the move request, the walk and the way back).
#include <span>
#include <string>
#include <vector>

#include "backpack/path_finding.h"
#include "core/custom_input_handler.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class DungeonEvent;
class DungeonRoom;
class DungeonVadivazi;
class GameFlowManager;
class GameManager;
class Player;

class DungeonPlayer : public engine::Cloneable<DungeonPlayer, CustomInputHandler> {
 public:
  using Location = PathFinding::Location;

  /// The figure of the current run scene: set when it wakes, cleared when it is destroyed.
  static inline DungeonPlayer* main = nullptr;

  /// Walking speed in local units per second.
  float speedOfMovement = 4.8f;
  /// The side-view hero's animated object, and its transform.
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::Transform> playerTransform;
  /// The room the hero is bound for.
  engine::Ref<DungeonRoom> room;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  /// From the first step of a walk until its path is used up.
  bool isMoving = false;
  engine::Ref<engine::Animator> animator;
  /// The figure's hover card.
  engine::Ref<engine::GameObject> cardPrefab;
  engine::Ref<engine::GameObject> previewCard;
  float timeToDisplayCard = 0;
  /// Map movement frozen while the hero walks through a door.
  bool locked = false;
  /// One footprint.
  engine::Ref<engine::GameObject> footStepPrefab;
  /// The event of the room the hero stands in or last started.
  engine::Ref<DungeonEvent> dungeonEvent;
  engine::Ref<Player> playerScript;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// The fog edges shown.
  std::vector<engine::Ref<engine::GameObject>> roomFades;
  /// The figure's local position before the current leg of a walk: the room it came from.
  engine::Vector2 lastSpace;
  /// Set while `FindWay` walks the hero back.
  bool isMovingFromLockedDoor = false;

  // ---- move requests and the walk (dungeon_player_walk.cpp) ----
  /// A move request for the room `dest` at (x, y): refused with a reason, or the walk starts.
  void MoveTo(float x, float y, DungeonRoom* dest);
  /// The walk; `simple` goes straight from the closest room to the point without a search.
  engine::Coroutine MoveToRoom(float x, float y, bool simple);
  /// Walks the hero back to the room he came from.
  engine::Coroutine FindWay();

  // ---- sight (dungeon_player_sight.cpp) ----
  /// Recomputes which rooms are visible and redraws the fog edges.
  void FindReachableEvents();
  /// Shows or hides one room.
  void PathFromPlayerToRoom(DungeonRoom& target);
  /// For each room, whether the hero sees it from where he stands: by the line-of-sight rule, or
  /// for a timed event's room by any connected way.
  [[nodiscard]] std::vector<bool> RoomsInSight(std::span<DungeonRoom* const> rooms) const;
  /// Shows a room in sight (every room while the whole map shows), hides one out of it.
  static void ShowRoom(DungeonRoom& target, bool inSight);
  /// The walking rule: a path may end in a room whose event bars the way, never pass one.
  [[nodiscard]] static bool AcceptableSpace(Location& location, bool isDest);
  /// The line-of-sight rule: into the first barring room, one further, then straight on.
  [[nodiscard]] static bool AcceptableSpaceToSeeThrough(Location& location, bool isDest);
  /// Any connected room, whatever its event.
  [[nodiscard]] static bool AcceptableSpaceAnyRoom(Location& location, bool isDest);
  /// Whether the room is open on the side a step from `from` to `to` enters it by.
  [[nodiscard]] static bool EnteredSideOpen(const DungeonRoom& room, engine::Vector2 from, engine::Vector2 to) noexcept;

  // ---- rooms and events (dungeon_player.cpp) ----
  /// The room nearest to the figure (the first of equals), none when none is nearer than 999.
  [[nodiscard]] DungeonRoom* FindClosestRoom() const;
  /// Unless walking, the figure snaps to the closest room.
  void MoveToClosestRoom();
  /// The hero's room holds an unfinished event that bars the way or forbids walking away.
  [[nodiscard]] bool InABlockedroom() const;
  void Shake();
  /// The room's unfinished `Vadivazi` event, else its last unfinished event, or none.
  [[nodiscard]] static DungeonEvent* GetRelevantEvent(float x, float y);
  /// Plays the relevant event where the figure stands.
  void StartEvent();
  /// The end of a walk.
  void Arrive();
  void ArriveAnimation();
  /// The side-view walk into the event.
  engine::Coroutine WalkIntoEvent();
  /// After a run is loaded, restarts an unfinished fight in the hero's room.
  void StartPendingCombatEventAfterLoad();
  /// Forgets the event and destroys the finished events of the hero's room.
  void DeleteEventOnMap();
  /// The figure's hover card.
  void ShowCard();
  void RemoveCard();
  void ConsiderRoom(float x, float y, float z);

  [[nodiscard]] engine::Vector2 position() const;

 protected:
  void Awake() override { main = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  /// What a walk keeps between its steps.
  struct Walk;
  /// The path from the closest room to the point with the walking rule, or false.
  [[nodiscard]] bool FindPathFromClosestRoom(engine::Vector2 to, std::vector<engine::Vector2>& path) const;
  /// A refusal of a move request: the text of the key (and `after`) at the cursor, and a shake.
  void Refuse(const std::string& key, const std::string& after = {});
  void PlayAnimation(const std::string& state);
  void LeaveFootprint(engine::Vector3 target);
  /// The monsters' turns and the timed events' count after a step.
  engine::Coroutine WorldTurn(Walk& walk);
  void SetBackgroundRunning(bool running);
};
