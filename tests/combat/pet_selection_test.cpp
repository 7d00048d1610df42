// The level-up pet reward, the pet toggle and the placement marker.
#include <algorithm>
#include <set>

#include "backpack/item_pouch.h"
#include "combat/pet_placement_icon.h"
#include "combat/pet_selection.h"
#include "pet_fixture.h"
#include "publisher/follow.h"

namespace {

class PetSelectionTest : public PetTest {
 protected:
  PetSelectionTest() { manager = engine::GameObject::Create("PetManager")->AddComponent<PetManager>(); }

  void Offer(std::initializer_list<const char*> names) {
    // Adds templates and not living masters, so the pets found in `PetMaster::petMasters` after a
    // selection are those the selection itself created.
    for (const char* name : names) manager->petMasters.emplace_back(MasterTemplate(name));
  }

  /// Runs the selection to its end.
  void Select() {
    bool done = false;
    // The manager and the flag are passed as parameters rather than captured. The lambda object is
    // gone at the end of this statement while the coroutine is still suspended, so captures would
    // dangle, whereas parameters are kept in the coroutine's own frame.
    manager->StartCoroutine([](PetManager& m, bool& flag) -> engine::Coroutine {
      co_await m.StartSelection();
      flag = true;
    }(*manager, done));
    ASSERT_TRUE(engine.RunUntil([&] { return done; }, 5));
  }

  /// The offered pets by display name (upper case), and where each item rests.
  std::map<std::string, engine::Vector3> Offered() const {
    // Keyed by name, so two offers of the same pet would fall together into one entry. A size of
    // three therefore also proves that the three pets differ.
    std::map<std::string, engine::Vector3> out;
    for (const PetMaster* master : PetMaster::petMasters) {
      if (!master->petItem) continue;
      out[Item2::GetDisplayName(master->petItem->gameObject().name)] = master->petItem->transform().position();
    }
    return out;
  }

  /// A pet item the hero already holds.
  Item2* Owned(const std::string& name) {
    // Makes a bare item without a pet master, so it counts as held but never turns up in
    // Offered().
    auto* item = engine::GameObject::Create(name)->AddComponent<Item2>();
    item->itemType = {Item2::ItemType::Pet};
    return item;
  }

  // A set drops repeated values: two pets resting on the same x would make it smaller than
  // expected. The positions -2, 0 and 2 are exact as floats, so comparing them directly is sound.
  static std::set<float> Xs(const std::map<std::string, engine::Vector3>& offered) {
    std::set<float> xs;
    for (const auto& [name, at] : offered) xs.insert(at.x);
    return xs;
  }

  PetManager* manager = nullptr;
};

TEST_F(PetSelectionTest, ThreeDifferentPetsOfFiveAreOfferedBelowTheBackpack) {
  Offer({"Frog", "Newt", "Toad", "Owl", "Bat"});
  Select();
  const auto offered = Offered();
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(Xs(offered), (std::set<float>{-2, 0, 2}));
  for (const PetMaster* master : PetMaster::petMasters) {
    EXPECT_FLOAT_EQ(master->petItem->transform().position().y, -2.6f);
    EXPECT_EQ(master->transform().parent(), &engine::GameObject::FindWithTag("PetMasters")->transform());
    const auto* movement = master->petItem->GetComponent<ItemMovement>();
    EXPECT_TRUE(movement->returnsToOutOfInventoryPosition) << "the item rests there outside the backpack";
    // The remembered position is compared with the local one, while the height above is checked in
    // world space. Mixing up the two would go unnoticed only as long as the parent stands at the
    // origin.
    EXPECT_EQ(movement->outOfInventoryPosition, master->petItem->transform().localPosition());
  }
}

TEST_F(PetSelectionTest, PetsTheHeroHoldsAreNotOfferedAgainUnlessTheirItemIsDestroyed) {
  Offer({"Frog", "Newt", "Toad", "Owl", "Bat"});
  Owned("Frog");
  auto* pouch = engine::GameObject::Create("Pouch")->AddComponent<ItemPouch>();
  pouch->itemsInside.emplace_back(&Owned("Newt")->gameObject());
  // Frog and Newt are ruled out, which leaves Toad, Owl and Bat for the three places. Toad must
  // therefore appear whichever way the pets are drawn.
  Owned("Toad")->destroyed = true;
  engine.RunFrames(1);
  Select();
  const auto offered = Offered();
  EXPECT_EQ(offered.size(), 3u);
  EXPECT_FALSE(offered.contains("FROG")) << "in the backpack";
  EXPECT_FALSE(offered.contains("NEWT")) << "in a pouch";
  EXPECT_TRUE(offered.contains("TOAD")) << "its item is destroyed";
}

TEST_F(PetSelectionTest, WithTwoCandidatesLeftTwoPetsAreOfferedFromTheLeft) {
  Offer({"Frog", "Newt"});
  Select();
  // The places are filled from the left and not centred: two pets take -2 and 0, and the place at
  // 2 stays empty.
  EXPECT_EQ(Xs(Offered()), (std::set<float>{-2, 0}));
}

TEST_F(PetSelectionTest, TheToggleStepsThroughTheInventoriesAndWrapsToTheFirst) {
  PetMaster* a = Master("Frog");
  PetMaster* b = Master("Newt");
  PetMaster* c = Master("Toad");
  // The frame lets the press be taken up, and the second after it lets the movement finish.
  // `showingInventory` turns true only on arrival, so checking or pressing again sooner would find
  // no inventory showing.
  auto press = [&] {
    cursor->NewButton("CharacterAction", DigitalCursor::InputListener::Type::press);
    engine.RunFrames(1);
    engine.RunSeconds(1);  // the inventory arrives
  };
  press();
  EXPECT_TRUE(a->showingInventory) << "none showing: the first";
  press();
  EXPECT_TRUE(b->showingInventory);
  EXPECT_FALSE(a->showingInventory);
  press();
  EXPECT_TRUE(c->showingInventory);
  press();
  EXPECT_TRUE(a->showingInventory) << "after the last, the first";
  EXPECT_FALSE(c->showingInventory);
}

TEST_F(PetSelectionTest, ASinglePetsInventoryIsOpenedAgainAndStaysInView) {
  PetMaster* only = Master("Frog");
  PetManager::TogglePet();
  engine.RunSeconds(1);
  // With one pet, the step after the last leads back to the same inventory. It must be opened
  // again, not toggled shut, and end at height 0.
  PetManager::TogglePet();
  engine.RunSeconds(1);
  EXPECT_TRUE(only->showingInventory);
  EXPECT_FLOAT_EQ(only->petInventory->localPosition().y, 0);
}

// ---- the placement marker ----

class PetPlacementTest : public PetSelectionTest {
 protected:
  /// A marker standing on a new spacer at x, in the row.
  engine::GameObject* Marker(float x) {
    // The spacer is a child of the row and takes up a place in it, while the marker is a separate
    // object tied to it through Follow. That link is how a marker can be matched to its place.
    engine::GameObject* spacer = engine::GameObject::Create("Spacer", row);
    spacer->transform().SetPosition({x, -3, 0});
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    marker->transform().SetPosition({x, -3, 0});
    marker->AddComponent<engine::BoxCollider2D>();
    marker->AddComponent<PetPlacementIcon>();
    marker->AddComponent<Follow>()->follow = &spacer->transform();
    return marker;
  }

  void Click(engine::Vector2 world) {
    // The press gets a frame of its own before the release, so that both are seen. The two frames
    // after the release let the chosen marker and its companions disappear before the checks.
    input.PressPointer(Screen(world));
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(2);
  }
};

TEST_F(PetPlacementTest, ClickingAMarkerChoosesItsPlaceCountedWithoutTheMarkers) {
  engine::GameObject::Create("Hero spacer", row);
  Marker(-4);
  engine::GameObject::Create("Pet spacer", row);
  Marker(-1);
  engine.RunFrames(1);
  // The row holds the hero's spacer, a marker's, the pet's and then the clicked marker's, at
  // indices 0 to 3. Index 3 less the one marker spacer before it gives place 2. The two real
  // spacers are what remains in the row.
  Click({-1, -3});
  EXPECT_EQ(director->petPlacementNumber, 2) << "the fourth place, less the marker spacer before it";
  EXPECT_EQ(director->inventoryPhase, GameManager::InventoryPhase::locked);
  EXPECT_TRUE(engine::FindObjectsOfType<PetPlacementIcon>().empty());
  EXPECT_EQ(row->childCount(), 2);
}

TEST_F(PetPlacementTest, ClickingAMarkerWithThePadStyleDoesNothing) {
  engine::GameObject* marker = Marker(-1);
  engine.RunFrames(1);
  // A pointer click would switch the cursor to the pointer style first; the click arrives as
  // the pad's own would.
  cursor->controlStyle = DigitalCursor::ControlStyle::controller;
  // Sets the phase in which a marker may be chosen. If the click were accepted the phase would
  // change to locked, so its staying the same shows that the click was ignored.
  director->inventoryPhase = GameManager::InventoryPhase::placePet;
  marker->GetComponent<PetPlacementIcon>()->OnColliderClicked();
  engine.RunFrames(1);
  EXPECT_EQ(director->inventoryPhase, GameManager::InventoryPhase::placePet);
  EXPECT_EQ(engine::FindObjectsOfType<PetPlacementIcon>().size(), 1u);
}

}  // namespace
