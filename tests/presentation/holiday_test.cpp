// The holiday the game is dressed for: the dates of each holiday, the option that switches them
// off, and the objects shown only in their holiday.
#include <gtest/gtest.h>

#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"
#include "presentation/event_dependent.h"
#include "presentation/event_manager.h"

namespace presentation_test {
namespace {

using Holiday = EventManager::EventType;

class Holidays : public ::testing::Test {
 protected:
  // The engine member is constructed before this body runs, so objects can already be created
  // here.
  Holidays() { engine::GameObject::Create("Singleton")->AddComponent<Singleton>(); }
  engine::HeadlessEngine engine;
};

TEST_F(Holidays, EachDateGivesItsHoliday) {
  struct Case {
    int month, day;
    Holiday holiday;
  };
  // The dates stand in pairs on either side of each limit, and both the first and last day belong
  // to the holiday. Winter spans the turn of the year, from 23 December to 4 January, so it cannot
  // be tested as one rising range of dates.
  for (const Case& c : {Case{12, 22, Holiday::None}, Case{12, 23, Holiday::Winter}, Case{12, 31, Holiday::Winter},
                        Case{1, 1, Holiday::Winter}, Case{1, 4, Holiday::Winter}, Case{1, 5, Holiday::None},
                        Case{11, 22, Holiday::None}, Case{11, 23, Holiday::Thanksgiving}, Case{11, 28, Holiday::Thanksgiving},
                        Case{11, 29, Holiday::None}, Case{10, 23, Holiday::Halloween}, Case{10, 31, Holiday::Halloween},
                        Case{6, 14, Holiday::None}, Case{6, 15, Holiday::Summer}, Case{7, 31, Holiday::Summer},
                        Case{8, 1, Holiday::None}, Case{2, 9, Holiday::None}, Case{2, 10, Holiday::ValentinesDay},
                        Case{2, 17, Holiday::ValentinesDay}, Case{2, 18, Holiday::None}}) {
    EXPECT_EQ(EventManager::HolidayOn(c.month, c.day), c.holiday) << c.day << "/" << c.month;
  }
}

TEST_F(Holidays, TheOptionOffGivesNoHolidayAndOnGivesTodays) {
  auto* manager = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
  EXPECT_EQ(EventManager::instance, manager);
  EXPECT_EQ(manager->eventType, Holiday::None);
  // Changing the option alone does nothing; it takes effect when the event is next decided.
  Singleton::Instance->allowHolidayEvents = true;
  manager->SetEvent();
  // The expected value comes from the manager's own date, so the test holds on whatever day it
  // runs.
  EXPECT_EQ(manager->eventType, EventManager::HolidayOn(manager->currentTime.month, manager->currentTime.day));
  // Set by hand so that the return to None is visible even on a day without a holiday.
  manager->eventType = Holiday::Halloween;
  Singleton::Instance->allowHolidayEvents = false;
  // A second manager decides again on the first and removes itself.
  const engine::Ref<EventManager> second(engine::GameObject::Create("EventManager")->AddComponent<EventManager>());
  // Checked before a frame runs: adding the second manager is enough to make the first decide
  // again.
  EXPECT_EQ(manager->eventType, Holiday::None);
  engine.RunFrames(1);
  // The duplicate is gone after one frame, and the instance still points to the first manager.
  EXPECT_FALSE(second);
  EXPECT_EQ(EventManager::instance, manager);
}

TEST_F(Holidays, AHolidayObjectOutsideItsHolidayIsHiddenForGoodOnceTheHolidayIsKnown) {
  auto* winter = engine::GameObject::Create("Snowman");
  winter->AddComponent<EventDependent>()->eventType = Holiday::Winter;
  engine.RunFrames(2);
  // Without a manager the decision is put off, not settled as visible; the object is hidden as
  // soon as a manager appears below.
  EXPECT_TRUE(winter->activeSelf()) << "no holiday object in the scene: it stays";
  auto* manager = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
  // Replaces whatever today's date gave, so the mismatch with Winter does not depend on the
  // calendar.
  manager->eventType = Holiday::Summer;
  engine.RunFrames(1);
  EXPECT_FALSE(winter->activeSelf());
  manager->eventType = Holiday::Winter;
  winter->SetActive(true);
  engine.RunFrames(2);
  EXPECT_TRUE(winter->activeSelf()) << "decided once";
  manager->eventType = Holiday::None;
  auto* summer = engine::GameObject::Create("Parasol");
  // None is matched like the other values: an object marked None stays visible while the manager
  // has no holiday.
  summer->AddComponent<EventDependent>()->eventType = Holiday::None;
  engine.RunFrames(1);
  EXPECT_TRUE(summer->activeSelf());
}

}  // namespace
}  // namespace presentation_test
