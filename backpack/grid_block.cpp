// GridBlock: dragging a level-up block, dropping it onto the bag or sending it back, and its
// idle bobbing.
#include "backpack/grid_block.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backpack/grid_square.h"
#include "backpack/level_up_manager.h"
#include "combat/player.h"
#include "core/digital_cursor.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

namespace {

using engine::Vector2;
using engine::Vector3;

/// A placed block may stand no farther out than this (local cells).
constexpr double kMaxPlacedX = 7.9;
constexpr float kMaxPlacedY = 3.9f;
/// Glide speed back to the rest position, units per second.
constexpr float kGlideSpeed = 50;
/// A pad drop needs the drag to have lasted this long, so the pick-up press does not drop it.
constexpr float kPadDropDelay = 0.3f;

/// The primary pointer is down: the mouse's left button or a finger still on the screen.
bool PointerHeld() {
  // Touches that mirror the mouse are left out below, since the button test already covers the
  // mouse.
  if (engine::Input::GetMouseButton(0)) return true;
  const auto& touches = engine::Input::system().touches();
  return std::any_of(touches.begin(), touches.end(), [](const engine::Touch& t) {
    return !t.fromMouse && t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
  });
}

bool UsesController() {
  return DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::controller;
}

/// A quarter-turn count for the angle, rounded half to even, in 0..3.
int QuarterTurns(float degrees) {
  // The remainder keeps the sign of the angle, so negative turns are shifted up: -90 gives -1 and
  // then 3, while 450 gives 5 and then 1. Only the parity matters to the callers, which swap width
  // and height on odd turns.
  const int turns = engine::Numbers::RoundToInt(degrees / 90.0f) % 4;
  return turns < 0 ? turns + 4 : turns;
}

/// Clamps as the block's limits need: the lower bound wins when the two cross.
float ClampTo(float v, float low, float high) { return v < low ? low : (v > high ? high : v); }

float SnapToLattice(float v, int extent) {
  // Squares sit on whole coordinates, so a block with an odd extent centres on a whole number and
  // one with an even extent halfway between two. At 1.3, an extent of 3 snaps to 1, while an
  // extent of 2 snaps to 1.5 and covers cells 1 and 2.
  return extent % 2 != 0 ? engine::Numbers::RoundHalfEven(v) : engine::Numbers::RoundHalfEven(v - 0.5f) + 0.5f;
}

void Tint(engine::Transform& t, engine::Color color) {
  if (auto* renderer = t.gameObject().GetComponent<engine::SpriteRenderer>()) renderer->color = color;
}

LevelUpManager* SceneLevelUpManager() {
  // Falls back to a scene search when no manager is registered; the result can still be null, so
  // callers check it.
  return LevelUpManager::main ? LevelUpManager::main : engine::FindObjectOfType<LevelUpManager>();
}

}  // namespace

std::vector<GridBlock*> GridBlock::allGridBlocks;

// The list outlives scenes: a block never stays in it past its end.
GridBlock::~GridBlock() { std::erase(allGridBlocks, this); }

void GridBlock::Awake() {
  if (std::find(allGridBlocks.begin(), allGridBlocks.end(), this) == allGridBlocks.end()) allGridBlocks.push_back(this);
}

void GridBlock::Start() {
  gameManager = GameManager::main;
  storedPosition = transform().localPosition();
  // The rest position is kept no lower than -3, so a block authored at -4.2 returns to and bobs at
  // -3.
  storedPosition.y = std::max(storedPosition.y, -3.0f);
}

// ---- input ----

void GridBlock::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  // With overrideKeyName set, any key starts the drag.
  if (keyName == "confirm" || overrideKeyName) StartDrag();
}

void GridBlock::OnColliderPressed() {
  // Pointer presses count only in cursor style; in other styles the drag starts through
  // OnPressStart.
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) StartDrag();
}

void GridBlock::Rotate(float angle) {
  // Goes on when nothing is being dragged or when the dragged object is this block.
  if (gameManager && gameManager->draggingItem && gameManager->draggingItem.get() != &gameObject()) return;
  // Only a finger turns blocks; the pointer and the pad leave them as they are.
  const auto& touches = engine::Input::system().touches();
  const auto finger = std::find_if(touches.begin(), touches.end(), [](const engine::Touch& t) { return !t.fromMouse; });
  const engine::Camera* camera = engine::Camera::main();
  if (finger == touches.end() || !camera) return;
  const Vector3 pivot = camera->ScreenToWorldPoint({finger->position.x, finger->position.y, 0});
  const Vector3 from = transform().position() - Vector3{pivot.x, pivot.y, 0};
  const float radians = angle * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  // Moves the block around the finger, and the next call turns the block itself by the same angle;
  // together they make it revolve about the touched point. For 90 degrees, an offset of (1, 0)
  // from the finger becomes (0, 1). Depth is kept.
  transform().SetPosition({pivot.x + c * from.x - s * from.y, pivot.y + s * from.x + c * from.y, transform().position().z});
  transform().Rotate(angle);
}

// ---- placement ----

Vector2 GridBlock::LimitPosition(Vector2 pos) const {
  if (!gameManager || !gameManager->upperLeft) return pos;
  // Nine tenths of the size is used, so the block's edge may pass the limit by a twentieth of its
  // extent on each side.
  float w = 0.9f * size.x, h = 0.9f * size.y;
  if (QuarterTurns(transform().eulerAngles().z) % 2 == 1) std::swap(w, h);
  const Vector3 upperLeft = gameManager->upperLeft->position();
  const Vector3 parent = transform().parent() ? transform().parent()->position() : Vector3{};
  // The horizontal range mirrors the left edge about zero. With the corner at x = -9, a block two
  // cells wide and a parent at 0, w is 1.8 and x stays within -8.1 to 8.1.
  return {ClampTo(pos.x, upperLeft.x + w / 2 + parent.x, -upperLeft.x - w / 2 + parent.x),
          ClampTo(pos.y, h / 2 - 0.5f + parent.y - 7.65f, upperLeft.y - h / 2 + parent.y)};
}

void GridBlock::SnapRotation() {
  const Vector3 angles = transform().localEulerAngles();
  // Tilt about the other two axes is dropped as well. Halves go to the even turn: 45 degrees
  // becomes 0 and 135 becomes 180.
  transform().SetLocalEulerAngles({0, 0, 90.0f * float(engine::Numbers::RoundToInt(angles.z / 90.0f))});
}

Vector2 GridBlock::RoundPosition(Vector2 newPos) {
  // Rotation is squared up first because the extents below depend on it, so calling this also
  // changes the block. A 2 by 1 block turned once is 1 wide and 2 tall: its x snaps to a whole
  // number and its y to a half.
  SnapRotation();
  const bool turned = QuarterTurns(transform().localEulerAngles().z) % 2 == 1;
  const int vertical = engine::Numbers::RoundToInt(turned ? size.x : size.y);
  const int horizontal = engine::Numbers::RoundToInt(turned ? size.y : size.x);
  return {SnapToLattice(newPos.x, horizontal), SnapToLattice(newPos.y, vertical)};
}

void GridBlock::MoveToMouse(bool& wasMoved) {
  wasMoved = false;
  if (!DigitalCursor::main) return;
  const Vector3 cursor = DigitalCursor::main->transform().position();
  // The limits apply in world space, so the cursor is clamped before it is converted to the
  // parent's space.
  const Vector2 limited = LimitPosition({cursor.x, cursor.y});
  const engine::Transform* parent = transform().parent();
  const Vector3 local = parent ? parent->InverseTransformPoint({limited.x, limited.y, 0}) : Vector3{limited.x, limited.y, 0};
  Vector2 at{local.x, local.y};
  // A controller drag steps from cell to cell; a pointer drag follows smoothly and is snapped only
  // by StopDrag.
  if (UsesController()) at = RoundPosition(at);
  transform().SetLocalPosition({at.x, at.y, -5.5f});
}

void GridBlock::RebindTransforms() {
  // The space is refunded once for the whole block, matching the single space StopDrag spends. A
  // block that was not placed has no squares listed, so calling this on it refunds nothing.
  if (!transforms.empty()) {
    if (LevelUpManager* manager = SceneLevelUpManager()) manager->ChangeSpaces(1);
  }
  for (const engine::Ref<engine::Transform>& square : transforms) {
    if (!square) continue;
    square->SetParent(&transform());
    // Clears the red that StopDrag may have put on a square that did not fit.
    Tint(*square, engine::Color::white());
  }
  // Emptying the list makes a second call harmless: without it the space would be refunded again.
  transforms.clear();
}

void GridBlock::HideRotateHint() const {
  if (LevelUpManager::main && LevelUpManager::main->button && LevelUpManager::main->button->activeSelf()) {
    LevelUpManager::main->OpenOrCloseTextRotate(false);
  }
}

void GridBlock::StartDrag() {
  if (gameManager) gameManager->isShowCardButton = true;
  // The block's own squares come back before anything moves, so that they travel with it as
  // children during the drag.
  RebindTransforms();
  // At most one block is placed at a time: picking any up sends a placed one home.
  for (GridBlock* other : std::vector<GridBlock*>(allGridBlocks)) {
    if (other == this || !other->isAnchored) continue;
    other->isAnchored = false;
    // The glide home is carried out by Update over the following frames.
    other->isMoving = true;
    other->RebindTransforms();
  }
  if (SoundManager::main) SoundManager::main->PlaySFX("pickup");
  if (gameManager) gameManager->draggingItem = &gameObject();
  SnapRotation();
  startRotation = transform().eulerAngles();
  startPosition = transform().position();
  if (UsesController()) {
    difference = {0, 0};
    const Vector3 local = transform().localPosition();
    const Vector2 snapped = RoundPosition({local.x, local.y});
    transform().SetLocalPosition({snapped.x, snapped.y, -5});
  } else if (DigitalCursor::main) {
    const Vector3 cursor = DigitalCursor::main->transform().position();
    difference = {transform().position().x - cursor.x, transform().position().y - cursor.y};
  }
  isDragging = true;
  if (LevelUpManager::main && LevelUpManager::main->button && LevelUpManager::main->button->activeSelf()) {
    LevelUpManager::main->OpenOrCloseTextRotate(true);
  }
  isAnchored = false;
  isMoving = false;
  // Runs after all squares have left the bag, so that the resize works without them.
  if (LevelUpManager* manager = SceneLevelUpManager()) manager->ResizeAllBackpacks();
}

bool GridBlock::TouchesBag() const {
  static constexpr Vector2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  for (Vector2 direction : kDirections) {
    // Probes one cell away from the centre of each box in each direction. A block of two squares
    // side by side also hits its own neighbour, which is why hits belonging to this block are
    // skipped.
    for (const engine::BoxCollider2D* box : gameObject().GetComponentsInChildren<engine::BoxCollider2D>()) {
      const Vector3 at = box->transform().position();
      for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(Vector2{at.x, at.y} + direction)) {
        const engine::Transform& other = hit->transform();
        if (other.parent() == &transform() || &other == &transform()) continue;
        if (hit->gameObject().GetComponent<GridSquare>()) return true;
      }
    }
  }
  return false;
}

void GridBlock::StopDrag() {
  if (gameManager) {
    gameManager->isShowCardButton = false;
    if (gameManager->draggingItem.get() == &gameObject()) gameManager->draggingItem = nullptr;
  }
  isDragging = false;
  HideRotateHint();
  dragTime = 0;
  const Vector3 current = transform().localPosition();
  const Vector2 snapped = RoundPosition({current.x, current.y});
  // The position is snapped before the checks below, which probe neighbours and limits where the
  // block would really stand.
  transform().SetLocalPosition({snapped.x, snapped.y, -5});

  // Must run while the squares are still children of the block, since that is how it finds its
  // boxes and recognises its own hits.
  const bool touching = TouchesBag();
  const Vector3 local = transform().localPosition();
  const bool vaduzur = Player::main && Player::main->characterName == Character::CharacterName::Vaduzur;
  // Snapped coordinates are whole or half numbers, so x passes at 7.5 but not at 8, and y at 3.5
  // but not at 4. Vaduzur may drop a block away from the bag, but the limits still hold. A refused
  // block keeps its squares, spends no space and glides home.
  if (double(local.x) < -kMaxPlacedX || double(local.x) > kMaxPlacedX || local.y <= -kMaxPlacedY ||
      local.y >= kMaxPlacedY || (!touching && !vaduzur)) {
    isAnchored = false;
    isMoving = true;
    return;
  }

  LevelUpManager* manager = SceneLevelUpManager();
  if (manager) manager->ChangeSpaces(-1);
  isAnchored = true;
  engine::Transform* bag = transform().parent();
  // Columns from -reach to reach count as inside: a maxSizeX of 3 allows -4 to 4. Without a
  // manager only column 0 does.
  const int reach = manager ? manager->maxSizeX + 1 : 0;
  // Handing a square to the bag removes it from the children, so the first child is taken until
  // none is left; counting an index up would skip squares.
  while (transform().childCount() > 0) {
    engine::Transform& square = *transform().GetChild(0);
    // Over an existing square of the bag it may not stay.
    const Vector3 at = square.position();
    for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({at.x, at.y})) {
      const engine::Transform& other = hit->transform();
      if (&other != &square && other.gameObject().CompareTag("GridSquare") && other.parent() == bag) {
        Tint(square, engine::Color::red());
      }
    }
    // Remembered so that RebindTransforms can bring exactly these squares back.
    transforms.emplace_back(&square);
    square.SetParent(bag);
    const Vector3 placed = square.localPosition();
    // Rounded in the bag's space, so each square lands on a whole cell whatever small error the
    // block's rotation left.
    square.SetLocalPosition({engine::Numbers::RoundHalfEven(placed.x), engine::Numbers::RoundHalfEven(placed.y), -4});
    const Vector3 cell = square.localPosition();
    // A square out of bounds is only marked red; it is still handed over, and the block counts as
    // placed.
    if (cell.x < float(-reach) || cell.x > float(reach) || cell.y < -2 || cell.y > 2) Tint(square, engine::Color::red());
  }
  if (manager) manager->ResizeAllBackpacks();
}

// ---- every frame ----

void GridBlock::Update() {
  const float dt = engine::Time::deltaTime();
  if (isDragging) {
    bool wasMoved = false;
    MoveToMouse(wasMoved);
    const DigitalCursor* cursor = DigitalCursor::main;
    // Letting go ends a pointer drag at once. A controller holds nothing down, so there the drag
    // lasts until confirm is pressed again.
    if (!PointerHeld() && !UsesController()) {
      StopDrag();
    } else if (cursor && cursor->GetInputDown("confirm") && dragTime > kPadDropDelay) {
      StopDrag();
    }
    dragTime += dt;
    // Cancelling sends the block home without touching the bag: StartDrag had already taken back
    // its squares and the space.
    if (cursor && cursor->GetInputDown("cancel")) {
      if (gameManager && gameManager->draggingItem.get() == &gameObject()) gameManager->draggingItem = nullptr;
      isMoving = true;
      isDragging = false;
      isAnchored = false;
      HideRotateHint();
      dragTime = 0;
    }
  } else if (isMoving) {
    dragTime = 0;
    const Vector3 local = transform().localPosition();
    // Only x and y decide arrival; a remaining difference in depth is corrected by the idle
    // branch, which sets the full position.
    if (Vector2::Distance({local.x, local.y}, {storedPosition.x, storedPosition.y}) <= 0.01f) {
      isMoving = false;
    } else {
      // The step is capped at the target, so the block does not overshoot. At 60 frames a second
      // it covers about 0.83 units a frame.
      transform().SetLocalPosition(Vector3::MoveTowards(local, storedPosition, kGlideSpeed * dt));
    }
  } else if (!isAnchored) {
    dragTime = 0;
    bounceTime += dt / 3;
    if (bounceTime > 1) bounceTime = 0;
    // One cycle takes three seconds. The offset falls from 0.125 at phase 0 to 0 at phase 0.5 and
    // climbs back to 0.125 at phase 1, so the wrap to 0 shows no jump.
    transform().SetLocalPosition(storedPosition + Vector3{0, 1, 0} * (std::abs(0.5f - bounceTime) * 0.25f));
  }
}
