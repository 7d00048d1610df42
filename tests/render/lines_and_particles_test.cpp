// Line renderers and particle systems show where they should.
#include "render_fixture.h"

#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"

namespace engine::testing {
namespace {

// Each test builds one component in the fixture's scene and checks either pixels of a captured
// frame or the live particle list. In a frame, world (0, 0) is pixel (640, 360) and one unit is 64
// pixels. Particle time passes here through explicit Simulate calls, while the shape tests use
// Emit alone, so the positions they read are where the particles were born.
TEST_F(RenderTest, LineRunsThroughItsPointsWithItsWidthAndColours) {
  auto* line = GameObject::Create("PointLine")->AddComponent<LineRenderer>();
  line->SetPositionCount(3);
  line->SetPosition(0, {0, 0, 0});
  line->SetPosition(1, {2, 0, 0});
  line->SetPosition(2, {2, 2, 0});
  line->SetWidth(0.25f);  // 16 pixels
  line->startColor = Color::red();
  line->endColor = Color::blue();
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  // Both samples lie 60 pixels into a 128-pixel segment, about 23% and 73% along the whole line,
  // so a red-to-blue blend is mostly red at the first and mostly blue at the second.
  Color32 first = At(*frame, 700, 360), second = At(*frame, 768, 420);
  EXPECT_GT(first.r, 150);
  EXPECT_LT(first.b, 100);
  EXPECT_GT(second.b, 150);
  EXPECT_LT(second.r, 100);
  // Rows 367 and 369 are 7 and 9 pixels above the centre row. The edge itself, at 8, is left
  // untested.
  EXPECT_NE(At(*frame, 700, 367), kBlack);
  EXPECT_EQ(At(*frame, 700, 369), kBlack) << "eight pixels either side of the line";
  EXPECT_EQ(At(*frame, 700, 420), kBlack);
}

TEST_F(RenderTest, ParticlesEmitByRateAndBurstsUpToTheirMaximum) {
  GameObject* go = GameObject::Create("sparks");
  auto* sparks = go->AddComponent<ParticleSystem>();
  sparks->Stop();
  sparks->Clear();
  // A lifetime of 10 s outlasts the 3.55 s simulated before the frame, so no particle dies while
  // the counts are checked.
  sparks->main.startLifetime = 10;
  sparks->main.startSpeed = 0;
  sparks->main.startColor = Color::green();
  sparks->main.startSize = 0.5f;
  sparks->emission.rateOverTime = 10;
  sparks->emission.bursts = {{0.5f, 25, 1, 0.01f}};
  sparks->main.maxParticles = 40;
  sparks->Play();
  sparks->Simulate(0.25f);
  // 0.25 s at 10 per second makes 2.5, and only whole particles count.
  EXPECT_EQ(sparks->particleCount(), 2);
  sparks->Simulate(0.3f);  // 5.5 by rate, plus the burst at 0.5 s
  EXPECT_EQ(sparks->particleCount(), 30);
  sparks->Simulate(3.0f);
  EXPECT_EQ(sparks->particleCount(), 40) << "capped";
  TexturePtr frame = RenderSystem::current().CaptureFrame();
  EXPECT_EQ(At(*frame, 640, 360), kGreen) << "motionless particles sit on the emitter";
  sparks->Stop();
  EXPECT_FALSE(sparks->isEmitting());
  // Twenty seconds exceed the lifetime of 10, and a stopped system adds no replacements.
  sparks->Simulate(20);
  EXPECT_EQ(sparks->particleCount(), 0);
  EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(RenderTest, SpriteShapedParticlesStartOnTheSpritesPixels) {
  auto texture = std::make_shared<Texture2D>(64, 64);  // only the right half is opaque
  for (int x = 32; x < 64; ++x) {
    for (int y = 0; y < 64; ++y) texture->SetPixel(x, y, kRed);
  }
  auto* sparks = GameObject::Create("item sparks")->AddComponent<ParticleSystem>();
  sparks->shape.shapeType = ParticleSystemShapeType::Sprite;
  sparks->shape.sprite = Sprite::Create(texture);
  sparks->shape.texture = texture;
  sparks->Emit(50);
  ASSERT_EQ(sparks->particleCount(), 50);
  // The 64-pixel sprite is one unit wide around its centre, so its opaque columns 32..63 cover x
  // 0..0.5. A start on a clear pixel would show as a negative x.
  for (const auto& p : sparks->particles()) {
    EXPECT_GE(p.position.x, 0.0f);
    EXPECT_LE(p.position.x, 0.5f);
    EXPECT_EQ(Color32::From(p.color), kRed) << "coloured by the texture where it starts";
  }
}

TEST_F(RenderTest, TheShapeScaleStretchesWhereParticlesStart) {
  auto* heat = GameObject::Create("heat")->AddComponent<ParticleSystem>();
  heat->shape.shapeType = ParticleSystemShapeType::Circle;
  heat->shape.radius = 1;
  heat->shape.scale = {0.6f, 0.6f, 1};
  heat->Emit(200);
  float farthest = 0;
  for (const auto& p : heat->particles()) farthest = std::max(farthest, p.position.magnitude());
  // The small allowance absorbs float rounding at the rim, which is radius 1 times scale 0.6.
  EXPECT_LE(farthest, 0.6f + 1e-4f);
  EXPECT_GT(farthest, 0.5f) << "the whole scaled circle is used";
}

}  // namespace
}  // namespace engine::testing
