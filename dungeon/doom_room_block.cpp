// DoomRoomBlock: attachments, mirroring, edge rooms and corridors.
#include "dungeon/doom_room_block.h"

#include <cmath>
#include <utility>
#include <vector>

#include "dungeon/dungeon_placeholder.h"
#include "dungeon/dungeon_room.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Filling comes first so that the attached rooms are already children and get mirrored with the
// block. The two draws are independent, which gives four equally likely layouts: as authored,
// flipped one way, flipped the other way, or both.
void DoomRoomBlock::Start() {
  FillAttachments();
  if (engine::Random::Range(0, 2) == 1) Mirror(true);
  if (engine::Random::Range(0, 2) == 1) Mirror(false);
}

void DoomRoomBlock::FillAttachments() {
  // The markers are collected before anything changes, because the filling adds, moves and
  // destroys children of the very list walked here.
  std::vector<GameObject*> markers;
  for (Transform* child : transform().children()) {
    if (child->gameObject().CompareTag("AttachmentRoom")) markers.push_back(&child->gameObject());
  }
  if (markers.empty()) return;
  const auto* spawner = DungeonSpawner::main;
  if (!spawner || spawner->dungeonRoomAttachmentPrefabs.empty()) {
    engine::Debug::LogWarning("Room block " + gameObject().name + " has attachment markers but no attachment rooms to fill them");
    return;
  }
  for (GameObject* marker : markers) {
    const auto& groups = spawner->dungeonRoomAttachmentPrefabs;
    // The upper end of the range is excluded: three groups draw 0, 1 or 2. An empty entry leaves
    // its marker in place.
    const GameObject* group = groups[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(groups.size())))].get();
    if (!group) continue;
    // The group is only a carrier. Its rooms are moved up to be direct children of the block,
    // since Mirror, OpenEdge, GetBlockOfType and ConnectRooms start from direct children.
    GameObject* attachment = engine::Instantiate(*group, marker->transform().position(), 0, &transform());
    engine::Destroy(marker);
    while (attachment->transform().childCount() > 0) attachment->transform().GetChild(0)->SetParent(&transform());
    engine::Destroy(attachment);
  }
}

void DoomRoomBlock::Mirror(bool vertical) {
  for (Transform* child : transform().children()) {
    const Vector3 p = child->localPosition();
    // Rows mirror around 2 and columns around 1: row 1 becomes 3 and row 2 stays, column 0 becomes
    // 2. Mirroring twice on the same axis restores the block.
    child->SetLocalPosition(vertical ? Vector3{p.x, 4 - p.y, p.z} : Vector3{2 - p.x, p.y, p.z});
    if (DungeonRoom* room = child->gameObject().GetComponent<DungeonRoom>()) {
      if (vertical) {
        // The walls have to move with the room: one that was closed above is closed below after
        // the flip.
        std::swap(room->upBlocked, room->downBlocked);
      } else {
        std::swap(room->leftBlocked, room->rightBlocked);
      }
    }
  }
}

DungeonPlaceholder* DoomRoomBlock::PlaceholderOfType(const GameObject& object, Type type) {
  for (DungeonPlaceholder* slot : object.GetComponentsInChildren<DungeonPlaceholder>(true)) {
    if (slot->type == type) return slot;
  }
  return nullptr;
}

GameObject* DoomRoomBlock::GetRightBlock(Type type) { return OpenEdge(type, true); }

GameObject* DoomRoomBlock::GetLeftBlock(Type type) { return OpenEdge(type, false); }

// The first pass finds the edge column, the second opens every room on it. With matching slots at
// x 0, 2 and 2, the right edge is 2: both rooms there open and one of them is drawn, while the
// room at 0 keeps its slot. A room further out without such a slot does not move the edge.
GameObject* DoomRoomBlock::OpenEdge(Type type, bool rightEdge) {
  // The edge column: the largest local x (or the smallest) among the children with such a slot.
  float edge = rightEdge ? -999.0f : 999.0f;
  std::vector<std::pair<GameObject*, DungeonPlaceholder*>> withSlot;
  for (Transform* child : transform().children()) {
    DungeonPlaceholder* slot = PlaceholderOfType(child->gameObject(), type);
    if (!slot) continue;
    withSlot.emplace_back(&child->gameObject(), slot);
    const float x = child->localPosition().x;
    if (rightEdge ? x > edge : x < edge) edge = x;
  }
  std::vector<GameObject*> opened;
  for (const auto& [child, slot] : withSlot) {
    const float x = child->transform().localPosition().x;
    // The exact comparison works because edge was copied from one of these same positions.
    if (rightEdge ? x < edge : x > edge) continue;
    if (DungeonRoom* room = child->GetComponent<DungeonRoom>()) (rightEdge ? room->rightBlocked : room->leftBlocked) = false;
    // The slot loses its old type, so a later search for that type passes this room over, unless
    // the type was mandatoryFight itself.
    slot->type = Type::mandatoryFight;
    opened.push_back(child);
  }
  if (opened.empty()) return nullptr;
  return opened[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(opened.size())))];
}

GameObject* DoomRoomBlock::GetBlockOfType(Type type) const {
  for (Transform* child : transform().children()) {
    if (PlaceholderOfType(child->gameObject(), type)) return &child->gameObject();
  }
  return nullptr;
}

// From (2, 1) to a height of 3 the corridor stands at x 3 with rooms at y 1, 2 and 3. The x of
// `end` is not used. At equal heights a single room opens to both sides.
void DoomRoomBlock::ConnectRooms(Vector2 start, Vector2 end) {
  if (!roomPrefab) {
    engine::Debug::LogError("Room block " + gameObject().name + " has no corridor room");
    return;
  }
  const float c = start.x + 1;
  const auto corridorRoom = [&](float y) {
    GameObject* room = engine::Instantiate(*roomPrefab, &transform());
    room->transform().SetLocalEulerAngles({0, 0, 0});
    room->transform().SetLocalPosition({c, y, 0});
    return room->GetComponent<DungeonRoom>();
  };
  DungeonRoom* latest = corridorRoom(start.y);
  if (latest) latest->leftBlocked = false;
  // Positions are floats, so the rows are rounded to whole numbers; the loop below could otherwise
  // step past its end without ever meeting it.
  int g = static_cast<int>(std::nearbyint(start.y));
  const int t = static_cast<int>(std::nearbyint(end.y));
  // Rounding never reverses the order of two heights, so this step leads g towards t.
  const int step = start.y < end.y ? 1 : -1;
  while (g != t) {
    g += step;
    const Vector3 cell{c, static_cast<float>(g), 0};
    bool taken = false;
    for (Transform* child : transform().children()) {
      // Positions within about 0.00001 of the cell count as the same place, which absorbs float
      // error.
      if ((child->localPosition() - cell).sqrMagnitude() <= 1e-10f) taken = true;
    }
    // An occupied cell gets no second room, and latest stays on the last room made here, which is
    // the one opened to the right below.
    if (!taken) latest = corridorRoom(static_cast<float>(g));
  }
  if (latest) latest->rightBlocked = false;
}
