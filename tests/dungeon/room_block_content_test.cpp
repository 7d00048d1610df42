// The shipped room blocks: every block template can be joined on both edges, keeps its rooms
// in the area its mirroring maps onto itself, and every template the spawner lists is read;
// every map room of them is built as the room templates are, with its selector, picture,
// collider and card.
#include <gtest/gtest.h>

#include "dungeon/doom_room_block.h"
#include "dungeon/doom_room_block_templates.h"
#include "dungeon/dungeon_placeholder.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_room_selector.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"

namespace {

using engine::GameObject;
using SlotType = DungeonSpawner::DungeonEventSpawn::Type;

TEST(RoomBlockContentTest, EveryBlockHasConnectionSlotsOnBothEdgesAndStaysInItsArea) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  // Set up before Install, which reads the templates and would otherwise log a skipped one unseen.
  engine::LogCapture log;
  auto* spawner = GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
  DoomRoomBlockTemplates::Install(*spawner);
  EXPECT_FALSE(log.Contains("skipped")) << (log.lines().empty() ? "" : log.lines().front().second);
  // The later floors use three blocks and no template twice, so a smaller pool would force a
  // repeat.
  ASSERT_GE(spawner->dungeonRoomBlockPrefabs.size(), 3u);
  EXPECT_FALSE(spawner->dungeonRoomAttachmentPrefabs.empty());
  EXPECT_TRUE(spawner->brambleOrCryptRooms);
  EXPECT_TRUE(spawner->exitPrefab);
  EXPECT_FALSE(spawner->dungeonBossRoomsPrefabs.empty());
  EXPECT_FALSE(spawner->dungeonFinalBossRoomsPrefabs.empty());

  for (const auto& prefab : spawner->dungeonRoomBlockPrefabs) {
    // Checked before the dereference below. An ASSERT ends the whole test, so blocks after a
    // broken one are not looked at.
    ASSERT_TRUE(prefab);
    const GameObject& block = *prefab;
    const auto* blockComponent = block.GetComponent<DoomRoomBlock>();
    ASSERT_NE(blockComponent, nullptr) << block.name;
    EXPECT_TRUE(blockComponent->roomPrefab) << block.name;
    // Reset for each block, so one block's connection rooms cannot make up for another's.
    bool left = false;
    bool right = false;
    for (const engine::Transform* child : block.transform().children()) {
      const engine::Vector3 at = child->localPosition();
      // Three columns by five rows. A mirroring that maps columns 0 to 2 onto themselves turns x
      // into 2 - x: 0 and 2 swap and 1 stays, while a room at 3 would land at -1, outside the
      // block. This applies to each child, connection room or not.
      EXPECT_TRUE(at.x >= 0 && at.x <= 2 && at.y >= 0 && at.y <= 4) << block.name << ": " << child->gameObject().name;
      if (!DoomRoomBlock::PlaceholderOfType(child->gameObject(), SlotType::connectionRoom)) continue;
      // Exact comparison works because the edge rooms are expected at whole coordinates; one at
      // 0.1 would pass the area check but count for neither edge.
      left = left || at.x == 0;
      right = right || at.x == 2;
    }
    EXPECT_TRUE(left && right) << block.name << " needs connection rooms in columns 0 and 2";
  }
}

TEST(RoomBlockContentTest, EveryMapRoomCarriesItsSelectorPictureColliderAndCard) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  auto* spawner = GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
  DoomRoomBlockTemplates::Install(*spawner);
  // A copy, so adding the other layouts below leaves the spawner's own list as it was.
  std::vector<engine::Ref<GameObject>> layouts = spawner->dungeonRoomBlockPrefabs;
  for (const auto* list : {&spawner->dungeonRoomAttachmentPrefabs, &spawner->dungeonBossRoomsPrefabs,
                           &spawner->dungeonFinalBossRoomsPrefabs}) {
    layouts.insert(layouts.end(), list->begin(), list->end());
  }
  layouts.push_back(spawner->brambleOrCryptRooms);
  // The single room is taken from the first block only. at() throws if no block was read.
  layouts.push_back(spawner->dungeonRoomBlockPrefabs.at(0)->GetComponent<DoomRoomBlock>()->roomPrefab);
  // Without this a missing card template would compare equal to a room's missing card, null to
  // null, and the check below would pass.
  ASSERT_NE(engine::Templates::Get("SimpleCard"), nullptr);
  // Counted because the checks sit inside the loop: layouts without any room would otherwise pass
  // untested.
  size_t rooms = 0;
  for (const auto& layout : layouts) {
    ASSERT_TRUE(layout);
    for (const DungeonRoom* room : layout->GetComponentsInChildren<DungeonRoom>(true)) {
      const GameObject& object = room->gameObject();
      ++rooms;
      EXPECT_NE(object.GetComponent<DungeonRoomSelector>(), nullptr) << layout->name << ": " << object.name;
      EXPECT_EQ(room->cardPrefab.get(), engine::Templates::Get("SimpleCard")) << layout->name << ": " << object.name;
      const auto* picture = object.GetComponent<engine::SpriteRenderer>();
      // An ASSERT, since the next line reads through the pointer; the checks before it only
      // compare and can let the test go on.
      ASSERT_NE(picture, nullptr) << layout->name << ": " << object.name;
      EXPECT_EQ(picture->sortingOrder, 0) << layout->name << ": " << object.name;
      const auto* collider = object.GetComponent<engine::BoxCollider2D>();
      ASSERT_NE(collider, nullptr) << layout->name << ": " << object.name;
      // One unit square, the same as the spacing of the map's cells, so neighbouring rooms'
      // colliders meet without overlapping.
      EXPECT_EQ(collider->size(), engine::Vector2::one()) << layout->name << ": " << object.name;
    }
  }
  // A lower bound, so new layouts can be added without touching the test, while a list that was
  // read only in part is noticed.
  EXPECT_GE(rooms, 50u);
}

}  // namespace
