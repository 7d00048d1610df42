#pragma once
// A headless run for item tests: the run director, the hero, the battle flow, sounds and texts,
// and a helper that puts items into the scene.
#include <gtest/gtest.h>

#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/langauge_manager.h"
#include "items/item2.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "presentation/presentation_install.h"
#include "presentation/sound_manager.h"
#include "tests/support/sounds_heard.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

inline std::shared_ptr<Item2::Cost> MakeCost(Item2::Cost::Type type, int baseValue) {
  auto cost = std::make_shared<Item2::Cost>();
  cost->type = type;
  cost->baseValue = baseValue;
  return cost;
}

class ItemTest : public ::testing::Test {
 protected:
  ItemTest() {
    run = engine::GameObject::Create("Run");
    gameManager = run->AddComponent<GameManager>();
    flow = run->AddComponent<GameFlowManager>();
    sounds = &SoundsHeard::On(presentation::InstallSoundManager());
    texts = run->AddComponent<LangaugeManager>();
    texts->languageTerms = LanguageTerms{};  // every key reads as itself
    runTypes = run->AddComponent<RunTypeManager>();
    auto* hero = engine::GameObject::Create("Player Status");
    player = hero->AddComponent<Player>();
    player->stats = hero->AddComponent<Status>();
    player->stats->health = 10;
    player->stats->parent = hero;  // a status without its combatant removes itself
  }

  struct Spec {
    const char* name = "Sword";
    Item2::ItemTypes types{Item2::ItemType::Weapon};
    engine::Vector2 position{};
    engine::Vector2 size{1, 1};
    bool inGrid = true;
  };

  /// An item object with its placement component, started.
  Item2* MakeItem(const Spec& spec) {
    Item2* item = MakeUnstarted(spec);
    engine.RunFrames(1);
    return item;
  }
  Item2* MakeUnstarted(const Spec& spec) {
    auto* object = engine::GameObject::Create(spec.name);
    object->transform().SetPosition(spec.position);
    auto* movement = object->AddComponent<ItemMovement>();
    movement->size = spec.size;
    movement->inGrid = spec.inGrid;
    auto* item = object->AddComponent<Item2>();
    item->itemType = spec.types;
    movement->myItem = item;
    return item;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};  // the effect bank
  engine::GameObject* run = nullptr;
  GameManager* gameManager = nullptr;
  GameFlowManager* flow = nullptr;
  SoundsHeard* sounds = nullptr;
  LangaugeManager* texts = nullptr;
  RunTypeManager* runTypes = nullptr;
  Player* player = nullptr;
};
