// Item and effect animations: the flying copy of an item, the reveals that wait their turn, and
// the animation hooks that remove or move their object.
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/source_tree.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/text_label.h"
#include "presentation/animation_event.h"
#include "presentation/effect_particle_system.h"
#include "presentation/enable_animator_after_delay.h"
#include "presentation/item_animation_proxy.h"
#include "presentation/presentation_install.h"
#include "presentation/sound_manager.h"
#include "tests/support/sounds_heard.h"

namespace presentation_test {
namespace {

// GoogleTest builds a new fixture for each test, so each one gets its own engine. Static lists
// such as the proxies and the queue of reveals belong to the classes, not to the fixture.
class ItemAnimations : public ::testing::Test {
 protected:
  // The renderer is added before the proxy component. The returned reference is valid only while
  // the proxy lives, so tests that wait for its end take an engine::Ref first.
  ItemAnimationProxy& Proxy() {
    engine::GameObject* go = engine::GameObject::Create("Proxy");
    go->AddComponent<engine::SpriteRenderer>();
    return *go->AddComponent<ItemAnimationProxy>();
  }
  engine::HeadlessEngine engine{engine::source_tree::Content()};
};

TEST_F(ItemAnimations, AProxyFliesOnceShrinksOnTheWayAndGoesOnArrival) {
  ItemAnimationProxy& proxy = Proxy();
  auto* item = engine::GameObject::Create("Item")->AddComponent<engine::SpriteRenderer>();
  proxy.CopySprite(item);
  // After the copy, the proxy can be looked up by the transform of the item it was copied from.
  EXPECT_EQ(ItemAnimationProxy::GetProxy(&item->transform()), &proxy);
  auto* target = engine::GameObject::Create("Target");
  target->transform().SetPosition({4, 0, 0});
  auto* elsewhere = engine::GameObject::Create("Elsewhere");
  elsewhere->transform().SetPosition({-4, 0, 0});
  proxy.FlyTo({0, 0}, &target->transform());
  // Had this call been accepted, the proxy would be heading for x = -4, and the check for x = 2
  // would fail.
  proxy.FlyTo({2, 2}, &elsewhere->transform());  // already flying: ignored
  // At 0.4 s the proxy is halfway: x is 2 on the way from 0 to 4 and the scale is down to 0.5. The
  // 0.5 s added later takes it past its arrival.
  engine.RunSeconds(0.4f);
  const engine::Ref<ItemAnimationProxy> flying(&proxy);
  ASSERT_TRUE(flying);
  EXPECT_NEAR(proxy.transform().position().x, 2, 0.15f) << "halfway to the first destination";
  // The depth stays fixed during the flight, although the destination lies at z = 0.
  EXPECT_FLOAT_EQ(proxy.transform().position().z, ItemAnimationProxy::kFixedFlightZ);
  EXPECT_NEAR(proxy.transform().localScale().x, 0.5f, 0.05f);
  engine.RunSeconds(0.5f);
  EXPECT_FALSE(flying) << "gone on arrival";
  // Arrival must also take the proxy off the static list, or a later lookup could find a destroyed
  // one.
  EXPECT_TRUE(ItemAnimationProxy::proxies.empty());
}

TEST_F(ItemAnimations, AProxyFlyingToADestroyedDestinationIsRemovedOnTheNextFrame) {
  ItemAnimationProxy& proxy = Proxy();
  auto* pet = engine::GameObject::Create("Pet");
  proxy.FlyTo({0, 0}, &pet->transform(), {0, 1, 0});
  // The proxy is already on its way when its destination is destroyed, so the flight has to cope
  // with a target that vanishes between two frames.
  engine.RunFrames(2);
  const engine::Ref<ItemAnimationProxy> flying(&proxy);
  engine::Destroy(pet);
  engine.RunFrames(2);
  EXPECT_FALSE(flying);
}

TEST_F(ItemAnimations, RevealsAskedForTogetherComeOneAfterAnotherEachWithItsSound) {
  SoundsHeard& heard = SoundsHeard::On(presentation::InstallSoundManager());
  std::vector<engine::Animator*> animators;
  std::vector<EnableAnimatorAfterDelay*> reveals;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Lucky");
    auto* reveal = go->AddComponent<EnableAnimatorAfterDelay>();
    reveal->animator = go->AddComponent<engine::Animator>();
    // The animator starts switched off, so the moment it becomes enabled marks the reveal.
    reveal->animator->SetEnabled(false);
    reveal->text = go->AddComponent<engine::TextLabel>();
    animators.push_back(reveal->animator.get());
    reveals.push_back(reveal);
  }
  const float asked = engine::Time::time();
  for (EnableAnimatorAfterDelay* reveal : reveals) {
    reveal->EnableAnimatorAfterDelayFunc();
    reveal->EnableAnimatorAfterDelayFunc();  // asked twice: queued once
  }
  // Six requests leave three entries: a reveal that is already waiting is not added again.
  EXPECT_EQ(EnableAnimatorAfterDelay::enableAnimatorAfterDelays.size(), 3u);
  // Sounds from before this point are dropped, so the count at the end covers the reveals alone.
  heard.Clear();
  // -1 stands for not shown yet; the loop below stores a time for a reveal once and then leaves it
  // alone.
  std::vector<float> shown(3, -1);
  // The condition does the measuring as well: it notes the time at which each animator is first
  // seen enabled and ends the run with the third, or after 3 s.
  engine.RunUntil([&] {
    for (size_t i = 0; i < 3; ++i) {
      if (shown[i] < 0 && animators[i]->enabled()) shown[i] = engine::Time::time();
    }
    return shown[2] >= 0;
  }, 3);
  // The expected times after the request are 1.1, 1.4 and 1.7 s: one shared delay, then 0.3 s
  // between neighbours.
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(shown[i] - asked, 1.1f + 0.3f * float(i), 0.05f) << i;
  EXPECT_EQ(heard.Effects("lucky1"), 3);
}

TEST_F(ItemAnimations, ABurstTakesTheSpriteAndAFollowOfTheSameKindReplacesTheOlder) {
  // The installer has to run before Instance is read.
  presentation::InstallEffectParticles();
  EffectParticleSystem* effects = EffectParticleSystem::Instance;
  ASSERT_NE(effects, nullptr);
  auto* item = engine::GameObject::Create("Item")->AddComponent<engine::SpriteRenderer>();
  item->sprite = std::make_shared<engine::Sprite>();
  item->transform().SetPosition({2, 1, 0});
  effects->CopySprite(item, EffectParticleSystem::ParticleType::fire);
  engine::ParticleSystem* fire = effects->GetParticleSystemFromType(EffectParticleSystem::ParticleType::fire);
  // The shared pointers are compared, so the burst must use the item's very sprite and not one
  // that looks the same.
  EXPECT_EQ(fire->shape.sprite, item->sprite);
  EXPECT_EQ(fire->transform().position(), item->transform().position());
  EXPECT_TRUE(fire->isPlaying());
  effects->FollowSprite(&item->transform(), EffectParticleSystem::ParticleType::fire);
  // The second fire follow takes the place of the first, while curse is another kind and gets its
  // own entry. Three calls therefore leave two routines.
  effects->FollowSprite(&item->transform(), EffectParticleSystem::ParticleType::fire);
  effects->FollowSprite(&item->transform(), EffectParticleSystem::ParticleType::curse);
  EXPECT_EQ(effects->runningRoutines.size(), 2u) << "one follow per kind";
  engine.RunSeconds(3);
  EXPECT_TRUE(effects->runningRoutines.empty()) << "the follows end with their particles";
}

TEST_F(ItemAnimations, AnimationHooksActOnTheirOwnObject) {
  auto* parent = engine::GameObject::Create("Parent");
  auto* go = engine::GameObject::Create("Visual", &parent->transform());
  auto* hooks = go->AddComponent<AnimationEvent>();
  // The second value of the event names the hook to run, so one entry point serves MoveAway,
  // DontFindMe and Disable.
  hooks->OnAnimationEvent({0, "MoveAway", "", 0, 0});
  EXPECT_EQ(go->transform().position(), AnimationEvent::kAway);
  hooks->OnAnimationEvent({0, "DontFindMe", "", 0, 0});
  EXPECT_TRUE(hooks->dontFindMe);
  hooks->OnAnimationEvent({0, "Disable", "", 0, 0});
  EXPECT_FALSE(go->activeSelf());
  const engine::Ref<engine::GameObject> kept(parent);
  // The hook is called directly while its object is switched off, and it still removes the parent.
  hooks->DestroyMyParent();
  engine.RunFrames(1);
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace presentation_test
