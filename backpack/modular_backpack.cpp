// ModularBackpack: the hero's frame pieces and square sprite put on the bag.
#include "backpack/modular_backpack.h"

#include <cmath>

#include "backpack/grid_square.h"
#include "combat/player.h"
#include "heroes/character.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"

namespace {
// An empty sprite is assigned too, so a hero without this piece clears what the renderer showed
// before.
void Show(const engine::Ref<engine::SpriteRenderer>& renderer, const engine::SpritePtr& sprite) {
  if (renderer) renderer->sprite = sprite;
}
void Place(const engine::Ref<engine::SpriteRenderer>& renderer, engine::Vector3 local) {
  if (renderer) renderer->transform().SetLocalPosition(local);
}
}  // namespace

void ModularBackpack::SetBackpackSprites() {
  // Without a chosen hero, the squares and the frame keep the sprites they have.
  if (!Player::main || !Player::main->chosenCharacter) return;
  const Character& hero = *Player::main->chosenCharacter;
  // The squares sit beside the frame, under the same parent.
  engine::Transform* parent = transform().parent();
  const engine::GameObject& around = parent ? parent->gameObject() : gameObject();
  for (GridSquare* square : around.GetComponentsInChildren<GridSquare>()) square->SetSprite(hero.standardGridSprite);

  const BackpackPieces& pieces = hero.backpackPieces;
  Show(topRenderer, pieces.topBackpackSprite);
  Show(leftRenderer, pieces.sideBackpackSprite);
  Show(rightRenderer, pieces.sideBackpackSprite);
  Show(bottomRenderer, pieces.bottomBackpackSprite);
  Show(leftDecalRenderer, pieces.leftDecalSprite);
  Show(rightDecalRenderer, pieces.rightDecalSprite);
  // Unlike the other pieces, a missing bottom decal leaves the current sprite in place.
  if (pieces.bottomDecalSprite) Show(bottomDecalRenderer, pieces.bottomDecalSprite);
  Show(backgroundRenderer, pieces.backgroundSprite);

  const auto& decals = hero.decalPositions;
  const engine::Ref<engine::SpriteRenderer>* decalRenderers[] = {&leftDecalRenderer, &rightDecalRenderer,
                                                                 &bottomDecalRenderer};
  // Positions are matched by index: 0 is the left decal, 1 the right and 2 the bottom. Further
  // entries are ignored, and with fewer entries the remaining decals stay where they are.
  for (size_t i = 0; i < decals.size() && i < 3; ++i) Place(*decalRenderers[i], decals[i]);
}

void ModularBackpack::SetAllBackpackSprites() {
  for (ModularBackpack* frame : engine::FindObjectsOfType<ModularBackpack>()) frame->SetBackpackSprites();
}

bool ModularBackpack::AnyFrameCovers(engine::Vector2 centre, engine::Vector2 size) {
  constexpr float kTouching = 0.01f;  // a box that only touches a piece's edge lies beside it
  const engine::Vector2 half = size * 0.5f;
  for (const ModularBackpack* frame : engine::FindObjectsOfType<ModularBackpack>()) {
    if (!frame->gameObject().activeInHierarchy()) continue;
    // The decals are not tested, so a box lying over nothing but a decal does not count as
    // covered.
    for (const auto* piece : {&frame->topRenderer, &frame->leftRenderer, &frame->rightRenderer, &frame->bottomRenderer,
                              &frame->backgroundRenderer}) {
      const engine::SpriteRenderer* renderer = piece->get();
      // A piece that is hidden or disabled covers nothing, even when its frame is active.
      if (!renderer || !renderer->enabled() || !renderer->gameObject().activeInHierarchy()) continue;
      const engine::Vector2 at = renderer->transform().position();
      // Two boxes overlap when their centres are closer than the sum of their half sizes on both
      // axes. A box 1 wide against a piece 5 wide gives 0.5 + 2.5 - 0.01 = 2.99: at a distance of
      // 3 they only touch and do not count, while at 2.9 they overlap on that axis.
      const engine::Vector2 reach = half + renderer->size * 0.5f - engine::Vector2{kTouching, kTouching};
      if (std::abs(centre.x - at.x) < reach.x && std::abs(centre.y - at.y) < reach.y) return true;
    }
  }
  return false;
}
