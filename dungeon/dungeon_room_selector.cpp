/*
 * Gives map rooms a sprite that matches their open sides. A raised getRoomShape on one selector
 * makes Update run ChooseSprite on every selector found; that refreshes the four open-side flags
 * of the DungeonRoom on the same object, turns them into a shape index and draws one of the
 * spawner's three sprite lists. Neighbours are found by position in the shared
 * DungeonRoom::allRooms, so rooms must stand at their final places first. The spawner reference is
 * taken in Start, and without it only the flags are refreshed.
 */
#include "dungeon/dungeon_room_selector.h"

#include <string>

#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"

namespace {

// Y grows upwards. RoomHere compares its direction with these values to tell which wall of the
// neighbour to test.
constexpr engine::Vector2 kLeft{-1, 0}, kRight{1, 0}, kUp{0, 1}, kDown{0, -1};

/// The scene an object belongs to, as the log names it.
[[nodiscard]] const char* SceneName(const engine::GameObject& object) {
  return object.keptAcrossLoads() ? "DontDestroyOnLoad" : "Game";
}

}  // namespace

int DungeonRoomSelector::ShapeIndex(bool left, bool right, bool up, bool down) noexcept {
  // Indexed by the open sides as bits: left 8, right 4, up 2, down 1.
  static constexpr std::array<int, 16> kShapes{
      0,   // none
      1,   // down
      0,   // up
      4,   // up, down
      2,   // right
      7,   // down, right
      6,   // up, right
      10,  // up, down, right
      3,   // left
      8,   // left, down
      9,   // left, up
      12,  // left, up, down
      5,   // left, right
      11,  // left, down, right
      13,  // left, up, right
      14,  // all four
  };
  // Left and down open give 8 + 1 = 9, and entry 9 is shape 8. Reordering the bits means
  // reordering the table.
  return kShapes[size_t(left) << 3 | size_t(right) << 2 | size_t(up) << 1 | size_t(down)];
}

// The first room close enough decides the answer; later ones are not looked at.
bool DungeonRoomSelector::RoomHere(float x, float y, float dx, float dy) const {
  const engine::Vector2 there{x + dx, y + dy};
  const engine::Vector2 direction{dx, dy};
  // Rooms kept across loads and rooms of the run scene share one list, so a room of the other kind
  // at the same spot must not count as a neighbour.
  const bool ownScene = gameObject().keptAcrossLoads();
  for (DungeonRoom* room : DungeonRoom::allRooms) {
    if (room->gameObject().keptAcrossLoads() != ownScene) {
      engine::Debug::Log(std::string("removing room because Scene A is ") + SceneName(room->gameObject()) +
                  " and Scene B is " + SceneName(gameObject()));
      continue;
    }
    // From (2, 3) looking right the target is (3, 3): a room at (3.4, 3) matches, one at (3.5, 3)
    // does not.
    if (engine::Vector2::Distance(room->position(), there) >= 0.5f) continue;
    // The wall to test is the one facing back, so a neighbour on the right is asked about its left
    // side.
    if (direction == kRight) return !room->leftBlocked;
    if (direction == kLeft) return !room->rightBlocked;
    if (direction == kUp) return !room->downBlocked;
    if (direction == kDown) return !room->upBlocked;
    return true;
  }
  return false;
}

void DungeonRoomSelector::RefreshRoomConnections() {
  if (!dungeonRoom) dungeonRoom = GetComponent<DungeonRoom>();
  DungeonRoom* room = dungeonRoom.get();
  if (!room) return;
  const engine::Vector2 at = room->position();
  // A side is open only when neither wall blocks it. A blocked own wall skips the search.
  const auto open = [&](bool blocked, engine::Vector2 side) { return !blocked && RoomHere(at.x, at.y, side.x, side.y); };
  room->left = open(room->leftBlocked, kLeft);
  room->right = open(room->rightBlocked, kRight);
  room->up = open(room->upBlocked, kUp);
  room->down = open(room->downBlocked, kDown);
}

void DungeonRoomSelector::ChooseSprite() {
  RefreshRoomConnections();
  const DungeonRoom* room = dungeonRoom.get();
  DungeonSpawner* spawner = dungeonSpawner.get();
  if (!room || !spawner) return;
  const int shape = ShapeIndex(room->left, room->right, room->up, room->down);
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  const std::array<const std::vector<engine::SpritePtr>*, 3> variants{&spawner->roomSprites, &spawner->roomSprites2,
                                                                      &spawner->roomSprites3};
  // Drawn anew on each call, so a room may change variant while its shape stays the same.
  const std::vector<engine::SpritePtr>& sprites = *variants[size_t(engine::Random::Cosmetic().Range(0, 3))];
  // A list too short for the shape leaves the present sprite in place.
  if (spriteRenderer && size_t(shape) < sprites.size()) spriteRenderer->sprite = sprites[size_t(shape)];
}

void DungeonRoomSelector::Start() { dungeonSpawner = DungeonSpawner::main; }

void DungeonRoomSelector::Update() {
  if (!getRoomShape) return;
  getRoomShape = false;
  // The order does not matter: RoomHere reads the neighbours' walls and positions, not the flags
  // this pass rewrites.
  for (DungeonRoomSelector* selector : engine::FindObjectsOfType<DungeonRoomSelector>()) selector->ChooseSprite();
}
