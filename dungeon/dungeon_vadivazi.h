#pragma once
// DungeonVadivazi: the shambler, a monster that lives on the floor map. It sleeps until the hero
// comes into line with it; from then on, after every step of the hero's walk, it moves one room
// closer, and once in the hero's room its `Vadivazi` event starts on arrival.
#include <vector>

#include "backpack/path_finding.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

class DungeonPlayer;

class DungeonVadivazi : public engine::Cloneable<DungeonVadivazi> {
 public:
  using Location = PathFinding::Location;

  /// Where it rests in its room: in front of the room's own children.
  static constexpr engine::Vector3 kRestingPosition{0, 0, -1.1f};

  /// Its look once awake; the sleeping look is the object's authored sprite.
  engine::SpritePtr awakeSprite;
  /// Its world position when it last searched for the hero.
  engine::Vector2 start;
  /// Where its next move goes: a room's position, or (0, 0) in its new room's space while moving.
  engine::Vector2 destination;
  /// Its next move has somewhere to go.
  bool active = false;
  static inline float currentSpeed = 0;
  engine::Ref<DungeonPlayer> dungeonPlayer;
  bool asleep = true;
  /// The last path found towards the hero: its own position first, the hero's not included.
  std::vector<engine::Vector2> outPath;
  /// A visual effect created as its child when it starts.
  engine::Ref<engine::GameObject> effectPrefab;

  /// Wakes when the hero stands in its row or column with open passages all the way.
  void ConsiderWaking();
  /// Finds the way to the hero and sets where the next move goes.
  void SetPath();
  /// Moves into the room at `destination`.
  engine::Coroutine Move();
  void PlayAwakeAnimation();
  /// Every room at the point becomes its parent in turn (the last wins), its world position kept.
  void SetNewRoom(float x, float y);
  /// The line rule: straight lines through open passages, whatever the rooms hold.
  [[nodiscard]] static bool AcceptableSpaceWakeVadivazi(Location& location, bool isDest);
  /// The chase rule: any connected room, whatever its event.
  [[nodiscard]] static bool AcceptableSpaceVadivazi(Location& location, bool isDest);

  [[nodiscard]] engine::Vector2 position() const;

 protected:
  void Start() override;

 private:
  /// The figure's position, or none.
  [[nodiscard]] bool HeroPosition(engine::Vector2& at) const;
};
