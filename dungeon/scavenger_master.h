#pragma once
// ScavengerMaster: the scavenger's own part of his event dialog. The player orders an item type
// and a donation on two drop-downs; the donation raises the dialog's gold prices, a choice
// freezes the order, and the outcome that pays stores it on the floor, to be delivered at a
// later event (ScavengerResults).
#include <array>
#include <string>

#include "dungeon/dungeon_event_special.h"
#include "items/item2.h"

namespace engine {
class Dropdown;
}  // namespace engine

class ScavengerMaster : public engine::Cloneable<ScavengerMaster, DungeonEventSpecial> {
 public:
  /// What a donation adds to the dialog's gold prices and what its delivery brings.
  struct Donation {
    int increaseCost = 0;
    int itemsDelivered = 2;
    float rarityBonus = 5;
  };
  /// The donations in drop-down order; each one's label is its surcharge plus 5.
  static constexpr std::array<Donation, 4> kDonations{{{0, 2, 5}, {5, 3, 20}, {10, 4, 25}, {25, 6, 35}}};
  /// The item types in drop-down order.
  static constexpr std::array<Item2::ItemType, 5> kItemTypes{Item2::ItemType::Weapon, Item2::ItemType::Armor,
                                                             Item2::ItemType::Shield, Item2::ItemType::Consumable,
                                                             Item2::ItemType::Accessory};
  /// Their labels, the types' own names (not localised).
  static constexpr std::array<const char*, 5> kItemTypeLabels{"Weapon", "Armor", "Shield", "Consumable", "Accessory"};

  /// The donation at a drop-down index; without an order the smallest one's delivery.
  [[nodiscard]] static Donation DonationAt(int index);
  /// The item type an order's text names (its index, "0" to "4"); any other text orders any type.
  [[nodiscard]] static Item2::ItemType ItemTypeOf(const std::string& text);

  engine::Ref<engine::GameObject> dropdowns;
  engine::Ref<engine::Dropdown> itemTypeDropDown;
  engine::Ref<engine::Dropdown> donationDropDown;

  /// The donation changed: the dialog's gold prices carry its surcharge, once.
  void ChangePrice();
  /// A choice was made: the order can no longer change.
  void Play() override;
  /// The paying outcome: the order goes on the floor.
  void SpecialEffect() override;

 protected:
  void Start() override;
};
