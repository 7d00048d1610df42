/*
 * Copies a template to a spot chosen by `spawnPosition` and returns the copy, or null when no
 * template is set.
 */
#include "frontend/template_spawner.h"

#include "platform/core/game_object.h"
#include "platform/core/templates.h"

engine::GameObject* TemplateSpawner::Spawn() {
  if (!templateToSpawn) return nullptr;
  const engine::Vector3 own = transform().position();
  const engine::Vector3 authored = templateToSpawn->transform().position();
  engine::Vector3 at;
  switch (spawnPosition) {
    case SpawnPosition::zero:
      break;
    case SpawnPosition::thisPosition:
      at = own;
      break;
    case SpawnPosition::parentPosition:
      // Without a parent the copy falls back to this object's own position; line up any new case
      // with the same fallback.
      at = parent ? parent->position() : own;
      break;
    case SpawnPosition::templatePosition:
      at = authored;
      break;
    case SpawnPosition::thisXtemplateY:
      at = {own.x, authored.y, 0};
      break;
  }
  return engine::Instantiate(*templateToSpawn, at, 0, parent ? parent.get() : transform().parent());
}
