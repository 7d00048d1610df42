/*
 * Runs once at start: it looks for the chosen boss's name among the leaders of the level's enemy
 * groups and copies that leader's picture onto its own child renderer, returning early when
 * anything it needs is missing.
 */
#include "heroes/vision_sprite.h"

#include <string>

#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"

void VisionSprite::Start() {
  const GameManager* run = GameManager::main;
  const DungeonSpawner* spawner = DungeonSpawner::main;
  engine::SpriteRenderer* picture = GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!run || !run->dungeonLevel || !spawner || !picture) return;
  const std::string boss = spawner->GetDungeonPropertyString(DungeonSpawner::DungeonProperty::Type::chosenBoss);
  if (boss.empty()) return;
  // A group is named by its first enemy; with several groups of that boss the last one shows.
  const engine::SpriteRenderer* look = nullptr;
  for (const auto& encounter : run->dungeonLevel->enemyEncounters) {
    if (!encounter || encounter->enemiesInGroup.empty()) continue;
    // Names are compared exactly, so a leader whose object name differs in even one character from
    // the property string is passed over.
    const engine::GameObject* leader = encounter->enemiesInGroup.front().get();
    if (!leader || leader->name != boss) continue;
    if (const auto* renderer = leader->GetComponentInChildren<engine::SpriteRenderer>(true)) look = renderer;
  }
  if (!look) return;
  picture->sprite = look->sprite;
  picture->flipX = look->flipX;
}
