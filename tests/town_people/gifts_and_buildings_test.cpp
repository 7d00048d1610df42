// Story hooks of the town: a townsperson answering gifts, and events that ask whether a kind of
// building stands.
#include <gtest/gtest.h>

#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "town/overworld_structure.h"
#include "town_people/building_exists_handler.h"
#include "town_people/overworld_gift_receiver.h"

namespace {

using engine::GameObject;

TEST(Gifts, TheFirstActionNamingTheGiftAnswersAndAnyAnswersEverything) {
  engine::HeadlessEngine engine;
  auto* receiver = GameObject::Create("Fisherman")->AddComponent<Overworld_GiftReceiver>();
  std::vector<std::string> answered;
  // Gift actions are authored: their events are bound as the layout binds them.
  auto action = [&](const char* name, const char* tag) {
    Overworld_GiftReceiver::GiftAction made;
    made.giftName = name;
    // The tag is captured by value because the listener runs after this lambda has returned and
    // its parameter is gone, while the list of answers is shared by reference.
    made.action.AddPersistentListener([&answered, tag] { answered.push_back(tag); });
    return made;
  };
  // The order is part of the setup: the list is searched from the front, so "any" at the end
  // answers what no earlier name matched, here the Boot.
  receiver->giftActions = {action(" Trout ", "trout"), action("any", "any")};
  const auto give = [&](const char* name) { receiver->ReceiveGift(*GameObject::Create(name)->AddComponent<Item2>()); };
  give("TROUT");
  give("Boot");
  EXPECT_EQ(answered, (std::vector<std::string>{"trout", "any"})) << "names compare trimmed and in any case";
  receiver->giftActions.insert(receiver->giftActions.begin(), action("any", "first"));
  give("Trout");
  EXPECT_EQ(answered.back(), "first") << "an \"any\" placed first answers even a named gift";
}

TEST(BuildingEvents, AKindBeingRemovedCountsAsGone) {
  engine::HeadlessEngine engine;
  // The template has the same name and component as the built bakery but does not count as
  // standing: the second event fires below although the template is still there.
  GameObject* bakery = engine::Templates::Create("Bakery");
  bakery->AddComponent<Overworld_Structure>();
  GameObject* built = GameObject::Create("Bakery");
  auto* structure = built->AddComponent<Overworld_Structure>();
  engine.RunFrames(1);
  auto* handler = GameObject::Create("Hooks")->AddComponent<Building_Exists_Handler>();
  int stands = 0, gone = 0;
  handler->events.resize(2);
  // The flag says which state performs the event: true when the building stands, false when it
  // does not. The empty event is filled on the next line.
  handler->events[0] = {bakery, true, {}};
  handler->events[0].eventToPerform.AddPersistentListener([&] { ++stands; });
  handler->events[1] = {bakery, false, {}};
  handler->events[1].eventToPerform.AddPersistentListener([&] { ++gone; });
  // The handler checks by itself during these frames, and three frames still perform the event a
  // single time.
  engine.RunFrames(3);
  EXPECT_EQ(stands, 1) << "checked once the town has loaded";
  EXPECT_EQ(gone, 0);
  structure->NaturalDelete();  // pulled down: it counts as gone while it crumbles
  // No frame runs after the removal starts, so the check has to notice a structure on its way out,
  // not just one that has vanished.
  handler->CheckEvents();
  EXPECT_EQ(gone, 1);
}

}  // namespace
