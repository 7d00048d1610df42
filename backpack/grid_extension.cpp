// GridExtension: selecting and deselecting a candidate square, and its pulse while selected.
#include "backpack/grid_extension.h"

#include <algorithm>
#include <cmath>

#include "backpack/level_up_manager.h"
#include "combat/player.h"
#include "core/digital_cursor.h"
#include "heroes/character.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"

namespace {

// Lets the player toggle candidate squares at a level-up: each click selects or deselects one,
// moves a space to or from the LevelUpManager and has it set up the candidates again. Clicks
// arrive by the confirm key or the pointer, and both end in Click. Update shows the selected state
// by pulsing the scale on the manager's clock.
void PlaySound(const char* name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}

}  // namespace

std::vector<GridExtension*> GridExtension::gridExtensions;

// The list outlives scenes: a candidate never stays in it past its end.
GridExtension::~GridExtension() { std::erase(gridExtensions, this); }

void GridExtension::Awake() {
  if (std::find(gridExtensions.begin(), gridExtensions.end(), this) == gridExtensions.end()) {
    gridExtensions.push_back(this);
  }
}

void GridExtension::Start() {
  levelUpManager = engine::FindObjectOfType<LevelUpManager>();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  player = Player::main;
  // Without a chosen character the sprite already set on the component stays in use.
  if (player && player->chosenCharacter) gridSprite = player->chosenCharacter->standardGridSprite;
}

void GridExtension::Update() {
  const engine::Vector3 local = transform().localPosition();
  transform().SetLocalPosition({local.x, local.y, -7});
  float scale = 1;
  // A selected candidate pulses between 1.2 and 1 over the level-up's two-second beat.
  if (selected && levelUpManager) scale += 0.2f * std::min(std::abs(1 - levelUpManager->time), 1.0f);
  transform().SetLocalScale({scale, scale, scale});
}

void GridExtension::Click() {
  // Held in a local because the candidate, and its levelUpManager field with it, may be gone after
  // SetupSpaces.
  LevelUpManager* manager = levelUpManager.get();
  if (!manager) return;
  if (selected) {
    if (spriteRenderer) {
      spriteRenderer->color = engine::Color::white();
      spriteRenderer->sprite = selectSprite;
    }
    selected = false;
    // The space is given back before SetupSpaces runs, so the new setup starts from the updated
    // count.
    manager->ChangeSpaces(1);
    manager->SetupSpaces();  // may drop this candidate: nothing of it is touched below
    PlaySound("weakHit");
  } else if (manager->numberToUnlock >= 1) {
    if (spriteRenderer) {
      spriteRenderer->color = engine::Color::white();
      spriteRenderer->sprite = gridSprite;
    }
    selected = true;
    manager->ChangeSpaces(-1);
    manager->SetupSpaces();
    PlaySound(engine::Random::Cosmetic().Range(0, 2) == 1 ? "levelUp2" : "levelUp1");
  } else {
    PlaySound("negative");
  }
}

void GridExtension::MakeRunic() {
  if (auto* renderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
    renderer->color = {0.46f, 1, 0.71f, 1};
  }
  // Set even when no renderer is found, so the type does not depend on the tint.
  runicType = RunicType::onGridSpace;
}

void GridExtension::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  if (keyName == "confirm" || overrideKeyName) Click();
}

void GridExtension::OnColliderClicked() {
  // In other control styles a pointer click is ignored and selection goes through OnPressStart.
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) Click();
}
