/*
 * Takes the player's order and turns the two drop-down positions into data on the floor. Start
 * fills the lists from the constant tables, and a changed donation puts its surcharge on the
 * event. SpecialEffect then stores both positions under one floor property, the item type as its
 * string and the donation as its value. DonationAt and ItemTypeOf translate those positions back
 * for ScavengerResults. Positions are all that is stored, so the order of the tables gives an
 * order its meaning.
 */
#include "dungeon/scavenger_master.h"

#include <charconv>

#include "core/langauge_manager.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/random_event_master.h"
#include "platform/ui/dropdown.h"

namespace {

using Property = DungeonSpawner::DungeonProperty::Type;

}  // namespace

ScavengerMaster::Donation ScavengerMaster::DonationAt(int index) {
  return index >= 0 && index < int(kDonations.size()) ? kDonations[size_t(index)] : Donation{};
}

Item2::ItemType ScavengerMaster::ItemTypeOf(const std::string& text) {
  int index = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  // The whole text must be one number inside the table: "2" gives Shield, while "2x", "7" and "-1"
  // give Any.
  if (error != std::errc{} || end != text.data() + text.size() || index < 0 || index >= int(kItemTypes.size())) {
    return Item2::ItemType::Any;
  }
  return kItemTypes[size_t(index)];
}

void ScavengerMaster::Start() {
  if (itemTypeDropDown) {
    itemTypeDropDown->ClearOptions();
    itemTypeDropDown->AddOptions({kItemTypeLabels.begin(), kItemTypeLabels.end()});
  }
  if (donationDropDown) {
    donationDropDown->ClearOptions();
    std::vector<std::string> labels;
    // The labels come out as 5, 10, 15 and 30.
    for (const Donation& donation : kDonations) labels.push_back(std::to_string(donation.increaseCost + 5));
    donationDropDown->AddOptions(labels);
    donationDropDown->onValueChanged.AddListener([this](int) { ChangePrice(); });
  }
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
}

void ScavengerMaster::ChangePrice() {
  auto* dialog = GetComponent<RandomEventMaster>();
  if (!dialog) return;
  if (DungeonEvent* event = dialog->dungeonEvent.get()) {
    // The old surcharge is removed first, so going from the third donation to the fourth leaves 25
    // on the event and not 35.
    event->RemoveEventProperty(DungeonEvent::EventProperty::Type::increaseCost);
    event->AddEventProperty(DungeonEvent::EventProperty::Type::increaseCost,
                            DonationAt(donationDropDown ? donationDropDown->value() : 0).increaseCost);
  }
  dialog->UpdateGoldCosts();
}

void ScavengerMaster::Play() {
  if (dropdowns) dropdowns->SetActive(false);
}

void ScavengerMaster::SpecialEffect() {
  DungeonSpawner* spawner = DungeonSpawner::main;
  if (!spawner) return;
  // Without its drop-down, a position is stored as 0: a weapon, or the smallest donation.
  spawner->SetDungeonPropertyString(Property::scavenger, std::to_string(itemTypeDropDown ? itemTypeDropDown->value() : 0));
  spawner->SetDungeonPropertyValue(Property::scavenger, donationDropDown ? donationDropDown->value() : 0);
}
