// Random townspeople's outfits: which variant serves a facing and a movement, the frame cycle,
// the body's bob, and what dressing keeps of the authored parts.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/testing/headless_engine.h"
#include "town_people/npc_outfit.h"
#include "town_people/overworld_npc_costume_selector.h"

namespace {

using engine::GameObject;
using Direction = npcOutfit::Direction;
using Animation = npcOutfit::Animation;
using Type = npcOutfit::Type;

// Dresses a villager in small parts made of blank pictures and checks which frame each layer
// shows, how it is mirrored and where the head sits. Part gives every frame its own picture, so
// comparing sprite pointers tells frames apart although they all look alike. The Outfits fixture
// supplies the selector and its layers; a test hands parts to SetOutfit, picks a facing or
// animation with SetMovement, and then reads the renderers or the frame counter.
engine::SpritePtr Picture() { return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4)); }

/// A part of one variant with `frames` pictures, each body frame bobbing by its index in y.
std::shared_ptr<npcOutfit> Part(Type type, int frames, std::vector<Direction> directions = {Direction::Unspecified},
                                std::vector<Animation> animations = {Animation::Unspecified}) {
  auto part = std::make_shared<npcOutfit>();
  part->type = type;
  npcOutfit::Outfit variant{std::move(directions), std::move(animations), {}};
  // The bob equals the frame's index, so frame 3 lifts by 3 and the height alone tells which body
  // frame is in force.
  for (int i = 0; i < frames; ++i) variant.spriteFrames.push_back({Picture(), {0, float(i)}});
  part->outfits.push_back(std::move(variant));
  return part;
}

class Outfits : public ::testing::Test {
 protected:
  Outfits() {
    GameObject* person = GameObject::Create("Villager");
    selector = person->AddComponent<Overworld_NPC_CostumeSelector>();
    auto layer = [&](const char* name) {
      GameObject* child = GameObject::Create(name);
      // The layers are children of the villager, so the local positions read by the tests are
      // offsets from the person and not places in the town.
      child->transform().SetParent(&person->transform());
      return child->AddComponent<engine::SpriteRenderer>();
    };
    // The layers are wired by hand, in place of the references a scene would hold.
    selector->body = layer("Body");
    selector->head = layer("Head");
    selector->arms = layer("Arms");
  }
  engine::HeadlessEngine engine;
  Overworld_NPC_CostumeSelector* selector = nullptr;
};

TEST(OutfitVariants, SideServesBothSidesAndUnspecifiedServesAll) {
  struct Case {
    std::vector<Direction> listed;
    Direction asked;
    bool serves;
  };
  const Case cases[] = {
      {{Direction::Side}, Direction::Left, true},   {{Direction::Side}, Direction::Right, true},
      {{Direction::Side}, Direction::Front, false}, {{Direction::Unspecified}, Direction::Back, true},
      {{Direction::Front}, Direction::Front, true}, {{Direction::Left}, Direction::Right, false},
  };
  // The asked direction is printed as a number on failure, since the table's rows have no names.
  for (const Case& c : cases) EXPECT_EQ(npcOutfit::CorrectDirection(c.listed, c.asked), c.serves) << int(c.asked);
  EXPECT_TRUE(npcOutfit::CorrectAnimation({Animation::Unspecified}, Animation::Walk));
  EXPECT_FALSE(npcOutfit::CorrectAnimation({Animation::Idle}, Animation::Walk));
}

TEST_F(Outfits, FacingLeftDrawsTheSideArtMirrored) {
  selector->SetOutfit({Part(Type::Body, 1, {Direction::Side})});
  selector->SetMovement(Direction::Left);
  EXPECT_TRUE(selector->body->flipX);
  // The head has no part of its own here and still turns with the body, so mirroring applies to
  // the layers whatever they wear.
  EXPECT_TRUE(selector->head->flipX);
  // Side art is drawn facing right: it is shown as it is for Right and flipped for Left. The
  // second call also proves that the flip is undone.
  selector->SetMovement(Direction::Right);
  EXPECT_FALSE(selector->body->flipX);
}

TEST_F(Outfits, AFourFramePartLoopsThreeTimesInACycleAndTheHeadRidesTheBob) {
  auto body = Part(Type::Body, 4);
  selector->SetOutfit({body, Part(Type::Head, 1)});
  std::vector<int> shown;
  for (int step = 0; step < Overworld_NPC_CostumeSelector::kFramesPerCycle; ++step) {
    const auto& frames = body->outfits.front().spriteFrames;
    for (int i = 0; i < 4; ++i) {
      // No two frames share a sprite, so at most one index matches and each step adds a single
      // number.
      if (frames[size_t(i)].sprite == selector->body->sprite) shown.push_back(i);
    }
    // The head takes 0.65 of the body's bob: at frame 3 the body's offset is 3 and the head sits
    // at 1.95.
    EXPECT_FLOAT_EQ(selector->head->transform().localPosition().y, 0.65f * float(shown.back()));
    EXPECT_FLOAT_EQ(selector->head->transform().localPosition().z, -0.1f);
    // The step comes after the checks, so the first round looks at the frame SetOutfit itself has
    // drawn.
    selector->UpdateAnimationFrame();
  }
  // Twelve steps over four frames give three full loops, so the part starts again at frame 0 on
  // steps 4 and 8.
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}));
  // The counter wraps to 0 after a whole cycle and does not go on to 12.
  EXPECT_EQ(selector->animationFrame, 0);
}

TEST_F(Outfits, APartWithoutAMatchingVariantShowsItsFirst) {
  // The only variant is for walking away, while the test asks for standing and facing front, so
  // neither half of the match holds.
  auto head = Part(Type::Head, 1, {Direction::Back}, {Animation::Walk});
  selector->SetOutfit({head});
  selector->SetMovement(Direction::Front, Animation::Idle);
  EXPECT_EQ(selector->head->sprite, head->outfits.front().spriteFrames.front().sprite);
}

TEST_F(Outfits, AnAuthoredHeadIsKeptAndOfTwoAuthoredBodiesOneSurvives) {
  auto authoredHead = Part(Type::Head, 1);
  auto bodyA = Part(Type::Body, 1), bodyB = Part(Type::Body, 1);
  selector->outfits = {authoredHead, bodyA, bodyB};
  selector->SetOutfit({Part(Type::Head, 1), Part(Type::Arms, 1)});
  // Of the three authored parts one body goes, leaving two, and the new arms make three. The new
  // head is dropped because an authored one holds that place.
  ASSERT_EQ(selector->outfits.size(), 3u);
  EXPECT_NE(std::find(selector->outfits.begin(), selector->outfits.end(), authoredHead), selector->outfits.end());
  // The bodies are counted and not compared, so the test leaves open which of the two survives.
  const auto bodies = std::count_if(selector->outfits.begin(), selector->outfits.end(),
                                    [](const npcOutfitPtr& part) { return part->type == Type::Body; });
  EXPECT_EQ(bodies, 1);
}

TEST_F(Outfits, WalkingFramesComeEveryFifthOfASecondIdleOnesEveryTwoFifths) {
  selector->SetOutfit({Part(Type::Body, 12)});
  // The time from one frame change to the next, to within a frame of the loop.
  auto interval = [&] {
    const int from = selector->animationFrame;
    // The first change is only waited for, because the call lands somewhere inside a running
    // frame. Measuring starts at that change and ends at the next.
    EXPECT_TRUE(engine.RunUntil([&] { return selector->animationFrame != from; }, 1));
    const int next = selector->animationFrame;
    const double start = engine::Time::time();
    EXPECT_TRUE(engine.RunUntil([&] { return selector->animationFrame != next; }, 1));
    return engine::Time::time() - start;
  };
  selector->SetMovement(Direction::Front, Animation::Walk);
  EXPECT_NEAR(interval(), 0.2, 0.02);
  selector->SetMovement(Animation::Idle);
  // The change awaited first inside interval() absorbs the frame begun at walking pace, so only a
  // whole idle frame is measured.
  EXPECT_NEAR(interval(), 0.4, 0.02);
}

}  // namespace
