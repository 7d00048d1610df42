// The shipped room blocks: every block template can be joined on both edges, keeps its rooms
// in the area its mirroring maps onto itself, and every template the spawner lists is read.
#include <gtest/gtest.h>

#include "dungeon/doom_room_block.h"
#include "dungeon/doom_room_block_templates.h"
#include "dungeon/dungeon_placeholder.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/testing/headless_engine.h"

namespace {

using engine::GameObject;
using SlotType = DungeonSpawner::DungeonEventSpawn::Type;

TEST(RoomBlockContentTest, EveryBlockHasConnectionSlotsOnBothEdgesAndStaysInItsArea) {
  engine::HeadlessEngine engine{SATCHEL_CONTENT_DIR};
  engine::LogCapture log;
  auto* spawner = GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
  DoomRoomBlockTemplates::Install(*spawner);
  EXPECT_FALSE(log.Contains("skipped")) << (log.lines().empty() ? "" : log.lines().front().second);
  ASSERT_GE(spawner->dungeonRoomBlockPrefabs.size(), 3u);
  EXPECT_FALSE(spawner->dungeonRoomAttachmentPrefabs.empty());
  EXPECT_TRUE(spawner->brambleOrCryptRooms);
  EXPECT_TRUE(spawner->exitPrefab);
  EXPECT_FALSE(spawner->dungeonBossRoomsPrefabs.empty());
  EXPECT_FALSE(spawner->dungeonFinalBossRoomsPrefabs.empty());

  for (const auto& prefab : spawner->dungeonRoomBlockPrefabs) {
    ASSERT_TRUE(prefab);
    const GameObject& block = *prefab;
    const auto* blockComponent = block.GetComponent<DoomRoomBlock>();
    ASSERT_NE(blockComponent, nullptr) << block.name;
    EXPECT_TRUE(blockComponent->roomPrefab) << block.name;
    bool left = false;
    bool right = false;
    for (const engine::Transform* child : block.transform().children()) {
      const engine::Vector3 at = child->localPosition();
      EXPECT_TRUE(at.x >= 0 && at.x <= 2 && at.y >= 0 && at.y <= 4) << block.name << ": " << child->gameObject().name;
      if (!DoomRoomBlock::PlaceholderOfType(child->gameObject(), SlotType::connectionRoom)) continue;
      left = left || at.x == 0;
      right = right || at.x == 2;
    }
    EXPECT_TRUE(left && right) << block.name << " needs connection rooms in columns 0 and 2";
  }
}

}  // namespace
