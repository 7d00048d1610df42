// The frame's order: starts before a fixed step, and per-frame calls by their type's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/update_order.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

class Block : public Cloneable<Block> {
 public:
  bool started = false;

 protected:
  void Start() override {
    started = true;
    journal.push_back("Block.Start");
  }
  void FixedUpdate() override { journal.push_back("Block.FixedUpdate"); }
};

// Builds a floor in physics steps, as floor generation does, from its per-frame step.
class FloorBuilder : public Cloneable<FloorBuilder> {
 public:
  void Update() override {
    if (!begun) StartCoroutine(Build());
    begun = true;
  }
  Coroutine Build() {
    Block* block = GameObject::Create("room block")->AddComponent<Block>();
    co_await WaitForFixedUpdate();
    startedAtResume = block->started;
    journal.push_back("joined");
  }
  bool begun = false;
  bool startedAtResume = false;
};

TEST(FrameOrder, ComponentsMadeBeforeAWaitForTheFixedStepHaveStartedWhenItResumes) {
  HeadlessEngine engine;
  journal.clear();
  auto* builder = GameObject::Create("spawner")->AddComponent<FloorBuilder>();
  engine.RunFrames(3);  // the block is made in the first frame's update; the second has a fixed step
  EXPECT_TRUE(builder->startedAtResume);
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 3),
            (std::vector<std::string>{"Block.Start", "Block.FixedUpdate", "joined"}));
}

template <int N>
class Recorder : public Cloneable<Recorder<N>> {
 public:
  std::string name;

 protected:
  void FixedUpdate() override { journal.push_back(name + ".FixedUpdate"); }
  void Update() override { journal.push_back(name + ".Update"); }
  void LateUpdate() override { journal.push_back(name + ".LateUpdate"); }
};
using LayeredSongStandIn = Recorder<0>;
using SfxLayerStandIn = Recorder<1>;

TEST(FrameOrder, ATypesUpdateOrderComesBeforeTheOrderOfEnabling) {
  UpdateOrder::Set<SfxLayerStandIn>(-1);
  HeadlessEngine engine;
  auto* song = GameObject::Create("song")->AddComponent<LayeredSongStandIn>();
  song->name = "song";
  auto* layer = GameObject::Create("layer")->AddComponent<SfxLayerStandIn>();
  layer->name = "layer";
  engine.RunFrames(2);  // the second frame has a fixed step
  journal.clear();
  engine.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"layer.FixedUpdate", "song.FixedUpdate", "layer.Update", "song.Update",
                                               "layer.LateUpdate", "song.LateUpdate"}));
  // Enabled again, the song still comes after the layer.
  song->SetEnabled(false);
  song->SetEnabled(true);
  journal.clear();
  engine.RunFrames(1);
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[journal.size() - 2], "layer.LateUpdate");
  EXPECT_EQ(journal.back(), "song.LateUpdate");
}

}  // namespace
