// Look-ups by type answer as dynamic_cast does, on their first and every later call: for a
// component's own type, a base, a second base at either side of the component part, and a type
// the component is not; the scene's look-ups find a type only while a live object holds it.
#include <gtest/gtest.h>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

struct Hurtable {
  virtual ~Hurtable() = default;
  int hits = 0;
};
class Prop : public Cloneable<Prop> {};
class Barrel : public Cloneable<Barrel, Prop>, public Hurtable {};  // the second base after the component
class Crate : public Hurtable, public Cloneable<Crate> {};         // ... and before it
class Lamp : public Cloneable<Lamp> {};

// Each case has its own pair of types, so that no earlier look-up has filled the tables for it.
template <int Case>
class Bomb;
// Looks the scene over while a Bomb is half destroyed, when the dying Bomb is no longer one.
template <int Case>
class Fuse : public Cloneable<Fuse<Case>> {
 public:
  ~Fuse() override { FindObjectOfType<Bomb<Case>>(true); }
};
template <int Case>
class Bomb : public Cloneable<Bomb<Case>, Fuse<Case>> {};

// Looks its object over from its destructor, while the list it was taken from has an empty slot.
class Watcher : public Cloneable<Watcher> {
 public:
  static inline Crate* seen = nullptr;
  static inline size_t hurtables = 0;
  ~Watcher() override {
    seen = gameObject().GetComponent<Crate>();
    hurtables = gameObject().GetComponents<Hurtable>().size();
  }
};

// Its copy comes back empty, as a component not meant to be copied might give.
class Keepsake : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return nullptr; }
};

template <class T>
T* ThroughDynamicCast(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

class ComponentLookup : public ::testing::Test {
 protected:
  HeadlessEngine engine;
};

TEST_F(ComponentLookup, EveryTypeAnswersAsDynamicCastOnEveryCall) {
  GameObject* object = GameObject::Create("yard");
  object->AddComponent<Lamp>();
  object->AddComponent<Crate>();
  object->AddComponent<Barrel>();
  GameObject* barrelOnly = GameObject::Create("cellar");
  barrelOnly->AddComponent<Barrel>();
  for (int call = 0; call < 2; ++call) {
    for (const GameObject* on : {object, barrelOnly}) {
      SCOPED_TRACE(on->name + ", call " + std::to_string(call));
      EXPECT_EQ(on->GetComponent<Hurtable>(), ThroughDynamicCast<Hurtable>(*on));
      EXPECT_EQ(on->GetComponent<Prop>(), ThroughDynamicCast<Prop>(*on));
      EXPECT_EQ(on->GetComponent<Barrel>(), ThroughDynamicCast<Barrel>(*on));
      EXPECT_EQ(on->GetComponent<Crate>(), ThroughDynamicCast<Crate>(*on));
      EXPECT_EQ(on->GetComponent<Lamp>(), ThroughDynamicCast<Lamp>(*on));
      EXPECT_EQ(on->GetComponent<Component>(), on->components().front().get());
    }
  }
  EXPECT_NE(object->GetComponent<Hurtable>(), nullptr);
  EXPECT_EQ(barrelOnly->GetComponent<Crate>(), nullptr);
  EXPECT_EQ(object->GetComponents<Hurtable>().size(), 2u);
  object->GetComponent<Hurtable>()->hits = 3;
  EXPECT_EQ(object->GetComponent<Crate>()->hits, 3);
}

TEST_F(ComponentLookup, TheSceneFindsATypeOnlyWhileALiveObjectHoldsIt) {
  EXPECT_EQ(FindObjectOfType<Crate>(true), nullptr);
  GameObject* keeper = Templates::Create("Keeper");
  keeper->AddComponent<Crate>();
  EXPECT_EQ(FindObjectOfType<Crate>(true), nullptr) << "templates are not found";
  GameObject* object = GameObject::Create("yard");
  Crate* crate = object->AddComponent<Crate>();
  EXPECT_EQ(FindObjectOfType<Hurtable>(), crate);
  object->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Crate>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Crate>(true), crate);
  DestroyImmediate(object);
  EXPECT_EQ(FindObjectOfType<Crate>(true), nullptr);
  EXPECT_TRUE(FindObjectsOfType<Hurtable>(true).empty());
  GameObject* copy = Instantiate(*keeper);
  EXPECT_EQ(FindObjectOfType<Hurtable>(), copy->GetComponent<Crate>());
}

template <int Case>
void ExpectTheNextBombFoundAfterDestroying(bool wholeObject) {
  SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
  GameObject* first = GameObject::Create("first");
  Bomb<Case>* bomb = first->AddComponent<Bomb<Case>>();
  if (wholeObject) {
    DestroyImmediate(first);
  } else {
    DestroyImmediate(bomb);
  }
  GameObject* second = GameObject::Create("second");
  Bomb<Case>* next = second->AddComponent<Bomb<Case>>();
  EXPECT_EQ(FindObjectOfType<Bomb<Case>>(), next);
  EXPECT_EQ(second->GetComponent<Bomb<Case>>(), next);
}

TEST_F(ComponentLookup, AComponentLookingUpWhileDestroyedDoesNotHideItsType) {
  ExpectTheNextBombFoundAfterDestroying<0>(true);
  ExpectTheNextBombFoundAfterDestroying<1>(false);
}

TEST_F(ComponentLookup, ALookUpFromADestructorPassesOverEmptiedSlots) {
  for (const bool wholeObject : {false, true}) {
    SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
    GameObject* object = GameObject::Create("shed");
    Watcher* watcher = object->AddComponent<Watcher>();
    object->AddComponent<Lamp>();
    Crate* crate = object->AddComponent<Crate>();
    Watcher::seen = nullptr;
    Watcher::hurtables = 0;
    if (wholeObject) {
      DestroyImmediate(object);
    } else {
      DestroyImmediate(watcher);
    }
    EXPECT_EQ(Watcher::seen, crate);
    EXPECT_EQ(Watcher::hurtables, 1u);
  }
}

TEST_F(ComponentLookup, AnEmptyCopyOfAComponentIsLeftOutWithALogLine) {
  GameObject* original = GameObject::Create("chest");
  original->AddComponent<Keepsake>();
  Crate* crate = original->AddComponent<Crate>();
  LogCapture captured;
  GameObject* copy = Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(captured.Contains("A component of 'chest' gave an empty copy; 'chest(Clone)' goes without it"));
  EXPECT_EQ(copy->components().size(), 1u);
  EXPECT_EQ(copy->GetComponent<Keepsake>(), nullptr);
  ASSERT_NE(copy->GetComponent<Crate>(), nullptr);
  EXPECT_NE(copy->GetComponent<Crate>(), crate);
  EXPECT_EQ(copy->GetComponent<Hurtable>(), copy->GetComponent<Crate>());
}

}  // namespace
