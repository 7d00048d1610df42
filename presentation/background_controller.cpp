/*
 * Scrolls a strip of background segments past the hero and dresses them in the current level's
 * sprites. Update re-dresses everything when the level changes, lets the hero walk in, then
 * scrolls; a segment that leaves on the left goes back to the right end in new sprites. Ceiling,
 * wall and floor each follow a running sprite list from segment to segment, so multi-part pictures
 * continue across neighbours. Decorations are children of the same strip, told apart by their tag,
 * and are destroyed instead of recycled.
 */
#include "presentation/background_controller.h"

#include "core/singleton.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

namespace {

// The values are child indices, so a segment's children must stand in this order.
enum Piece { kCeiling = 0, kWall = 1, kFloor = 2 };

engine::SpriteRenderer* PieceRenderer(engine::Transform& segment, int piece) {
  // A segment may have fewer children than pieces; the missing ones are skipped.
  return piece < segment.childCount() ? segment.GetChild(piece)->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
}

void Show(engine::Transform& segment, int piece, engine::SpritePtr sprite) {
  if (auto* renderer = PieceRenderer(segment, piece)) renderer->sprite = std::move(sprite);
}

// The list must not be empty; callers check first. The upper bound of Range is exclusive.
template <class List>
const auto& RandomEntry(engine::RandomGenerator& random, const List& list) {
  return list[size_t(random.Range(0, int(list.size())))];
}

}  // namespace

void BackgroundController::Awake() { main = this; }

void BackgroundController::OnDestroy() {
  // A newer controller may have taken `main` already and must keep it.
  if (main == this) main = nullptr;
}

void BackgroundController::Start() {
  if (!gameManager) gameManager = GameManager::main;
}

const DungeonLevel::StageSprites* BackgroundController::Stage() const {
  return gameManager && gameManager->dungeonLevel ? &gameManager->dungeonLevel->GetStageSprites() : nullptr;
}

void BackgroundController::Update() {
  // A run started, loaded or moved on to a level that nobody dressed for.
  if (gameManager && gameManager->dungeonLevel.get() != dressedLevel_) UpdateAllSprites();
  // Re-dressing at will is a developer's key.
  if (engine::Input::GetKeyDown(engine::KeyCode::M) && Singleton::Instance && Singleton::Instance->developmentMode) {
    UpdateAllSprites();
  }
  if (!running) return;
  if (playerTransform && playerTransform->position().x < 0) {
    const engine::Vector3 at = playerTransform->position();
    playerTransform->SetPosition(
        engine::Vector3::MoveTowards(at, {kHeroWalkInX, at.y, at.z}, kHeroWalkInSpeed * engine::Time::deltaTime()));
    // The background waits until the hero has walked in from the left.
    return;
  }
  ScrollBackground(speed);
}

void BackgroundController::ScrollBackground(float scrollSpeed) {
  // Segments and decorations change as they are recycled, so walk a copy.
  for (engine::Transform* child : std::vector(transform().children())) {
    if (child->localPosition().x >= kRecycleX) continue;
    if (child->gameObject().CompareTag(kSceneryTag)) {
      engine::Destroy(&child->gameObject());
      continue;
    }
    const engine::Vector3 at = child->localPosition();
    // Moving by the strip's whole length, not to a fixed x, keeps any overshoot, so the spacing
    // between segments holds.
    child->SetLocalPosition({at.x + kStripLength, at.y, at.z});
    ChangeSprites(*child);
  }
  const engine::Vector3 shift{-scrollSpeed * engine::Time::deltaTime(), 0, 0};
  for (engine::Transform* child : transform().children()) child->SetLocalPosition(child->localPosition() + shift);
  if (particlesParent) particlesParent->Translate(shift);
  if (!visuals) return;
  for (engine::Transform* visual : visuals->children()) {
    // During a run the hero stays in place while the other visuals drift by; otherwise he is
    // shifted with them.
    if (running && visual == playerTransform.get()) continue;
    visual->Translate(shift);
  }
}

void BackgroundController::UpdateAllSprites() {
  // Recorded even when null, so Update does not dress again on every frame.
  dressedLevel_ = gameManager && gameManager->dungeonLevel ? gameManager->dungeonLevel.get() : nullptr;
  if (particlesParent) particlesParent->SetPosition({0, 0, 0});
  if (chaoseParticles) {
    chaoseParticles->SetActive(dressedLevel_ && dressedLevel_->zone == DungeonLevel::Zone::Chaos);
  }
  // These point into the previous level's lists; cleared, they make DressPiece pick a new list for
  // each piece.
  topSprites = middleSprites = floorSprites = nullptr;
  // Dressing can destroy old decorations and add new ones under this same parent, hence the copy.
  for (engine::Transform* child : std::vector(transform().children())) ChangeSprites(*child);
}

void BackgroundController::ChangeSprites(engine::Transform& segment) {
  if (segment.gameObject().CompareTag(kSceneryTag)) {
    engine::Destroy(&segment.gameObject());
    return;
  }
  const DungeonLevel::StageSprites* stage = Stage();
  if (!stage) return;
  // A level without separate walls always uses whole pieces; one with both kinds picks either with
  // even odds.
  const bool whole = !stage->wholePieces.empty() && (stage->walls.empty() || random_.Range(0, 2) == 0);
  if (whole) {
    DressWhole(segment, *stage);
    return;
  }
  DressPiece(segment, kCeiling, stage->ceilings, topSprites, topSpriteNum);
  if (segment.childCount() > kWall) {
    engine::GameObject& wall = segment.GetChild(kWall)->gameObject();
    // A whole piece may have left an animator here, which could go on driving the wall's sprite.
    // It is removed at once, before the new sprite is set.
    if (auto* animator = wall.GetComponent<engine::Animator>()) engine::DestroyImmediate(animator);
  }
  DressPiece(segment, kWall, stage->walls, middleSprites, middleSpriteNum);
  DressPiece(segment, kFloor, stage->floors, floorSprites, floorSpriteNum);
}

void BackgroundController::DressWhole(engine::Transform& segment, const DungeonLevel::StageSprites& stage) {
  const DungeonLevel::SpriteList& entry = RandomEntry(random_, stage.wholePieces);
  const int count = int(entry.spritesThatMustSpawnInOrder.size());
  // The entry is drawn anew each time while the counter carries on, so it is wrapped to this
  // entry's size: with 3 sprites, 2 becomes 3 and returns to 0. An empty entry shows no sprite.
  if (++middleSpriteNum >= count) middleSpriteNum = 0;
  Show(segment, kWall, count > 0 ? entry.spritesThatMustSpawnInOrder[size_t(middleSpriteNum)] : nullptr);
  // The whole picture sits on the wall piece, so the other two are blanked.
  Show(segment, kCeiling, nullptr);
  Show(segment, kFloor, nullptr);
  if (segment.childCount() <= kWall) return;
  engine::GameObject& wall = segment.GetChild(kWall)->gameObject();
  auto* animator = wall.GetComponent<engine::Animator>();
  if (!animator) animator = wall.AddComponent<engine::Animator>();
  if (entry.animators.empty()) return;
  wall.SetActive(true);
  animator->SetController(entry.animators.front());
  animator->SetEnabled(false);
  // Neighbouring pieces do not animate in step.
  StartCoroutine(StartAnimatorLater(animator, random_.Range(0.1f, 0.3f)));
}

void BackgroundController::DressPiece(engine::Transform& segment, int child, const std::vector<DungeonLevel::SpriteList>& lists,
                                      const DungeonLevel::SpriteList*& running, int& position) {
  // A list of 3 sprites dresses three segments at positions 0, 1 and 2; at 3 a new list is drawn.
  // Decorations are offered only at that moment, not for each segment.
  if (!running || position >= int(running->spritesThatMustSpawnInOrder.size())) {
    if (lists.empty()) {
      Show(segment, child, nullptr);
      return;
    }
    position = 0;
    running = &RandomEntry(random_, lists);
    OfferDecoration(segment, *running);
  }
  const auto& sprites = running->spritesThatMustSpawnInOrder;
  Show(segment, child, position < int(sprites.size()) ? sprites[size_t(position)] : nullptr);
  ++position;
}

void BackgroundController::OfferDecoration(engine::Transform& segment, const DungeonLevel::SpriteList& list) {
  if (list.sceneryPrefabs.empty() || random_.Range(0, 2) != 0) return;
  const auto& prefab = RandomEntry(random_, list.sceneryPrefabs);
  if (!prefab) return;
  // Parented to the strip, not the segment, so it scrolls along and is destroyed on the left
  // rather than recycled.
  engine::GameObject* decoration = engine::Instantiate(*prefab, segment.parent());
  const engine::Vector3 at = segment.localPosition();
  // Up to half a unit to either side of the segment, at the prefab's own height, with z one less
  // than the segment's.
  decoration->transform().SetLocalPosition(
      {at.x + random_.Range(-0.5f, 0.5f), prefab->transform().localPosition().y, at.z - 1});
}

engine::Coroutine BackgroundController::StartAnimatorLater(engine::Ref<engine::Animator> animator, float delay) {
  co_await engine::WaitForSeconds(delay);
  // The wall may be dressed again during the wait and lose its animator, so the reference is
  // tested afterwards.
  if (animator) animator->SetEnabled(true);
}
