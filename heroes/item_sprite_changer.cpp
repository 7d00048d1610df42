/*
 * Swaps an item's sprite to match a count that changes during play. Start finds the neighbouring
 * components; after that each Update either looks for the count's source through MakeReferences or
 * turns the count into an index and shows that sprite. The Update that finds the source shows
 * nothing yet, the swap comes with the next one.
 */
#include "heroes/item_sprite_changer.h"

#include <algorithm>

#include "backpack/item_movement.h"
#include "heroes/mana_stone.h"
#include "platform/animation/animator.h"
#include "platform/core/numbers.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"

namespace {

using Mode = ItemSpriteChanger::SpriteChangerMode;
using LimitType = Item2::LimitedUses::Type;

bool Fits(Mode mode, LimitType type) {
  switch (mode) {
    case Mode::Auto: return true;
    case Mode::UseLimitTotal: return type == LimitType::total;
    case Mode::UseLimitTurn: return type == LimitType::perTurn;
    case Mode::UseLimitCombat: return type == LimitType::perCombat;
    case Mode::ManaStone: return false;
  }
  return false;
}

}  // namespace

void ItemSpriteChanger::Start() {
  animator = GetComponent<engine::Animator>();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  myItem = GetComponent<Item2>();
  itemMovement = GetComponent<ItemMovement>();
  manaStone = nullptr;
  usesLimit = nullptr;
  // Milk's pictures may have been lost with a save; the run director keeps a copy of them.
  if (gameObject().name.find("Milk") == std::string::npos) return;
  if (!sprites.empty() && std::any_of(sprites.begin(), sprites.end(), [](const engine::SpritePtr& s) { return !s; })) {
    // One null entry is enough to give up the whole list for the backup.
    useBack = true;
  }
  if (useBack && GameManager::main && !GameManager::main->spritesBackup.empty()) sprites = GameManager::main->spritesBackup;
}

void ItemSpriteChanger::MakeReferences() {
  if (!usesLimit && !manaStone) {
    // A stone found in a use limit mode stays stored but does not end the search, which goes on to
    // the limits.
    manaStone = GetComponent<ManaStone>();
    if (manaStone && (mode == Mode::Auto || mode == Mode::ManaStone)) {
      referencesFound = true;
      return;
    }
  }
  if (!myItem) return;
  for (const std::shared_ptr<Item2::LimitedUses>& limit : myItem->usesLimits) {
    if (limit && Fits(mode, limit->type)) {
      usesLimit = limit;
      referencesFound = true;
      return;
    }
  }
}

void ItemSpriteChanger::Update() {
  if (!referencesFound) {
    MakeReferences();
    return;
  }
  int value = 0;
  if (usesLimit) {
    // One use left gives 0, three give 2.
    value = engine::Numbers::RoundToInt(usesLimit->currentValue - 1);
  } else if (manaStone) {
    value = manaStone->currentPower;
  } else {
    MakeReferences();
    return;
  }
  if (sprites.empty() || !spriteRenderer) return;
  // With three sprites, value 2 and plusOne give 3, which is clamped to 2.
  const int index = std::clamp(plusOne ? value + 1 : value, 0, int(sprites.size()) - 1);
  const engine::SpritePtr& sprite = sprites[size_t(index)];
  // The animator thus keeps running until a sprite differs for the first time.
  if (spriteRenderer->sprite == sprite) return;
  if (animator) animator->SetEnabled(false);
  if (itemMovement && itemMovement->mousePreviewRenderer) itemMovement->mousePreviewRenderer->sprite = sprite;
  spriteRenderer->SetEnabled(true);
  spriteRenderer->sprite = sprite;
}
