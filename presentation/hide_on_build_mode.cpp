/*
 * A coroutine started on each enable polls the town's state and switches only the renderer, not
 * the game object, so hiding the mark does not disable the object that runs the check.
 */
#include "presentation/hide_on_build_mode.h"

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "town/overworld_manager.h"

void HideOnBuildMode::OnEnable() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  StartCoroutine(Check());
}

engine::Coroutine HideOnBuildMode::Check() {
  while (spriteRenderer) {
    const Overworld_Manager* town = Overworld_Manager::main;
    // With no town manager the mark is hidden too.
    spriteRenderer->SetEnabled(town && town->GetState() == Overworld_Manager::State::MOVING);
    co_await engine::WaitForSeconds(0.25f);
  }
}
