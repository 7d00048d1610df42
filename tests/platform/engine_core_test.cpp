/*
 * Checks when the engine calls component hooks, resumes coroutines, frees destroyed objects and
 * switches scenes, by stepping a headless engine frame by frame. Small components append labels to
 * one shared journal, and tests compare it with an exact sequence, so a surplus call fails as
 * surely as a missing one. The journal outlives each test, so the fixture empties it first, and
 * tests clear it again midway to look at a single stretch of frames. Other tests read references,
 * transforms, scene progress or rounding results directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/engine.h"
#include "platform/core/numbers.h"
#include "platform/core/scene_manager.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// The label is read at each call, not stored at creation. A label set after AddComponent therefore
// comes too late for Awake and OnEnable, which have already logged "r".
class Recorder : public Cloneable<Recorder> {
 public:
  std::string label = "r";

 protected:
  void Awake() override { journal.push_back(label + ".Awake"); }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override { journal.push_back(label + ".Start"); }
  void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
  void Update() override { journal.push_back(label + ".Update"); }
  void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

class Plain : public Cloneable<Plain> {
 public:
  // The text is taken by value because the coroutine keeps its parameters across the wait; a
  // reference to a caller's temporary would dangle by the time ".end" is logged.
  Coroutine Log(std::string what) {
    journal.push_back(what + ".begin");
    co_await NextFrame();
    journal.push_back(what + ".end");
  }
};

class EngineCore : public ::testing::Test {
 protected:
  // Runs after the engine member is built, so the test body starts with an empty journal whatever
  // earlier tests left in it.
  void SetUp() override { journal.clear(); }
  HeadlessEngine engine;
};

TEST_F(EngineCore, LifecycleOrderAcrossTheFirstFrames) {
  auto* go = GameObject::Create("a");
  // Awake and OnEnable run inside AddComponent, while Start waits for the next frame.
  go->AddComponent<Recorder>();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  journal.clear();
  // 1/60 s frames and 0.02 s fixed steps: the first frame has no fixed step, the second has one.
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
  journal.clear();
  // Two frames make 2/60 = 0.033 s, past the first 0.02 s step; one frame made only 0.017 s. Start
  // is not repeated.
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  journal.clear();
  // Switching the object off and on repeats OnDisable and OnEnable but not Awake or Start.
  go->SetActive(false);
  go->SetActive(true);
  // Only marks the object: nothing is logged until the next step reaches the end of its frame.
  Destroy(go);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
  engine.Step();
  // Only the last entry is compared, because the step may log other hooks before it.
  EXPECT_EQ(journal.back(), "r.OnDestroy");
}

/// Makes a child with a recorder under its own object as it is destroyed.
class MakesAChildAsItGoes : public Cloneable<MakesAChildAsItGoes> {
 protected:
  // The new recorder wakes at once under an object that is already being destroyed, so the engine
  // has to take down a child that was not there when destruction began.
  void OnDestroy() override { GameObject::Create("late", &transform())->AddComponent<Recorder>(); }
};

TEST_F(EngineCore, WhatAnOnDestroyMakesUnderTheDestroyedObjectIsDisabledBeforeItIsFreed) {
  GameObject::Create("a")->AddComponent<MakesAChildAsItGoes>();
  Destroy(GameObject::Find("a"));
  engine.Step();
  // Each wake-up call is matched by its counterpart, and there is no Start or Update because the
  // child never lives to see a frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
}

class Waits : public Cloneable<Waits> {
 public:
  Coroutine Fixed() {
    co_await WaitForFixedUpdate();
    journal.push_back("fixed");
  }
  Coroutine Next() {
    co_await NextFrame();
    journal.push_back("next frame");
  }
  Coroutine Seconds() {
    // Even a wait of zero suspends. If it did not, "seconds" would be logged inside
    // StartCoroutine, ahead of "fixed".
    co_await WaitForSeconds(0.0f);
    journal.push_back("seconds");
  }
  Coroutine End() {
    co_await WaitForEndOfFrame();
    journal.push_back("end of frame");
  }

 protected:
  void Update() override { journal.push_back("Update"); }
  void LateUpdate() override { journal.push_back("LateUpdate"); }
};

TEST_F(EngineCore, WaitsResumeAtTheirPointOfTheFrame) {
  auto* w = GameObject::Create("w")->AddComponent<Waits>();
  engine.Step();  // starts; the next frame holds a fixed step
  journal.clear();
  // Started in an order unlike the expected one, so the result must come from each wait's place in
  // the frame. "next frame" precedes "seconds" although Seconds() was started first.
  w->StartCoroutine(w->End());
  w->StartCoroutine(w->Seconds());
  w->StartCoroutine(w->Next());
  w->StartCoroutine(w->Fixed());
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"fixed", "Update", "next frame", "seconds", "LateUpdate",
                                               "end of frame"}));
}

class Timer : public Cloneable<Timer> {
 public:
  bool done = false;
  Coroutine Wait(float s) {
    co_await WaitForSeconds(s);
    done = true;
  }
};

TEST_F(EngineCore, SecondsAreGameTimeAndCostNoRealTime) {
  auto* t = GameObject::Create("t")->AddComponent<Timer>();
  t->StartCoroutine(t->Wait(3.0f));
  engine.RunSeconds(2.9f);
  EXPECT_FALSE(t->done);
  // Brings the total to 3.01 s, just past the 3 s wait; at 2.9 s it must still be pending.
  engine.RunSeconds(0.11f);
  EXPECT_TRUE(t->done);

  t->done = false;
  // RunSeconds counts unscaled time while the wait counts scaled time. At half speed 1.9 s is 0.95
  // s of game time, too short for the 1 s wait, and 2.05 s is 1.025 s, enough.
  Time::SetTimeScale(0.5f);
  t->StartCoroutine(t->Wait(1.0f));
  engine.RunSeconds(1.9f);
  EXPECT_FALSE(t->done);
  engine.RunSeconds(0.15f);
  EXPECT_TRUE(t->done);
}

TEST_F(EngineCore, DestroyedObjectRefTurnsFalseAtTheEndOfTheFrameAndStopsItsSequences) {
  auto* go = GameObject::Create("x");
  auto* p = go->AddComponent<Plain>();
  // The raw pointers dangle once the object is freed, so only the Ref may be asked after the step.
  Ref<Plain> ref(p);
  p->StartCoroutine(p->Log("seq"));
  Destroy(go);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  engine.Step();      // the sequence resumes during this frame, before destruction
  EXPECT_FALSE(ref);

  journal.clear();
  auto* go2 = GameObject::Create("y");
  auto* p2 = go2->AddComponent<Plain>();
  p2->StartCoroutine(p2->Log("gone"));
  // Takes effect at once, unlike Destroy: the sequence has logged its beginning but gets no frame
  // in which to log its end.
  DestroyImmediate(go2);
  engine.RunFrames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"gone.begin"}));
}

TEST_F(EngineCore, SequenceMadeByOneObjectBelongsToTheOneThatStartedIt) {
  auto* item = GameObject::Create("item")->AddComponent<Plain>();
  auto* manager = GameObject::Create("manager")->AddComponent<Plain>();
  // The coroutine's body belongs to the item, but the manager starts it and so owns it; the counts
  // below show that.
  manager->StartCoroutine(item->Log("effect"));
  EXPECT_EQ(journal, (std::vector<std::string>{"effect.begin"}));  // ran at once to its first wait
  EXPECT_EQ(manager->runningCoroutineCount(), 1u);
  EXPECT_EQ(item->runningCoroutineCount(), 0u);
  // Stops the sequence although the item is still active. Were it tied to the item, "effect.end"
  // would appear in the next frames.
  manager->gameObject().SetActive(false);
  engine.RunFrames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"effect.begin"}));
}

class Nesting : public Cloneable<Nesting> {
 public:
  Coroutine Inner() {
    journal.push_back("inner.begin");
    co_await WaitForSeconds(0.1f);
    journal.push_back("inner.end");
  }
  Coroutine Outer() {
    journal.push_back("outer.begin");
    // Awaiting a coroutine directly runs it as part of this one, up to its first wait, before
    // control returns to whoever started Outer().
    co_await Inner();
    journal.push_back("outer.after");
  }
  Coroutine WaitOther(CoroutineHandle h) {
    // Awaits a sequence that was started separately, so it only watches for its end and does not
    // run it.
    co_await h;
    journal.push_back("waited");
  }
};

TEST_F(EngineCore, NestedAndAwaitedSequencesResumeAfterTheyEnd) {
  auto* n = GameObject::Create("n")->AddComponent<Nesting>();
  CoroutineHandle outer = n->StartCoroutine(n->Outer());
  n->StartCoroutine(n->WaitOther(outer));
  EXPECT_EQ(journal, (std::vector<std::string>{"outer.begin", "inner.begin"}));
  engine.RunSeconds(0.2f);
  EXPECT_EQ(journal, (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.after", "waited"}));
  EXPECT_FALSE(outer.running());

  journal.clear();
  CoroutineHandle stopped = n->StartCoroutine(n->Outer());
  // Stopping the outer sequence also stops the inner one it waits for; otherwise "inner.end" would
  // be logged after 0.1 s.
  n->StopCoroutine(stopped);
  engine.RunSeconds(0.2f);
  EXPECT_EQ(journal, (std::vector<std::string>{"outer.begin", "inner.begin"}));
}

class Linked : public Cloneable<Linked> {
 public:
  Ref<Linked> partner;
  Ref<GameObject> outside;
};

TEST_F(EngineCore, InstantiatedTreeReferencesPointIntoTheCopy) {
  auto* root = GameObject::Create("root");
  auto* child = GameObject::Create("child", &root->transform());
  auto* outside = GameObject::Create("outside");
  auto* a = root->AddComponent<Linked>();
  auto* b = child->AddComponent<Linked>();
  a->partner = b;
  b->partner = a;
  a->outside = outside;
  // Moves the original off the origin to show that the position given to Instantiate replaces its
  // own: the copy lands at x = 5, not 7.
  root->transform().SetPosition({2, 3, 0});

  GameObject* copy = Instantiate(*root, Vector3{5, 0, 0}, 90.0f);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "root(Clone)");
  auto* ca = copy->GetComponent<Linked>();
  // The copied child is reached through the copy's own transform, so comparing it with the partner
  // proves that the link was redirected.
  auto* cb = copy->transform().GetChild(0)->gameObject().GetComponent<Linked>();
  EXPECT_EQ(ca->partner.get(), cb);
  EXPECT_EQ(cb->partner.get(), ca);
  EXPECT_EQ(ca->outside.get(), outside);  // outside the tree: unchanged
  EXPECT_EQ(a->partner.get(), b);          // the original is untouched
  EXPECT_FLOAT_EQ(copy->transform().position().x, 5.0f);
  EXPECT_FLOAT_EQ(copy->transform().rotationZ(), 90.0f);
  EXPECT_EQ(copy->transform().GetChild(0)->gameObject().name, "child");
}

TEST_F(EngineCore, TemplatesAreNotWokenAndCopiesAre) {
  // The label is set on the template, and the copy's first entry is already "t.Awake", so fields
  // are copied before the copy wakes.
  Templates::Register("recorder", [](GameObject& root) { root.AddComponent<Recorder>()->label = "t"; });
  GameObject* tpl = Templates::Get("recorder");
  ASSERT_NE(tpl, nullptr);
  EXPECT_TRUE(journal.empty());
  // A template is kept out of lookup by name, so game code cannot find it as if it were a live
  // object.
  EXPECT_EQ(GameObject::Find("recorder"), nullptr);
  auto* copy = Instantiate("recorder", {1, 1, 0});
  EXPECT_EQ(copy->GetComponent<Recorder>()->label, "t");
  EXPECT_EQ(journal, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

TEST_F(EngineCore, AsyncSceneLoadHoldsAtNinetyPercentUntilActivation) {
  int loaded = 0;
  SceneManager::RegisterScene("Next", [] { GameObject::Create("in next"); });
  SceneManager::AddSceneLoadedListener([&](const Scene& s) { loaded += s.name == "Next"; });
  auto* old = GameObject::Create("old");
  auto* kept = GameObject::Create("kept");
  DontDestroyOnLoad(kept);
  Ref<GameObject> oldRef(old), keptRef(kept);

  auto op = SceneManager::LoadSceneAsync("Next");
  // Set before the first step so that the load cannot activate the scene by itself.
  op->allowSceneActivation = false;
  engine.Step();
  EXPECT_GT(op->progress, 0.0f);
  // More frames than loading needs: progress stays at 0.9 and the old scene's objects live until
  // activation is allowed.
  engine.RunFrames(5);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(oldRef);
  op->allowSceneActivation = true;
  // One frame completes the switch: the old object is freed, the kept one survives, the new
  // scene's object exists and the listener has run once.
  engine.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(oldRef);
  EXPECT_TRUE(keptRef);
  EXPECT_NE(GameObject::Find("in next"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Next");
}

TEST(Numbers, RoundingIsHalfToEven) {
  struct Case { float in; int out; };
  // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4, and -2.5 gives -2. Values
  // that are not ties, such as -0.6, go to the nearest integer.
  for (Case c : {Case{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2}, {2.4f, 2}, {-0.6f, -1}}) {
    EXPECT_EQ(Numbers::RoundToInt(c.in), c.out) << c.in;
  }
  EXPECT_EQ(Numbers::CeilToInt(2.1f), 3);
  // Floor goes towards negative infinity; plain truncation would give -2.
  EXPECT_EQ(Numbers::FloorToInt(-2.1f), -3);
}

TEST_F(EngineCore, TransformKeepsWorldPlacementWhenReparented) {
  auto* parent = GameObject::Create("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotationZ(90);
  parent->transform().SetLocalScale({-1, 1, 1});
  auto* child = GameObject::Create("c");
  child->transform().SetPosition({11, 0, 0});
  // The child lies (1, 0) from the parent. Undoing the 90 degree turn gives (0, -1), and dividing
  // by the scale (-1, 1) leaves y at -1. The local x scale turns to -1 to cancel the parent's
  // mirroring.
  child->transform().SetParent(&parent->transform());
  EXPECT_NEAR(child->transform().position().x, 11.0f, 1e-5);
  EXPECT_NEAR(child->transform().position().y, 0.0f, 1e-5);
  EXPECT_NEAR(child->transform().localPosition().y, -1.0f, 1e-5);  // scale applies before the turn
  EXPECT_FLOAT_EQ(child->transform().localScale().x, -1.0f);
  child->transform().SetLocalEulerAngles({0, 0, -90});
  // Angles read back within a full positive turn, so -90 comes out as 270; added to the parent's
  // 90 it makes a world rotation of 0.
  EXPECT_FLOAT_EQ(child->transform().localEulerAngles().z, 270.0f);
  EXPECT_FLOAT_EQ(child->transform().rotationZ(), 0.0f);
}

}  // namespace
