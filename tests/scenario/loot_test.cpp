// Loot in the scene "Game": the pool built from the shipped catalogue for the hero, and the
// developer's draw key, whose rolled items stand at the spawn point with the marker of a lucky find.
#include <algorithm>
#include <set>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/tutorial_manager.h"
#include "platform/ui/text_label.h"
#include "publisher/follow.h"

namespace scenario {
namespace {

using engine::KeyCode;

// Two tests share this empty fixture, which takes its battle, input and engine helpers from
// BattleScene. One reads the item pool straight after the scene opens; the other presses a key and
// finds the rolled items by comparing the item list before and after.
class LootScenario : public BattleScene {};

TEST_F(LootScenario, ThePoolHoldsTheHerosValidItemsByName) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  const auto& pool = run->itemsToSpawn;
  // The lower bound keeps the loop below from passing on an empty or nearly empty pool.
  ASSERT_GT(pool.size(), 20u);
  EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end(),
                             [](const auto& a, const auto& b) { return a->gameObject().name < b->gameObject().name; }));
  std::set<Item2::Rarity> rarities;
  for (const auto& item : pool) {
    // An empty list puts no limit on the hero, so it passes just as an entry for Dadod or Any
    // does.
    const auto& heroes = item->validForCharacters;
    EXPECT_TRUE(heroes.empty() || std::count(heroes.begin(), heroes.end(), Character::CharacterName::Dadod) ||
                std::count(heroes.begin(), heroes.end(), Character::CharacterName::Any))
        << item->gameObject().name << " is not Dadod's";
    EXPECT_TRUE(item->isStandard) << item->gameObject().name;
    rarities.insert(item->rarity);
  }
  EXPECT_GE(rarities.size(), 3u) << "commons, uncommons and rares at least";
}

TEST_F(LootScenario, TheDrawKeyRollsThreeItemsAndMarksTheLuckyFind) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  Singleton::Instance->developmentMode = true;
  TutorialManager::main->playType = TutorialManager::PlayType::testing;
  hero->rareLuckFromItems = 100;  // the first roll cannot miss Rare
  // Items already in the scene are remembered by address, since a drawn item may share its name
  // with one of them.
  std::set<engine::GameObject*> before;
  for (Item2* item : Item2::allItems) before.insert(&item->gameObject());

  input.PressKey(KeyCode::X);
  engine.RunFrames(1);
  input.ReleaseKey(KeyCode::X);
  // The count is taken only after these frames, so the draw has time to put its items into the
  // scene.
  engine.RunFrames(2);
  std::vector<Item2*> drawn;
  for (Item2* item : Item2::allItems) {
    if (!before.contains(&item->gameObject())) drawn.push_back(item);
  }
  ASSERT_EQ(drawn.size(), 3u);
  // The lucky item may be any of the three; the comparison relies on the rarity values rising, so
  // that anything above Rare passes too.
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](Item2* item) { return item->rarity >= Item2::Rarity::Rare; }));
  for (Item2* item : drawn) {
    EXPECT_TRUE(item->isStandard);
    EXPECT_FALSE(item->isForSale);
  }
  EXPECT_LE(hero->rareLuckFromItems, 50) << "the lucky roll spent the items' luck";

  std::vector<Follow*> markers;
  for (Follow* follow : engine::FindObjectsOfType<Follow>()) {
    if (follow->gameObject().name.starts_with("LuckyMessage")) markers.push_back(follow);
  }
  ASSERT_GE(markers.size(), 1u);
  const auto* text = markers.front()->GetComponentInChildren<engine::TextLabel>(true);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), LangaugeManager::main->GetTextByKey("rs15"));
  // The check before this one would also hold if both sides were the bare key, so this one rules
  // that out.
  EXPECT_NE(text->text(), "rs15") << "the key has its text";
  EXPECT_EQ(markers.front()->transform().parent(), &engine::GameObject::FindWithTag("UI Canvas")->transform());
}

}  // namespace
}  // namespace scenario
