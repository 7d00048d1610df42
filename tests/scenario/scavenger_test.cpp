// The scavenger in the scene "Game", played through the mouse: his room's event places him beside
// the hero; a click opens his dialog, where the two drop-downs order an item type and a donation
// that raises the price; paying stores the order on the floor, and at the delivery event a click
// on him lays out the ordered items beside him, more and rarer for a larger donation.
#include <algorithm>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/event_button.h"
#include "dungeon/event_npc.h"
#include "dungeon/random_event_master.h"
#include "dungeon/scavenger_master.h"
#include "dungeon/scavenger_results.h"
#include "platform/core/templates.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/ui_template_reader.h"

namespace scenario {
namespace {

using Property = DungeonEvent::EventProperty::Type;
using Order = DungeonSpawner::DungeonProperty::Type;

class Scavenger : public BattleScene {
 protected:
  void SetUp() override {
    Open({Character::CharacterName::Dadod, {}});
    LangaugeManager::main->ChooseLanague(0);
    spawner = DungeonSpawner::main;
    ASSERT_NE(spawner, nullptr);
    spawner->ClearPropertiesByType(Order::scavenger);
    spawner->ClearPropertiesByType(Order::eventInFloors);
  }

  /// The room's event of that template played as the hero's arrival plays it: the figure it
  /// set beside him.
  EventNPC& Arrive(const std::string& room) {
    event = engine::Instantiate(room, {}, 0)->GetComponent<DungeonEvent>();
    engine.RunFrames(1);
    event->Play();
    engine.RunFrames(2);
    const std::vector<EventNPC*> figures = engine::FindObjectsOfType<EventNPC>();
    EXPECT_EQ(figures.size(), 1u);
    return *figures.front();
  }

  void Click(Vector2 at) {
    Press(at);
    Release();
  }

  /// The figure pressed: the dialog it opened, once it has set itself up.
  RandomEventMaster* OpenDialog(EventNPC& figure) {
    Click(Vector2(figure.transform().position()));
    engine.RunFrames(2);
    return figure.existingEvent ? figure.existingEvent->GetComponent<RandomEventMaster>() : nullptr;
  }

  /// The drop-down opened by a click and its entry clicked.
  void Choose(engine::Dropdown& dropdown, int entry) {
    ClickButton(dropdown.gameObject());
    ASSERT_TRUE(dropdown.IsExpanded());
    ASSERT_LT(entry, int(dropdown.items().size()));
    ClickButton(*dropdown.items()[size_t(entry)]);
    EXPECT_EQ(dropdown.value(), entry);
  }

  /// The loose items nobody owns, in the order they were made.
  static std::vector<Item2*> Delivered() {
    std::vector<Item2*> items;
    for (Item2* item : Item2::allItems) {
      if (item->itemMovement && !item->itemMovement->inGrid && !item->isOwned && !item->destroyed) items.push_back(item);
    }
    return items;
  }

  DungeonSpawner* spawner = nullptr;
  DungeonEvent* event = nullptr;
};

TEST_F(Scavenger, TheDonationRaisesThePriceAndPayingStoresTheOrder) {
  EventNPC& scavenger = Arrive("ScavengerRoom");
  RandomEventMaster* dialog = OpenDialog(scavenger);
  ASSERT_NE(dialog, nullptr);
  auto* order = dialog->GetComponent<ScavengerMaster>();
  ASSERT_NE(order, nullptr);
  ASSERT_EQ(order->itemTypeDropDown->options.size(), 5u);
  EXPECT_EQ(order->itemTypeDropDown->options[2].text, "Shield");
  ASSERT_EQ(order->donationDropDown->options.size(), 4u);
  EXPECT_EQ(order->donationDropDown->options[3].text, "30");
  auto* pay = engine::UiTemplateReader::Find(*dialog->buttons, "Pay").GetComponent<EventButton>();
  ASSERT_NE(pay, nullptr);

  // Each change leaves one surcharge, the last one's, on the dialog's gold price.
  Choose(*order->donationDropDown, 3);
  EXPECT_EQ(pay->requiredGold, 30);
  Choose(*order->donationDropDown, 1);
  int surcharges = 0;
  for (const auto& property : event->eventProperties) surcharges += property.type == Property::increaseCost;
  EXPECT_EQ(surcharges, 1);
  EXPECT_EQ(event->GetEventPropertyValue(Property::increaseCost), 5);
  EXPECT_EQ(pay->requiredGold, 10);
  Choose(*order->itemTypeDropDown, 2);

  run->goldAmount = 10;
  ClickButton(pay->gameObject());
  EXPECT_FALSE(order->dropdowns->activeSelf()) << "a choice freezes the order";
  engine.RunSeconds(1);
  ASSERT_TRUE(dialog->doneButton->activeSelf());
  ClickButton(*dialog->doneButton);
  EXPECT_EQ(run->goldAmount, 0);
  EXPECT_EQ(spawner->GetDungeonPropertyString(Order::scavenger), "2");
  EXPECT_EQ(spawner->GetDungeonPropertyValue(Order::scavenger), 1);
  const auto promised = spawner->GetAllDungeonPropertiesOfType(Order::eventInFloors);
  ASSERT_EQ(promised.size(), 1u) << "he waits on a later floor";
  ASSERT_EQ(promised.front()->dungeonEventSpawn1.prefabList.size(), 1u);
  EXPECT_EQ(promised.front()->dungeonEventSpawn1.prefabList.front().get(), engine::Templates::Get("ScavengerDeliveryRoom"));
}

TEST_F(Scavenger, TheDeliveryBringsMoreAndRarerItemsForALargerDonation) {
  struct Case {
    int donation;
    int increaseCost;
    int items;
    float rarityBonus;
  };
  const Case cases[] = {{0, 0, 2, 5}, {1, 5, 3, 20}, {2, 10, 4, 25}, {3, 25, 6, 35}};
  for (const Case& c : cases) {
    const ScavengerMaster::Donation donation = ScavengerMaster::DonationAt(c.donation);
    EXPECT_EQ(donation.increaseCost, c.increaseCost) << c.donation;
    EXPECT_EQ(donation.itemsDelivered, c.items) << c.donation;
    EXPECT_EQ(donation.rarityBonus, c.rarityBonus) << c.donation;
  }
  EXPECT_EQ(ScavengerMaster::DonationAt(-1).itemsDelivered, 2) << "no order";
  EXPECT_EQ(ScavengerMaster::ItemTypeOf(""), Item2::ItemType::Any);
  EXPECT_EQ(ScavengerMaster::ItemTypeOf("4"), Item2::ItemType::Accessory);

  spawner->SetDungeonPropertyString(Order::scavenger, "2");
  spawner->SetDungeonPropertyValue(Order::scavenger, 3);
  EventNPC& scavenger = Arrive("ScavengerDeliveryRoom");
  const std::vector<Item2*> before = Delivered();
  const engine::Ref<EventNPC> figure(&scavenger);
  ASSERT_NE(OpenDialog(scavenger), nullptr);
  std::vector<Item2*> items = Delivered();
  std::erase_if(items, [&](Item2* item) { return std::ranges::find(before, item) != before.end(); });
  ASSERT_EQ(items.size(), 6u) << "the largest donation";
  EXPECT_EQ(spawner->GetDungeonPropertyValue(Order::scavenger), -1) << "an order is delivered once";
  EXPECT_TRUE(event->IsFinished());
  ASSERT_TRUE(figure);
  ASSERT_TRUE(figure->conversationText);
  EXPECT_EQ(figure->conversationText->text(), LangaugeManager::main->GetTextByKey("ev27result"));
}

TEST_F(Scavenger, TheDeliveryStandsThreeItemsInARowAndTheRestInARowBelow) {
  std::vector<engine::GameObject*> items;
  for (int i = 0; i < 7; ++i) items.push_back(engine::GameObject::Create("Found " + std::to_string(i)));
  items.insert(items.begin() + 1, nullptr);  // a missing object takes no place
  ScavengerResults::SpreadItemsAroundScavenger(items);
  const Vector2 places[] = {{-2, -1.4f}, {0, -1.4f}, {2, -1.4f}, {-3, -3}, {-1, -3}, {1, -3}, {3, -3}};
  size_t placed = 0;
  for (const engine::GameObject* item : items) {
    if (!item) continue;
    EXPECT_EQ(item->transform().position(), (engine::Vector3{places[placed].x, places[placed].y, 0})) << item->name;
    ++placed;
  }
  EXPECT_EQ(placed, 7u);
}

TEST_F(Scavenger, WithoutAnOrderTheDeliveryBringsTwoItemsOfAnyType) {
  EventNPC& scavenger = Arrive("ScavengerDeliveryRoom");
  const size_t before = Delivered().size();
  ASSERT_NE(OpenDialog(scavenger), nullptr);
  EXPECT_EQ(Delivered().size(), before + 2);
}

}  // namespace
}  // namespace scenario
