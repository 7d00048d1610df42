// The raid's placement over its two areas, and the shop's hero and zone card keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/item2.h"
#include "platform/core/templates.h"
#include "tests/town/town_fixture.h"
#include "town/raid_manager.h"
#include "town/store_atlas.h"

namespace town_test {
namespace {

using Hero = Character::CharacterName;
using Zone = DungeonLevel::Zone;
using Names = std::vector<std::string>;

class RaidPlacement : public TownFixture {
 protected:
  RaidPlacement() {
    raid = engine::GameObject::Create("Raid")->AddComponent<RaidManager>();
    // Disabled before any frame runs, so raiders appear only when a test calls
    // SpawnObjectsInPositions itself.
    raid->SetEnabled(false);
    const auto corner = [](float x, float y) {
      engine::GameObject* made = engine::GameObject::Create("Corner");
      made->transform().SetPosition({x, y, 0});
      return &made->transform();
    };
    // Two areas of 10 by 10 with a gap between them: x from 0 to 10 and from 20 to 30, both with y
    // from 0 to 10.
    raid->upperLeft = corner(0, 10);
    raid->lowerRight = corner(10, 0);
    raid->upperLeft2 = corner(20, 10);
    raid->lowerRight2 = corner(30, 0);
    raid->npcsParent = &engine::GameObject::Create("NPCS")->transform();
    raid->npcRaidParent = &engine::GameObject::Create("Raiders")->transform();
    for (const char* name : {"Fire", "Banner", "Tent", "Totem"}) engine::Templates::Create(name);
    raid->objectsToSpawn = {engine::Templates::Get("Fire")};
  }
  /// A collider over the whole of both areas.
  void Crowd() {
    engine::GameObject* cover = engine::GameObject::Create("Cover");
    // Centred at (15, 5) with a size of 40 by 20, the box reaches from -5 to 35 in x and from -5
    // to 15 in y, which covers both areas with room to spare.
    cover->transform().SetPosition({15, 5, 0});
    cover->AddComponent<engine::BoxCollider2D>()->SetSize({40, 20});
    engine.RunFrames(1);
  }
  RaidManager* raid = nullptr;
};

TEST_F(RaidPlacement, ACrowdedMapGetsNoRaiderAndAFreeOneAtMostFifteen) {
  struct Case {
    bool crowded;
    int least, most;
  };
  // The free map comes first because the cover stays once it is made. Equal bounds ask for an
  // exact count: the full number on the free map, none on the crowded one.
  for (const Case& c : {Case{false, RaidManager::kMostObjects, RaidManager::kMostObjects}, Case{true, 0, 0}}) {
    if (c.crowded) Crowd();
    // The loop runs over a copy of the child list, since destroying a child at once changes the
    // list itself. A delayed destroy would leave the old raiders in the next count.
    for (engine::Transform* old : std::vector(raid->npcRaidParent->children())) engine::DestroyImmediate(&old->gameObject());
    raid->SpawnObjectsInPositions();
    const int placed = raid->npcRaidParent->childCount();
    EXPECT_GE(placed, c.least) << (c.crowded ? "crowded" : "free");
    EXPECT_LE(placed, c.most) << (c.crowded ? "crowded" : "free");
  }
}

TEST_F(RaidPlacement, TheOnceTemplatesTakeTheFirstThreePointsEachOnce) {
  // These templates go under npcsParent and the random ones under npcRaidParent, so the two kinds
  // can be counted apart. They share one limit: 15 - 3 leaves 12.
  raid->objectsToSpawOnce = {engine::Templates::Get("Banner"), engine::Templates::Get("Tent"), engine::Templates::Get("Totem")};
  raid->SpawnObjectsInPositions();
  Names once;
  for (engine::Transform* child : raid->npcsParent->children()) once.push_back(child->gameObject().name);
  // The names are sorted because the test does not fix which template takes which point.
  std::sort(once.begin(), once.end());
  EXPECT_EQ(once, (Names{"Banner(Clone)", "Tent(Clone)", "Totem(Clone)"}));
  EXPECT_EQ(raid->npcRaidParent->childCount(), RaidManager::kMostObjects - 3) << "the other twelve are the random ones";
  EXPECT_EQ(raid->objectsToSpawOnce.size(), 3u) << "the authored list itself is kept";
}

TEST(ShopCardKeys, HeroesAndZonesBecomeLanguageKeys) {
  struct Case {
    std::vector<Hero> heroes;
    Names heroKeys;
  };
  Item2 item;
  // Any, wherever it stands in the list, means no hero keys at all, the same result as an empty
  // list. The keys are not plain enum names: Zodo is lowercased, while VE8 becomes "VE-8" and
  // keeps its capitals.
  for (const Case& c : {Case{{Hero::Any, Hero::Zodo}, {}}, Case{{Hero::Zodo, Hero::VE8}, {"zodo", "VE-8"}}, Case{{}, {}}}) {
    item.validForCharacters = c.heroes;
    EXPECT_EQ(StoreAtlas::HeroKeys(item), c.heroKeys);
  }
  item.validForZones = {Zone::deepCave, Zone::EnchantedSwamp};
  // The blank is also put before a capital at the very start, so " Enchanted Swamp" begins with
  // one. It is part of the key, and trimming it would make the lookup miss.
  EXPECT_EQ(StoreAtlas::ZoneKeys(item), (Names{"deep Cave", " Enchanted Swamp"})) << "a blank before every capital";
}

}  // namespace
}  // namespace town_test
