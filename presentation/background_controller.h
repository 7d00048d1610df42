#pragma once
// BackgroundController: the corridor behind the hero, an endless strip of segments dressed
// with the level's stage sprites. While the hero travels from room to room he first walks into
// the picture, then the corridor scrolls past him: a segment that leaves on the left jumps to
// the right end with the next pieces of the running lists.
#include <vector>

#include "dungeon/dungeon_level.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/util/random.h"

class GameManager;
namespace engine {
class Animator;
}

class BackgroundController : public engine::Cloneable<BackgroundController> {
 public:
  /// A segment (or decoration) whose local x falls below this is recycled.
  static constexpr float kRecycleX = -14;
  /// How far a recycled segment jumps: the strip's length, two segments of 14.
  static constexpr float kStripLength = 28;
  static constexpr float kHeroWalkInSpeed = 5.2f;
  static constexpr float kHeroWalkInX = 3;
  /// A child so tagged is a decoration, not a segment.
  static constexpr const char* kSceneryTag = "Scenery";

  static inline BackgroundController* main = nullptr;

  /// Units per second while scrolling.
  float speed = 5;
  /// Set by the dungeon walker while the hero travels.
  bool running = false;
  engine::Ref<engine::Transform> playerTransform;
  /// Parent of the scene's other scrolling visuals (the hero's and the events' figures).
  engine::Ref<engine::Transform> visuals;
  engine::Ref<engine::Transform> particlesParent;
  engine::Ref<engine::GameObject> chaoseParticles;
  engine::Ref<GameManager> gameManager;
  /// The running piece lists and their positions.
  const DungeonLevel::SpriteList* topSprites = nullptr;
  int topSpriteNum = 0;
  const DungeonLevel::SpriteList* middleSprites = nullptr;
  int middleSpriteNum = 0;
  const DungeonLevel::SpriteList* floorSprites = nullptr;
  int floorSpriteNum = 0;

  /// Dresses every segment afresh for the current level (a run started or loaded, a new level).
  void UpdateAllSprites();
  /// Dresses one segment: a whole piece, or a ceiling, a wall and a floor from the running lists.
  void ChangeSprites(engine::Transform& segment);
  /// One step of the scroll: recycles what left on the left, then moves the segments, the
  /// particles and the visuals (but the travelling hero) left by speed x frame time.
  void ScrollBackground(float scrollSpeed);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const DungeonLevel::StageSprites* Stage() const;
  void DressWhole(engine::Transform& segment, const DungeonLevel::StageSprites& stage);
  void DressPiece(engine::Transform& segment, int child, const std::vector<DungeonLevel::SpriteList>& lists,
                  const DungeonLevel::SpriteList*& running, int& position);
  void OfferDecoration(engine::Transform& segment, const DungeonLevel::SpriteList& list);
  engine::Coroutine StartAnimatorLater(engine::Ref<engine::Animator> animator, float delay);
  /// The level last dressed for, so a level set without a call is dressed too.
  const DungeonLevel* dressedLevel_ = nullptr;
  /// The backdrop is no game state: its draws leave the run's shared generator alone, so a
  /// saved or seeded run goes on as it would without a corridor.
  engine::RandomGenerator random_{0x5eed};
};
