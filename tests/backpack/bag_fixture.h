#pragma once
// A small backpack with the run around it: squares of 5 by 3 cells, the run director, the battle
// flow, the save flag, the hero and the mana manager; Put lays an item on the cells.
#include <gtest/gtest.h>

#include <algorithm>

#include "backpack/connection_manager.h"
#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "heroes/mana_stone.h"
#include "items/item2.h"
#include "platform/core/source_tree.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/testing/headless_engine.h"
#include "run/game_manager.h"
#include "saves/save_manager.h"
#include "support/bag_squares.h"

class BagTest : public ::testing::Test {
 protected:
  // Cell (x, y) has its centre at (x + 0.5, y + 0.5).
  BagTest() {
    bag = &test_support::MakeBag(5, 3);
    auto* run = engine::GameObject::Create("Run");
    gameManager = run->AddComponent<GameManager>();
    flow = run->AddComponent<GameFlowManager>();
    saveManager = run->AddComponent<SaveManager>();
    connections = run->AddComponent<ConnectionManager>();
    auto* hero = engine::GameObject::Create("Player");
    player = hero->AddComponent<Player>();
    player->stats = hero->AddComponent<Status>();
    player->stats->parent = hero;  // a status without its combatant removes itself
  }

  Item2* Put(const char* name, int x, int y, Item2::ItemTypes types = {Item2::ItemType::Weapon}, int w = 1, int h = 1) {
    auto* go = engine::GameObject::Create(name);
    go->tag = "Item";
    go->transform().SetPosition({x + w / 2.0f, y + h / 2.0f, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({float(w), float(h)});
    auto* movement = go->AddComponent<ItemMovement>();
    movement->inGrid = true;
    movement->highestLeftGridPosition = {-w / 2.0f + 0.5f, h / 2.0f - 0.5f};  // the top-left cell
    auto* item = go->AddComponent<Item2>();
    item->itemType = std::move(types);
    item->itemMovement = movement;
    movement->myItem = item;
    item->gridObject = go->AddComponent<GridObject>();
    item->gridObject->GetColliders();
    item->gridObject->UpdateGridPositions({0, 0});
    item->parentInventoryGrid = bag;
    if (std::find(Item2::allItems.begin(), Item2::allItems.end(), item) == Item2::allItems.end()) {
      Item2::allItems.push_back(item);
    }
    return item;
  }

  ManaStone* Stone(const char* name, int x, int y, int current, int max) {
    Item2* item = Put(name, x, y, {Item2::ItemType::ManaStone});
    auto* stone = item->gameObject().AddComponent<ManaStone>();
    stone->item = item;
    stone->currentPower = current;
    stone->startingPower = current;  // what the stone holds once it starts
    stone->maxPower = max;
    return stone;
  }

  /// Requests a rebuild and lets it run (end of frame, then a physics step).
  void Rebuild() {
    connections->FindManaNetworks();
    engine.RunSeconds(0.1f);
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::Transform* bag = nullptr;
  GameManager* gameManager = nullptr;
  GameFlowManager* flow = nullptr;
  SaveManager* saveManager = nullptr;
  ConnectionManager* connections = nullptr;
  Player* player = nullptr;
};
