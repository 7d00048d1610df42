// The loot of the scene "Game" over the whole shipped catalogue, for each hero: in every zone the
// quick run can take, the run director's pool holds, at every rarity, enough items the hero may
// be offered, and a draw of that rarity hands out one of them.
#include <set>
#include <string>

#include "battle_scene.h"
#include "heroes/item2_enum_names.h"
#include "saves/run_save_keys.h"
#include "tests/support/catalogue_use.h"

namespace scenario {
namespace {

using Hero = Character::CharacterName;
using Rarity = Item2::Rarity;
using Zone = DungeonLevel::Zone;

class CatalogueLoot : public BattleScene, public ::testing::WithParamInterface<Hero> {
 protected:
  /// Every zone behind any door of the quick run.
  std::set<Zone> QuickRunZones() const {
    std::set<Zone> zones;
    for (const auto& step : run->zonesPlayList) zones.insert(step.zones.begin(), step.zones.end());
    return zones;
  }

  /// The display names of the pool's items of the rarity that may be offered now.
  std::set<std::string> Offers(Rarity rarity) const {
    std::set<std::string> names;
    for (const auto& item : run->itemsToSpawn) {
      if (item && item->rarity == rarity && run->ItemValidToSpawn(*item, false, false)) names.insert(Item2::GetDisplayName(item->gameObject().name));
    }
    return names;
  }
};

TEST_P(CatalogueLoot, EveryZoneOffersTheHeroItemsOfEveryRarity) {
  const Hero chosen = GetParam();
  Open({chosen, {"Rat"}});
  const std::set<Zone> zones = QuickRunZones();
  ASSERT_GE(zones.size(), 3u) << "the quick run's three steps";
  for (const Zone zone : zones) {
    run->SetLevel(zone);
    ASSERT_TRUE(run->dungeonLevel && run->dungeonLevel->zone == zone) << run_save::ZoneName(zone);
    for (const Rarity rarity : {Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Legendary}) {
      const std::string where = run_save::ZoneName(zone) + ", " + std::string(EnumName(rarity));
      const std::set<std::string> offers = Offers(rarity);
      EXPECT_GE(offers.size(), catalogue_use::kLeastOffers.at(rarity)) << where;
      if (offers.empty()) continue;
      engine::GameObject* drawn = run->SpawnItem({Item2::ItemType::Any}, {rarity}, false, {});
      ASSERT_NE(drawn, nullptr) << where;
      const Item2* item = drawn->GetComponent<Item2>();
      ASSERT_NE(item, nullptr) << where;
      EXPECT_TRUE(offers.contains(Item2::GetDisplayName(drawn->name))) << where << " drew " << drawn->name;
      const auto& heroes = item->validForCharacters;
      EXPECT_TRUE(heroes.empty() || std::count(heroes.begin(), heroes.end(), chosen) ||
                  std::count(heroes.begin(), heroes.end(), Hero::Any))
          << where << ": " << drawn->name << " is not the hero's";
      engine::DestroyImmediate(drawn);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachHero, CatalogueLoot,
                         ::testing::Values(Hero::Dadod, Hero::Vaduzur, Hero::Zodo, Hero::VE8, Hero::Zuvizuvu),
                         [](const auto& info) { return std::string(EnumNames<Hero>::names[size_t(info.param)]); });

}  // namespace
}  // namespace scenario
