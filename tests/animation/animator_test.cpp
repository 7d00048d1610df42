// Animators: states, triggers and parameters, speeds, clip events at their times, poses on the
// object and its children, controllers swapped and read from content files.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"

namespace engine {
namespace {

/// Records the events its object's animator sends, with the state time they came at.
class EventLog : public Cloneable<EventLog>, public AnimationEventReceiver {
 public:
  // `argument` is the event's string parameter, and `stateTime` is in seconds.
  struct Entry {
    std::string function, argument;
    float stateTime;
  };
  std::vector<Entry> entries;
  // The state is read during the callback, so the time is the one the animator had reached when it
  // sent the event. Normalised time counts clip lengths: 0.5 of the 0.5 s attack clip gives 0.25
  // s. The object must also have an `Animator`, as the pointer is used unchecked.
  void OnAnimationEvent(const AnimationEventInfo& event) override {
    auto* animator = GetComponent<Animator>();
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    entries.push_back({event.functionName, event.stringParameter, info.normalizedTime * info.length});
  }
};

// The height rises evenly from 0 to 1 in one second, so the root's y shows the time within the
// cycle directly.
const char* kIdleClip = R"({ "loop": true, "length": 1.0,
  "tracks": [ {"property": "position", "keys": [ {"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [0, 1, 0]} ]} ] })";
// Both tracks drive the child named "Body", not the animator's own object. The second event sits
// exactly at the clip's end, where the state is also left.
const char* kAttackClip = R"({ "length": 0.5,
  "tracks": [ {"path": "Body", "property": "color", "keys": [ {"t": 0, "v": [1, 0, 0, 1]}, {"t": 0.5, "v": [0, 0, 1, 1]} ]},
              {"path": "Body", "property": "rotation", "keys": [ {"t": 0, "v": 0}, {"t": 0.5, "v": 90} ]} ],
  "events": [ {"t": 0.25, "function": "PerformActionEffect"}, {"t": 0.5, "function": "CompleteAction"} ] })";
// Idle is left on the `attack` trigger, and Attack returns to Idle by itself once its clip has
// played through. `die` is reachable from any state while `dead` is true and has no way out and no
// clip.
const char* kController = R"({
  "parameters": [ {"name": "attack", "type": "trigger"}, {"name": "dead", "type": "bool"},
                  {"name": "attackSpeed", "type": "float", "default": 1} ],
  "layers": [ { "defaultState": "Idle",
    "states": [ {"name": "Idle", "clip": "Player_Idle"},
                {"name": "Attack", "clip": "Player_Attack", "speedParameter": "attackSpeed"},
                {"name": "die", "clip": ""} ],
    "transitions": [ {"from": "any", "to": "die", "conditions": [ {"parameter": "dead", "mode": "if"} ]},
                     {"from": "Idle", "to": "Attack", "conditions": [ {"parameter": "attack", "mode": "if"} ]},
                     {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1} ] } ] })";

// Parses everything anew, so each call gives a separate controller. The lookup answers null for a
// name outside the map, such as the empty clip name of `die`.
AnimatorControllerPtr MakeController() {
  std::map<std::string, AnimationClipPtr> clips{
      {"Player_Idle", AnimationClip::FromJson(nlohmann::json::parse(kIdleClip), "Player_Idle", nullptr)},
      {"Player_Attack", AnimationClip::FromJson(nlohmann::json::parse(kAttackClip), "Player_Attack", nullptr)}};
  return AnimatorController::FromJson(nlohmann::json::parse(kController), "Player",
                                      [&](const std::string& name) { return clips.count(name) ? clips[name] : nullptr; });
}

// Plain pointers to objects of the running engine. The tests create their `HeadlessEngine` before
// the hero.
struct Hero {
  GameObject* root;
  Animator* animator;
  EventLog* events;
  SpriteRenderer* body;
};

Hero MakeHero() {
  Hero hero;
  hero.root = GameObject::Create("Player");
  hero.animator = hero.root->AddComponent<Animator>();
  hero.events = hero.root->AddComponent<EventLog>();
  hero.animator->SetController(MakeController());
  // The child is made after the controller was set, so the tests that check the body also show
  // that the animator finds children added later.
  hero.body = GameObject::Create("Body", &hero.root->transform())->AddComponent<SpriteRenderer>();
  return hero;
}

TEST(Animator, TriggerReachesTheStateAndFiresItsEventAtTheClipTime) {
  HeadlessEngine engine;
  Hero hero = MakeHero();
  engine.RunFrames(3);
  EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  hero.animator->SetTrigger("attack");
  // One frame is enough to take the transition but far too short to reach the event at 0.25 s, so
  // the log must still be empty.
  engine.RunFrames(1);
  EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
  EXPECT_TRUE(hero.events->entries.empty());

  engine.RunUntil([&] { return !hero.events->entries.empty(); });
  ASSERT_EQ(hero.events->entries.size(), 1u);
  EXPECT_EQ(hero.events->entries[0].function, "PerformActionEffect");
  EXPECT_GE(hero.events->entries[0].stateTime, 0.25f);
  // Events are sent from the first frame at or past their time, so at 60 frames a second the
  // reading may lie up to 1/60 s beyond 0.25 s. The extra 1e-4 allows for rounding.
  EXPECT_LT(hero.events->entries[0].stateTime, 0.25f + 1.0f / 60 + 1e-4f) << "within the frame that passes 0.25 s";

  engine.RunUntil([&] { return hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"); }, 2);
  // The event at 0.5 s must arrive although the same moment ends the state.
  ASSERT_EQ(hero.events->entries.size(), 2u);
  EXPECT_EQ(hero.events->entries[1].function, "CompleteAction");
  // A trigger that was still set would start a second attack within these frames.
  engine.RunFrames(5);
  EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the trigger was used up";
}

TEST(Animator, ClipsMoveTintAndTurnTheObjectAndItsChildren) {
  HeadlessEngine engine;
  Hero hero = MakeHero();
  hero.animator->Advance(0.5f);
  EXPECT_EQ(hero.root->transform().localPosition(), (Vector3{0, 0.5f, 0}));
  hero.animator->Advance(0.75f);  // loops: 1.25 s is 0.25 s into the second cycle
  EXPECT_EQ(hero.root->transform().localPosition(), (Vector3{0, 0.25f, 0}));
  // Normalised time keeps counting across loops and is not wrapped back to 0.25.
  EXPECT_NEAR(hero.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-5);

  hero.animator->Play("Attack");  // the child made after the controller was set is found
  hero.animator->Advance(0.25f);
  // 0.25 s is halfway through the attack clip, so red and blue are both at 0.5 and the rotation is
  // at 45 of its 90 degrees.
  EXPECT_EQ(hero.body->color, (Color{0.5f, 0, 0.5f, 1}));
  EXPECT_NEAR(hero.body->transform().localEulerAngles().z, 45, 1e-3);
}

TEST(Animator, ChildrenAddedLaterAreFoundWhenTheAnimatorIsFirstEnabled) {
  HeadlessEngine engine;
  GameObject* root = GameObject::Create("Player");
  // The object is inactive while the controller is set, the state played and the child added, so
  // the animator is first enabled with all of them in place.
  root->SetActive(false);
  auto* animator = root->AddComponent<Animator>();
  animator->SetController(MakeController());
  // A state played before the first enabling still holds afterwards, unlike one played while the
  // object is switched off later on, which the next test covers.
  animator->Play("Attack");
  auto* body = GameObject::Create("Body", &root->transform())->AddComponent<SpriteRenderer>();
  root->SetActive(true);
  animator->Advance(0.25f);
  EXPECT_EQ(body->color, (Color{0.5f, 0, 0.5f, 1}));
}

// A panel whose "out" clip hides it, sent out again while hidden, must show when next shown.
TEST(Animator, EnabledAgainAfterBeingDisabledItStartsOverInItsDefaultState) {
  HeadlessEngine engine;
  Hero hero = MakeHero();
  hero.animator->SetBool("dead", true);
  // A very short step, there to let the animator evaluate the `dead` condition.
  hero.animator->Advance(0.01f);
  ASSERT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("die"));
  hero.root->SetActive(false);
  hero.animator->Play("Attack");  // played while hidden: forgotten
  hero.root->SetActive(true);
  EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // The parameter has to be reset as well as the state, or the transition from any state would
  // lead back to `die` at the next step.
  EXPECT_FALSE(hero.animator->GetBool("dead"));
  // Half a second would pass both attack events if the forgotten `Play` still had an effect.
  hero.animator->Advance(0.5f);
  EXPECT_TRUE(hero.events->entries.empty()) << "no attack events";
}

TEST(Animator, SpeedsOfTheAnimatorAndTheStateMultiply) {
  HeadlessEngine engine;
  Hero hero = MakeHero();
  hero.animator->Play("Attack");
  hero.animator->SetFloat("attackSpeed", 2);
  hero.animator->speed = 0.5f;
  // The reported speed is the state's own, taken from `attackSpeed`, without the animator's 0.5.
  EXPECT_FLOAT_EQ(hero.animator->GetCurrentAnimatorStateInfo(0).speed, 2);
  hero.animator->Advance(0.2f);
  // The factors 2 and 0.5 cancel out, so 0.2 s of time is 0.2 s of the 0.5 s clip, which is 0.4.
  EXPECT_NEAR(hero.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5);
  // Speed zero freezes the state however long the step is.
  hero.animator->speed = 0;
  hero.animator->Advance(5);
  EXPECT_NEAR(hero.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5);
}

TEST(Animator, ParametersClipLengthsAndLayerZeroClips) {
  HeadlessEngine engine;
  Hero hero = MakeHero();
  EXPECT_TRUE(hero.animator->HasParameter("dead"));
  EXPECT_FALSE(hero.animator->HasParameter("jump"));
  {
    LogCapture log;
    // Keeps the expected message off the console while the capture still receives it. The console
    // is switched on again straight afterwards for the later checks.
    Debug::SetConsoleEnabled(false);
    hero.animator->SetTrigger("jump");
    Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains("'jump' does not exist"));
  }
  EXPECT_FLOAT_EQ(hero.animator->GetClipLength("Player_Attack"), 0.5f);
  // A clip the controller does not have has length zero.
  EXPECT_FLOAT_EQ(hero.animator->GetClipLength("missing"), 0.0f);
  auto clips = hero.animator->GetCurrentAnimatorClipInfo(0);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0].clip->name, "Player_Idle");

  hero.animator->SetBool("dead", true);
  hero.animator->Advance(0.01f);
  EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("die"));
  // `die` names no clip, so the state is current while the clip list is empty.
  EXPECT_TRUE(hero.animator->GetCurrentAnimatorClipInfo(0).empty());
}

TEST(Animator, SwappingControllersStartsTheNewDefaultState) {
  HeadlessEngine engine;
  Hero hero = MakeHero();
  hero.animator->SetBool("dead", true);
  // This controller names neither a default state nor a clip: its one state becomes the default,
  // and no clip lookup is needed.
  auto other = AnimatorController::FromJson(nlohmann::json::parse(R"({"layers": [{"states": [{"name": "RunNoStop"}]}]})"),
                                            "Walker", nullptr);
  hero.animator->SetController(other);
  EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("RunNoStop"));
  EXPECT_FALSE(hero.animator->HasParameter("dead"));
  // A newly parsed controller with the same contents as the first. `dead` was set to true before
  // the swap and must not come back with it.
  hero.animator->SetController(MakeController());
  EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(hero.animator->GetBool("dead")) << "parameters start from their defaults";
}

TEST(AnimationLibrary, ReadsControllersClipsAndSpriteFramesFromContent) {
  // The process number in the folder name keeps test runs at the same time from writing to each
  // other's files.
  auto content = std::filesystem::temp_directory_path() / ("satchel-anim-" + std::to_string(::getpid()));
  std::filesystem::create_directories(content / "animations");
  std::filesystem::create_directories(content / "sprites");
  std::ofstream(content / "animations" / "Player.controller.json") << kController;
  std::ofstream(content / "animations" / "Player_Idle.anim.json") << kIdleClip;
  // Differs from the clip used above: it is 0.2 s long and changes the object's own sprite at 0.1
  // s.
  std::ofstream(content / "animations" / "Player_Attack.anim.json")
      << R"({"length": 0.2, "tracks": [{"property": "sprite", "keys": [{"t": 0, "v": "sprites/a.png"}, {"t": 0.1, "v": "sprites/b.png"}]}]})";
  {
    // The sprites need real image files to load from, so one red pixel is encoded once and written
    // under both names.
    Texture2D pixel(1, 1);
    pixel.Fill({255, 0, 0, 255});
    auto png = pixel.EncodeToPNG();
    std::ofstream(content / "sprites" / "a.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    std::ofstream(content / "sprites" / "b.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  }
  {
    // The inner scope ends the engine before its content folder is removed.
    HeadlessEngine engine(content);
    AnimatorControllerPtr controller = AnimationLibrary::current().Controller("Player");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->animationClips().size(), 2u);
    // Comparing the pointers shows that the second request returns the same object instead of
    // reading the file again.
    EXPECT_EQ(AnimationLibrary::current().Controller("Player"), controller) << "loaded once";
    GameObject* go = GameObject::Create("Player");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(controller);
    animator->Play("Attack");
    // `Play` applies the clip's first frame at once, so the sprite is set before any `Advance`.
    ASSERT_TRUE(renderer->sprite);
    EXPECT_EQ(renderer->sprite->name, "a");
    // 0.15 s lies between the key at 0.1 s and the clip's end at 0.2 s; `attackSpeed` is at its
    // default of 1, so the time is not scaled.
    animator->Advance(0.15f);
    EXPECT_EQ(renderer->sprite->name, "b");
    Debug::SetConsoleEnabled(false);
    // A controller without a file gives null rather than an exception.
    EXPECT_EQ(AnimationLibrary::current().Controller("Nobody"), nullptr);
    Debug::SetConsoleEnabled(true);
  }
  std::filesystem::remove_all(content);
}

}  // namespace
}  // namespace engine
