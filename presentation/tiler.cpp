#include "presentation/tiler.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

std::vector<Tiler*> Tiler::allTilers;

Tiler::~Tiler() { std::erase(allTilers, this); }

void Tiler::SetTile(int num) {
  tileNumber_ = num;
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer || sprites.empty()) return;
  renderer->sprite = sprites[size_t(std::clamp(num, 0, int(sprites.size()) - 1))];
}

void Tiler::SetTile() {
  const engine::Vector3 at = transform().position();
  const engine::Vector2 steps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  int number = 0;
  for (int side = 0; side < 4; ++side) {
    const engine::Vector2 wanted{at.x + steps[side].x, at.y + steps[side].y};
    const bool present = std::any_of(allTilers.begin(), allTilers.end(), [&](const Tiler* other) {
      const engine::Vector3 p = other->transform().position();
      return other != this && engine::Vector2::Distance({p.x, p.y}, wanted) <= 0.5f;
    });
    if (present) number |= 1 << side;
  }
  SetTile(number);
}

void Tiler::FadeAllTilers(Type type) {
  // Fading deletes tiles, so walk a copy.
  for (Tiler* tile : std::vector(allTilers)) {
    if (tile->type != type || tile->fading_) continue;
    tile->fading_ = true;
    if (tile->gameObject().activeInHierarchy()) {
      tile->StartCoroutine(tile->FadeOut());
    } else {
      engine::Destroy(&tile->gameObject());
    }
  }
}

engine::Coroutine Tiler::FadeOut() {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  const float startAlpha = renderer ? renderer->color.a : 1;
  for (float t = 0; t < fadeTime; t += engine::Time::deltaTime()) {
    if (renderer) renderer->color.a = startAlpha * (1 - t / fadeTime);
    co_await engine::NextFrame();
  }
  engine::Destroy(&gameObject());
}
