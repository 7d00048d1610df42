// A dungeon figure whose conversation opens a door to the Chaos zone beside it.
#include <gtest/gtest.h>

#include "dungeon/create_door.h"
#include "dungeon/door.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/event_npc.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"

namespace {

using engine::GameObject;

TEST(CreateDoor, AnyAnswerOpensADoorToChaosBesideTheFigureAndLetsTheHeroGo) {
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  GameObject* doorTemplate = engine::Templates::Create("Chaos Door");
  doorTemplate->transform().SetPosition({0, -1.5f, 0.5f});
  // The Door sits on a child of the template, so the lookup on the clone has to search its
  // children.
  GameObject* leaf = GameObject::Create("Leaf");
  leaf->transform().SetParent(&doorTemplate->transform(), false);
  leaf->AddComponent<Door>();

  GameObject* room = GameObject::Create("Room");
  room->transform().SetPosition({4, 3, 0});
  auto* event = GameObject::Create("Event")->AddComponent<DungeonEvent>();
  event->cannotWalkAwayFrom = true;
  GameObject* figure = GameObject::Create("Figure");
  figure->transform().SetParent(&room->transform());
  // Room and figure differ in x, 4 against 5, so the expected 7.2 is 5 + 2.2; the same offset from
  // the room would give 6.2.
  figure->transform().SetPosition({5, 3, 0});
  figure->AddComponent<EventNPC>()->dungeonEvent = event;
  auto* doorway = figure->AddComponent<CreateDoor>();
  doorway->doorPrefab = doorTemplate;
  // One frame lets the components start before the answer arrives.
  engine.RunFrames(1);

  // No answer numbered 7 is set up here; it stands for any.
  doorway->InteractFromDialogue(7);
  EXPECT_FALSE(event->cannotWalkAwayFrom);
  ASSERT_EQ(event->itemsToSpawn.size(), 1u);
  // The event holds the template itself, while the door in the room is a clone.
  EXPECT_EQ(event->itemsToSpawn[0].get(), doorTemplate);
  GameObject* made = GameObject::Find("Chaos Door(Clone)");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().parent(), &room->transform());
  EXPECT_FLOAT_EQ(made->transform().position().x, 7.2f);
  // The height is the template's -1.5, not the figure's 3.
  EXPECT_FLOAT_EQ(made->transform().position().y, -1.5f);
  const Door* door = made->GetComponentInChildren<Door>();
  EXPECT_TRUE(door->isPresetZone);
  EXPECT_EQ(door->presetZone, DungeonLevel::Zone::Chaos);
}

}  // namespace
