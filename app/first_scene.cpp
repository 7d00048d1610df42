#include "app/first_scene.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/render/font.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace app {
namespace {
using namespace engine;

/// Draws the game's name centred near the top of the screen.
class TitleText : public Cloneable<TitleText> {
 protected:
  void OnEnable() override {
    font_ = FontLibrary::current().Default();
    overlay_ = RenderSystem::current().AddOverlay([this](DrawList& list, Vector2Int screen) {
      if (!font_) return;
      const char* title = "Satchel Deep";
      float width = font_->MeasureWidth(title, 48);
      font_->DrawText(list, title, 48, {(float(screen.x) - width) / 2, float(screen.y) - 120}, Color::white(), {});
    });
  }
  void OnDisable() override { RenderSystem::current().RemoveOverlay(overlay_); }

 private:
  FontPtr font_;
  int overlay_ = 0;
};

SpritePtr SquareSprite(Color32 fill, Color32 edge) {
  auto texture = std::make_shared<Texture2D>(64, 64);
  texture->Fill(fill);
  for (int i = 0; i < 64; ++i) {
    for (int e : {0, 1, 62, 63}) {
      texture->SetPixel(i, e, edge);
      texture->SetPixel(e, i, edge);
    }
  }
  return Sprite::Create(texture);
}

void BuildFirstScene() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = {0.09f, 0.07f, 0.11f, 1};
  cameraObject->AddComponent<PixelPerfectCamera>();
  cameraObject->AddComponent<AudioListener>();

  // A backpack of 5 x 3 cells.
  SpritePtr cell = SquareSprite({92, 64, 51, 255}, {58, 38, 30, 255});
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 3; ++y) {
      GameObject* square = GameObject::Create("Cell");
      square->transform().SetPosition({float(x) - 2, float(y) - 1, 0});
      auto* renderer = square->AddComponent<SpriteRenderer>();
      renderer->sprite = cell;
    }
  }
  GameObject::Create("Title")->AddComponent<TitleText>();
}
}  // namespace

void RegisterFirstScene() { SceneManager::RegisterScene(kFirstScene, BuildFirstScene); }

}  // namespace app
