// Look-ups by type answer as dynamic_cast does, on their first and every later call: for a
// component's own type, a base, a second base at either side of the component part, and a type
// the component is not; the scene's look-ups find a type only while a live object holds it.
#include <gtest/gtest.h>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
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

}  // namespace
