// The mission card: its title, the items a run property names, and its rewards, each entry not
// draggable; a mission whose rewards were set aside shows and keeps the set-aside ones.
#include "card_fixture.h"
#include "heroes/character.h"
#include "items/item2.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "run/missions.h"
#include "town/overworld_inventory_item_button.h"

namespace cards_test {
namespace {

using PropertyType = RunType::RunProperty::Type;

/// An item template of the given kind with a picture.
engine::GameObject* ItemTemplate(const std::string& name, Item2::ItemType type) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->AddComponent<Item2>()->itemType = {type};
  object->AddComponent<engine::SpriteRenderer>();
  return object;
}

class MissionCard : public CardFixture {
 protected:
  /// The card's own objects below its hero picture: each text, or each row's entries.
  struct Part {
    std::string text;
    std::vector<Overworld_InventoryItemButton*> entries;
  };
  static std::vector<Part> Parts(const Card& card) {
    std::vector<Part> parts;
    for (engine::Transform* child : card.transform().children()) {
      if (child->gameObject().name == "Hero") continue;
      Part& part = parts.emplace_back();
      if (const auto* label = child->gameObject().GetComponent<engine::TextLabel>()) part.text = label->text();
      part.entries = child->gameObject().GetComponentsInChildren<Overworld_InventoryItemButton>(true);
    }
    return parts;
  }
};

TEST_F(MissionCard, ShowsTheTitleTheItemsToKeepAndTheRewardsNotDraggable) {
  engine::GameObject* sword = ItemTemplate("Practice Sword", Item2::ItemType::Weapon);
  engine::GameObject* coins = ItemTemplate("Coin Purse", Item2::ItemType::Loot);
  engine::GameObject* shield = ItemTemplate("Buckler", Item2::ItemType::Shield);
  auto mission = std::make_shared<Missions>();
  mission->runTypeLanguageKey = "se1";
  mission->runTypeNumber = 2;
  mission->validForCharacter = std::make_shared<Character>();
  mission->validForCharacter->mapCharacterSprite = {"cards/missionIcon"};
  RunType::RunProperty keep;
  keep.type = PropertyType::mustKeep;
  keep.assignedPrefabs = {sword, shield};
  RunType::RunProperty more;
  more.type = PropertyType::increaseGold;
  mission->runProperties = {keep, more};
  mission->rewards = {sword};
  mission->rewardsBackup = {coins, shield};
  auto next = std::make_shared<Missions>();
  next->name = "The Bramble";
  mission->rewardsMissions = {next};

  Card& card = NewCard("MissionCard");
  card.GetDescriptionMission(*mission, &card.gameObject());

  const std::vector<Part> parts = Parts(card);
  // The property to keep shows its line up to the colon and its items as entries; the other
  // property its line.
  ASSERT_EQ(parts.size(), 6u);
  EXPECT_EQ(parts[0].text, Text("se1") + " 2");
  EXPECT_EQ(parts[1].text, "<br>You must keep");
  ASSERT_EQ(parts[2].entries.size(), 2u) << "the items to keep";
  EXPECT_EQ(parts[2].entries[0]->item.get(), sword->GetComponent<Item2>());
  EXPECT_EQ(parts[2].entries[1]->item.get(), shield->GetComponent<Item2>());
  EXPECT_EQ(parts[3].text, "<br>Gold found: 0%");
  EXPECT_EQ(parts[4].text, "<br>" + Text("mreward"));

  const std::vector<Overworld_InventoryItemButton*>& rewards = parts[5].entries;
  ASSERT_EQ(rewards.size(), 3u) << "the set-aside rewards, then the mission opened";
  EXPECT_EQ(rewards[0]->item.get(), coins->GetComponent<Item2>());
  EXPECT_FALSE(rewards[0]->newUnlockText->activeSelf()) << "loot is nothing new";
  EXPECT_EQ(rewards[1]->item.get(), shield->GetComponent<Item2>());
  EXPECT_TRUE(rewards[1]->newUnlockText->activeSelf());
  EXPECT_EQ(rewards[2]->mission, next);
  EXPECT_EQ(rewards[2]->itemNameText->text(), "The Bramble");
  for (const Part& part : parts) {
    for (const Overworld_InventoryItemButton* entry : part.entries) {
      EXPECT_FALSE(entry->draggable);
      EXPECT_TRUE(entry->gameObject().activeSelf()) << "every entry shows, a mission's among them";
    }
  }
  EXPECT_EQ(mission->rewards, mission->rewardsBackup) << "the mission keeps the set-aside rewards";
  ASSERT_TRUE(card.characterIcon);
  EXPECT_TRUE(card.characterIcon->sprite) << "the hero's picture";
}

}  // namespace
}  // namespace cards_test
