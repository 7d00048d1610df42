// Scene behaviours of meta progress: a handler on an inactive object runs its conditional events
// but adds no markers; of two fitting dungeon alternatives the earlier stays and the later goes.
#include <gtest/gtest.h>

#include "core/singleton.h"
#include "frontend/meta_progress_dungeon_spawner.h"
#include "frontend/meta_progress_handler.h"
#include "platform/core/game_object.h"
#include "platform/testing/headless_engine.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Marker = MetaProgressSaveManager::Marker;
using Spawn = MetaProgressDungeonSpawner::DungeonSpawn;

// Fixture with the global object and the marker store. Story mode is never switched on, so the
// tests run as quick play.
class MetaProgressScene : public testing::Test {
 protected:
  MetaProgressScene() {
    global = engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    meta = engine::GameObject::Create("Meta")->AddComponent<MetaProgressSaveManager>();
  }
  engine::HeadlessEngine engine;
  Singleton* global;
  MetaProgressSaveManager* meta;
};

TEST_F(MetaProgressScene, AHandlerWhoseEventHidesItsObjectRunsItsEventsButAddsNoMarkers) {
  for (const bool hides : {true, false}) {
    // The trackers are emptied for each pass, so a marker found at the end was added in that pass.
    meta->metaProgressTrackers.clear();
    engine::GameObject* go = engine::GameObject::Create("Handler");
    auto* handler = go->AddComponent<MetaProgressHandler>();
    MetaProgressSaveManager::MetaProgressCondition notCollected;
    // Without this the condition would ask for story mode, which is off here, and the event would
    // not run.
    notCollected.storyModeOnly = false;
    notCollected.marker = Marker::backpackCollected;
    // The condition holds while the marker is absent. The handler adds that same marker
    // afterwards, so the event must be judged before the markers are added.
    notCollected.isTrue = false;
    int ran = 0;
    // The object and the flag are captured by value, the counter by reference, so the event can
    // raise the count the test reads.
    handler->events.push_back({notCollected, [&, go, hides] {
                                 ++ran;
                                 if (hides) go->SetActive(false);
                               }});
    handler->markersToAdd = {Marker::backpackCollected};
    engine.RunFrames(2);
    // Two frames have passed and the event ran once, whether or not it hid its object; only the
    // adding of markers differs.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(meta->HasMetaProgressMarker(Marker::backpackCollected), !hides);
  }
}

TEST_F(MetaProgressScene, OfTwoFittingAlternativesTheEarlierStaysAndTheLaterGoes) {
  engine::GameObject* first = engine::GameObject::Create("Shrine");
  engine::GameObject* second = engine::GameObject::Create("Altar");
  engine::GameObject* storyOnly = engine::GameObject::Create("Statue");
  // All candidates start inactive, so an active Shrine at the end shows that the spawner switched
  // it on.
  for (engine::GameObject* go : {first, second, storyOnly}) go->SetActive(false);
  auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<MetaProgressDungeonSpawner>();
  Spawn onlyInStory;
  onlyInStory.storyMode = Spawn::StoryMode::onlyDoInStoryMode;
  onlyInStory.itemToSpawn = storyOnly;
  Spawn always;
  always.itemToSpawn = first;
  Spawn alsoFits;
  alsoFits.itemToSpawn = second;
  // The order is the priority. The story-only entry comes first but does not fit, so the search
  // goes on to the Shrine; the Altar fits as well but comes too late.
  spawner->dungeonSpawns = {onlyInStory, always, alsoFits};
  // The references are taken before the frames run, because two of the objects will be destroyed.
  // A Ref then tests false, where a plain pointer would dangle.
  engine::Ref<engine::GameObject> kept(first), gone(second), notChosen(storyOnly);
  engine.RunFrames(2);
  // An ASSERT, since the next line goes through the reference.
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->activeSelf());
  EXPECT_FALSE(gone);
  EXPECT_FALSE(notChosen) << "quick play passes over a story-only alternative";
}

}  // namespace
