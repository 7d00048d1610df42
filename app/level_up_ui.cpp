/*
 * Gives the scene's level-up manager its square templates, the bag's transform as their parent and
 * a done button that starts hidden. The manager has to be in the scene before this runs, since
 * without one nothing is built.
 */
#include "app/level_up_ui.h"

#include "app/battle_ui.h"
#include "backpack/grid_extension.h"
#include "backpack/level_up_manager.h"
#include "core/pixel_art_sprites.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"

namespace app {

namespace {

engine::GameObject* CandidateTemplate() {
  engine::GameObject* candidate = engine::Templates::Create("GridExtension");
  auto* renderer = candidate->AddComponent<engine::SpriteRenderer>();
  renderer->sortingOrder = 5;
  candidate->AddComponent<engine::BoxCollider2D>();
  auto* extension = candidate->AddComponent<GridExtension>();
  extension->selectSprite = PixelArtSprites::Get("backpack/new space");
  // The candidate starts out wearing the sprite it also keeps as selectSprite.
  renderer->sprite = extension->selectSprite;
  return candidate;
}

}  // namespace

void BuildLevelUpUi(GameManager& run, engine::GameObject& squareTemplate, engine::Transform& canvas) {
  LevelUpManager* levelUp = engine::FindObjectOfType<LevelUpManager>(true);
  if (!levelUp) return;
  levelUp->gridExtensionPrefab = CandidateTemplate();
  levelUp->gridSquarePrefab = &squareTemplate;
  levelUp->inventoryParent = run.inventoryTransform;
  // Ends the reward on screen; the level's next reward, if any, brings the button back.
  levelUp->button = ui::KeyButton(canvas, "LevelUpDoneButton", "gm8", {540, -230}, {200, 56}, [] {
    // The manager is looked up at each press, so the handler captures no pointer; a press outside
    // a level-up does nothing.
    LevelUpManager* manager = LevelUpManager::main;
    if (!manager || !manager->levelingUp) return;
    manager->EndLevelUp();
    // levelingUp is read again because EndLevelUp may change it: the button is hidden only when
    // the level-up is over.
    if (!manager->levelingUp && manager->button) manager->button->SetActive(false);
  });
  levelUp->button->SetActive(false);
}

}  // namespace app
