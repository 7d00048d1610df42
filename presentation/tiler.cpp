/*
 * Keeps a static list of woken tilers and uses it both to choose joining sprites and to remove
 * markings. SetTile looks for a neighbour on each side, turns the four answers into a tile number
 * and shows that sprite. Neighbours are found by position in the list, so a tile picks the right
 * picture only after the squares beside it have woken.
 */
#include "presentation/tiler.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

std::vector<Tiler*> Tiler::tilers;

// Leaving the list here keeps the static pointers from outliving their tiles.
Tiler::~Tiler() { std::erase(tilers, this); }

int Tiler::GetTileNumber(bool up, bool down, bool left, bool right) noexcept {
  // Indexed by the neighbours present: up 8, down 4, left 2, right 1.
  static constexpr int kTiles[16] = {15, 2, 3, 5, 1, 7, 8, 11, 0, 6, 9, 13, 4, 10, 12, 14};
  // Neighbours up and right give 8 + 1 = 9, and entry 9 is tile 6.
  return kTiles[(up ? 8 : 0) | (down ? 4 : 0) | (left ? 2 : 0) | (right ? 1 : 0)];
}

bool Tiler::TilerTileHere(engine::Vector2 position, const engine::Transform* thisTile) {
  return std::ranges::any_of(tilers, [&](const Tiler* other) {
    if (&other->transform() == thisTile) return false;
    const engine::Vector3 at = other->transform().localPosition();
    return std::abs(at.x - position.x) < kNeighbourTolerance && std::abs(at.y - position.y) < kNeighbourTolerance;
  });
}

void Tiler::SetTile() {
  const engine::Vector3 at = transform().localPosition();
  const auto here = [&](float dx, float dy) { return TilerTileHere({at.x + dx, at.y + dy}, &transform()); };
  SetTile(GetTileNumber(here(0, 1), here(0, -1), here(-1, 0), here(1, 0)));
}

void Tiler::SetTile(int num) {
  tileNumber_ = num;
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer || sprites.empty()) return;
  // With 16 sprites, 20 shows sprite 15 and -1 shows sprite 0; tileNumber_ keeps the unclamped
  // number.
  renderer->sprite = sprites[size_t(std::clamp(num, 0, int(sprites.size()) - 1))];
}

void Tiler::FadeAllTilers(Type type) {
  // Going at once shortens the list, so walk a copy.
  for (Tiler* tile : std::vector(tilers)) {
    if (type != Type::Unspecified && tile->type != type) continue;
    if (!tile->gameObject().activeInHierarchy()) {
      engine::Destroy(&tile->gameObject());
    } else if (auto* animator = tile->GetComponent<engine::Animator>();
               animator && !animator->GetCurrentAnimatorStateInfo(0).IsName("fadeOutDelete")) {
      // An animator may be disabled until now, so it is enabled before it is told to play.
      animator->SetEnabled(true);
      animator->Play("fadeOutDelete");
    }
  }
}
