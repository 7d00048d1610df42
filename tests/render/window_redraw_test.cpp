// The window's frame is drawn again only when it would look different: a resting screen keeps
// the picture it shows, and a moved sprite, a changed texture, a new size or an asked redraw
// draw it anew.
#include "render_fixture.h"

#include "platform/render/software_rasterizer.h"

namespace engine::testing {
namespace {

/// The software rasteriser, counting the frames drawn into it.
class CountingDevice final : public RenderDevice {
 public:
  explicit CountingDevice(Texture2D& target) : rasterizer_(target) {}
  [[nodiscard]] Vector2Int frameSize() const override { return rasterizer_.frameSize(); }
  void BeginFrame() override {
    ++frames;
    rasterizer_.BeginFrame();
  }
  void Draw(const DrawList& list, std::optional<Rect> viewport) override { rasterizer_.Draw(list, viewport); }
  void EndFrame() override { rasterizer_.EndFrame(); }
  int frames = 0;

 private:
  SoftwareRasterizer rasterizer_;
};

TEST_F(RenderTest, TheWindowIsDrawnAgainOnlyWhenItsFrameWouldLookDifferent) {
  SpriteRenderer* sprite = AddSprite("square", kRed, {0, 0, 0});
  Texture2D window(1280, 720);
  CountingDevice device(window);
  RenderSystem& render = RenderSystem::current();
  struct Step {
    const char* what;
    std::function<void()> change;
    bool drawn;
  };
  const Step steps[] = {
      {"the first frame", [] {}, true},
      {"nothing changed", [] {}, false},
      {"nothing changed again", [] {}, false},
      {"the sprite moved", [&] { sprite->transform().SetPosition({1, 0, 0}); }, true},
      {"at rest where it moved", [] {}, false},
      {"its texture's pixels changed", [&] {
         sprite->sprite->texture()->Fill(kGreen);
         sprite->sprite->texture()->Apply();
       }, true},
      {"tinted", [&] { sprite->color = Color(1, 1, 1, 0.5f); }, true},
      {"a redraw asked for", [&] { render.RedrawWindow(); }, true},
      {"the window resized", [&] { window.Reinitialize(640, 360); }, true},
      {"hidden", [&] { sprite->SetEnabled(false); }, true},
      {"still hidden", [] {}, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    const int before = device.frames;
    EXPECT_EQ(render.RenderChangedFrame(device), step.drawn);
    EXPECT_EQ(device.frames - before, step.drawn ? 1 : 0);
  }
  EXPECT_EQ(window.GetPixel32(320, 180), kBlack) << "the last frame drawn shows the sprite hidden";
}

}  // namespace
}  // namespace engine::testing
