// The floor spawner's placeholder slots: which free slot a kind takes, how the slots around a
// taken one change their priorities, and the marking of filled slots.
#include <gtest/gtest.h>

#include <vector>

#include "dungeon/dungeon_placeholder.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using SlotType = DungeonSpawner::DungeonEventSpawn::Type;

// The spawner searches the slots standing in the scene, so building a slot is enough for it to be
// found. The engine is declared first because the spawner's initialiser already creates an object
// in it.
class DungeonPlaceholderTest : public ::testing::Test {
 protected:
  // The position matters as much as the priority, since taking a slot changes others by their
  // distance. Passing false for `room` leaves out the DungeonRoom and gives a slot that no room
  // can be drawn from.
  DungeonPlaceholder* AddSlot(SlotType type, int priority, Vector2 at, bool room = true) {
    GameObject* object = GameObject::Create("Slot");
    object->transform().SetPosition({at.x, at.y, 0});
    if (room) object->AddComponent<DungeonRoom>();
    auto* slot = object->AddComponent<DungeonPlaceholder>();
    slot->type = type;
    slot->priority = priority;
    return slot;
  }

  engine::HeadlessEngine engine;
  DungeonSpawner* spawner = GameObject::Create("DungeonSpawner")->AddComponent<DungeonSpawner>();
};

TEST_F(DungeonPlaceholderTest, OnlyTheLowestPriorityIsTakenAndSameKindNeighboursRise) {
  DungeonPlaceholder* near = AddSlot(SlotType::mainPath, 3, {1, 0});
  DungeonPlaceholder* far = AddSlot(SlotType::mainPath, 3, {5, 0});
  DungeonPlaceholder* best = AddSlot(SlotType::mainPath, 2, {0, 0});
  DungeonPlaceholder* otherKind = AddSlot(SlotType::optional, 3, {0, 1});
  EXPECT_EQ(spawner->FindDungeonPlaceholder(SlotType::mainPath), best);
  EXPECT_TRUE(best->used);
  // Taking the slot at the origin raises the one of its kind at distance 1 from 3 to 4, which
  // makes it less likely to be next. The one at distance 5 is out of reach, and the neighbour of
  // another kind is left alone.
  EXPECT_EQ(near->priority, 4);
  EXPECT_EQ(far->priority, 3);
  EXPECT_EQ(otherKind->priority, 3);
  // Equal priorities: either may be drawn, and a used slot is never taken again.
  DungeonPlaceholder* second = spawner->FindDungeonPlaceholder(SlotType::mainPath);
  // The slot at the origin still has the lowest number, 2, but is used; of the other two, 3 now
  // beats 4, so the far one is certain.
  EXPECT_EQ(second, far);
}

TEST_F(DungeonPlaceholderTest, ASlotAbove999IsNeverTaken) {
  // The only slot of its kind, so nothing else can explain the null: 1000 is past the limit, while
  // the 999 added below is still taken.
  AddSlot(SlotType::optional, 1000, {0, 0});
  EXPECT_EQ(spawner->FindDungeonPlaceholder(SlotType::optional), nullptr);
  AddSlot(SlotType::optional, 999, {3, 0});
  EXPECT_NE(spawner->FindDungeonPlaceholder(SlotType::optional), nullptr);
}

TEST_F(DungeonPlaceholderTest, ADangerousRoomPullsNearOptionalRoomsForwardAndPushesFarOnesBack) {
  struct Case {
    float distance;
    int change;
  };
  // Lower numbers are taken sooner, so -2 pulls a room forward and 2 pushes it back. At 1.5 and
  // 2.5 a slot goes from 10 to 8, at 3.5 and 4 it stays at 10, and at 6 it becomes 12.
  const std::vector<Case> cases{{1.5f, -2}, {2.5f, -2}, {3.5f, 0}, {4, 0}, {6, 2}};
  AddSlot(SlotType::optionalDanger, 0, {0, 0});
  std::vector<DungeonPlaceholder*> optional;
  for (const Case& c : cases) optional.push_back(AddSlot(SlotType::optional, 10, {0, c.distance}));
  ASSERT_NE(spawner->FindDungeonPlaceholder(SlotType::optionalDanger), nullptr);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(optional[i]->priority, 10 + cases[i].change) << "at " << cases[i].distance;
  }
}

TEST_F(DungeonPlaceholderTest, MarkingFollowsWhatTheSlotsHoldAndForcedSlotsGrowEager) {
  DungeonPlaceholder* taken = AddSlot(SlotType::optional, 0, {0, 0});
  // A stale mark: nothing hangs under this slot, so the marking has to take it back.
  taken->used = true;
  DungeonPlaceholder* holding = AddSlot(SlotType::optional, 0, {1, 0});
  GameObject::Create("Event", &holding->transform());
  DungeonPlaceholder* forced = AddSlot(SlotType::optional, 3, {2, 0});
  forced->forceFill = true;
  DungeonSpawner::MarkAllFilledRoomsAsUsed();
  EXPECT_FALSE(taken->used);
  EXPECT_TRUE(holding->used);
  // The forced slot holds nothing and drops by 5, from 3 to -2, ahead of ordinary slots starting
  // at 0.
  EXPECT_EQ(forced->priority, -2);
  // Passing false leaves out used slots and keeps the order of creation; passing true returns all
  // three, the used one included.
  EXPECT_EQ(DungeonSpawner::GetDungeonPlaceholdersOfType(SlotType::optional, false),
            (std::vector<DungeonPlaceholder*>{taken, forced}));
  EXPECT_EQ(DungeonSpawner::GetDungeonPlaceholdersOfType(SlotType::optional, true).size(), 3u);
}

TEST_F(DungeonPlaceholderTest, ARandomRoomIsAnyFreeSlotsRoom) {
  DungeonPlaceholder* free = AddSlot(SlotType::mandatoryFight, 0, {0, 0});
  AddSlot(SlotType::optional, 0, {1, 0})->used = true;
  AddSlot(SlotType::optional, 0, {2, 0}, false);
  // The draw ignores the slot's kind but skips used slots and those without a room, which leaves a
  // single candidate and makes the random choice certain. Taking it marks the slot, so the next
  // draw finds none and gives null.
  EXPECT_EQ(spawner->ChooseRandomRoom(), free->GetComponent<DungeonRoom>());
  EXPECT_TRUE(free->used);
  EXPECT_EQ(spawner->ChooseRandomRoom(), nullptr);
}

}  // namespace
