// Town interactables: the nearest of each key near the hero, distances to colliders, and keys
// that do nothing while a conversation holds the town.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/testing/headless_engine.h"
#include "town/overworld_manager.h"
#include "town_people/overworld_conversation_manager.h"
#include "town_people/overworld_interactable.h"

namespace {

using engine::GameObject;
using Key = Overworld_Interactable::Key;

// Puts interactables on the x axis, asks the static queries which one is nearest to the origin for
// each key, and fires their actions. Offer builds each one and runs a frame before handing it
// back; every fired action appends its key to `used`, so a test can read which actions ran and in
// what order. The engine is a member and is therefore ready before the constructor body creates
// the town manager.
class Interactables : public ::testing::Test {
 protected:
  Interactables() { GameObject::Create("Town")->AddComponent<Overworld_Manager>(); }

  /// An interactable at (x, 0) offering the keys, with a box collider of that size if any;
  /// each action counts its uses.
  Overworld_Interactable* Offer(float x, std::vector<Key> keys, engine::Vector2 colliderSize = {}) {
    GameObject* object = GameObject::Create("Thing");
    object->transform().SetPosition({x, 0, 0});
    // Only the width decides whether there is a collider, so the default zero size leaves a bare
    // object at its own position.
    if (colliderSize.x > 0) object->AddComponent<engine::BoxCollider2D>()->SetSize(colliderSize);
    auto* interactable = object->AddComponent<Overworld_Interactable>();
    for (Key key : keys) {
      Overworld_Interactable::interactable_Action action;
      action.key = key;
      action.keyEvent.emplace();
      // The key is captured by value because the loop variable is gone by the time the listener
      // runs.
      action.keyEvent->AddPersistentListener([this, key] { used.push_back(key); });  // as authored
      interactable->interactable_Actions.push_back(std::move(action));
    }
    // The frame comes after the actions are filled in, so the component's first update already
    // sees all of them.
    engine.RunFrames(1);
    return interactable;
  }

  engine::HeadlessEngine engine;
  std::vector<Key> used;
};

TEST_F(Interactables, OneInteractableNearestForTwoKeysGivesAnEntryForEach) {
  Overworld_Interactable* both = Offer(0.2f, {Key::A, Key::X});
  const auto closest = Overworld_Interactable::GetClosestInteractableOfEachType(0, 0, 1);
  ASSERT_EQ(closest.size(), 2u);
  // The entries come in the order the keys were offered, A before X, and the checks by index rely
  // on that.
  EXPECT_EQ(closest[0].key, Key::A);
  EXPECT_EQ(closest[1].key, Key::X);
  EXPECT_EQ(closest[0].closestInteractable, both);
  EXPECT_EQ(closest[1].closestInteractable, both);
}

TEST_F(Interactables, TheEntryOfAKeyHoldsTheNearerAndNothingBeyondTheLimitCounts) {
  Offer(0.6f, {Key::A});
  // The only thing so far stands 0.6 away, outside the limit of 0.5, so not even an empty entry
  // for A comes back.
  EXPECT_TRUE(Overworld_Interactable::GetClosestInteractableOfEachType(0, 0, 0.5f).empty());
  Overworld_Interactable* nearer = Offer(0.4f, {Key::A});
  // The first thing still stands at 0.6, so the single entry also shows that a thing beyond the
  // limit adds nothing beside one within it.
  const auto closest = Overworld_Interactable::GetClosestInteractableOfEachType(0, 0, 0.5f);
  ASSERT_EQ(closest.size(), 1u);
  EXPECT_EQ(closest[0].closestInteractable, nearer);
  EXPECT_FLOAT_EQ(closest[0].closestDistance, 0.4f);
  EXPECT_EQ(Overworld_Interactable::GetClosestInteractable(0, 0, 0.5f), nearer);
}

TEST_F(Interactables, ABuildingCountsFromTheEdgeOfItsColliderNotItsMiddle) {
  // A box 6 wide centred on 3.3 spans 0.3 to 6.3. Its middle lies far beyond the limit of 0.5, so
  // it can be found only through its near edge.
  Offer(3.3f, {Key::A}, {6, 6});  // reaches to x = 0.3
  const auto closest = Overworld_Interactable::GetClosestInteractableOfEachType(0, 0, 0.5f);
  ASSERT_EQ(closest.size(), 1u);
  EXPECT_NEAR(closest[0].closestDistance, 0.3f, 1e-5f);
}

TEST_F(Interactables, AKeyFiresItsFirstActionOnlyAndAKeyNotOfferedNothing) {
  Overworld_Interactable* thing = Offer(0, {Key::A, Key::A});
  thing->Interact(Key::X);
  EXPECT_TRUE(used.empty());
  // Without an argument the key is A, as the entry in `used` shows. Two actions share that key,
  // and a second entry would mean both had run.
  thing->Interact();
  EXPECT_EQ(used, std::vector<Key>{Key::A});
}

TEST_F(Interactables, WhileAConversationHoldsTheTownKeysDoNothing) {
  Overworld_Interactable* thing = Offer(0, {Key::A});
  auto* conversations = GameObject::Create("Conversations")->AddComponent<Overworld_ConversationManager>();
  GameObject* panel = GameObject::Create("Big panel");
  conversations->bigConversationPanel = panel;
  conversations->conversationPanel = panel;
  conversations->interactiveObject = &thing->transform();
  thing->Interact();  // the big panel is open
  // The big panel is hidden before the choices appear, so the second attempt is held back by the
  // choices alone.
  panel->SetActive(false);
  GameObject* choices = GameObject::Create("Choices");
  conversations->conversationOptionsPanel = choices;
  thing->Interact();  // the choices are shown
  // One check covers both attempts, because `used` only grows and would still hold a key fired
  // during the first.
  EXPECT_TRUE(used.empty());
  choices->SetActive(false);
  // With both panels hidden the same thing answers, which shows that the panels held it back and
  // not a missing action.
  thing->Interact();
  EXPECT_EQ(used, std::vector<Key>{Key::A});
}

TEST_F(Interactables, ADisabledInteractableLeavesTheRegistry) {
  Overworld_Interactable* thing = Offer(0, {Key::A});
  thing->SetEnabled(false);
  // The thing stands exactly on the asked point, so distance cannot explain the null; only its
  // absence from the registry can.
  EXPECT_EQ(Overworld_Interactable::GetClosestInteractable(0, 0), nullptr);
  thing->SetEnabled(true);
  EXPECT_EQ(Overworld_Interactable::GetClosestInteractable(0, 0), thing);
}

}  // namespace
