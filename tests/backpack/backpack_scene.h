#pragma once
// A headless backpack: a 6 by 4 bag whose squares stand on whole coordinates (0..5, 0..3), the
// run director, the battle flow, the cursor and a 64-pixels-per-unit camera at the origin, so a
// world point (x, y) is the screen pixel (640 + 64x, 360 + 64y). Items are made here and put in
// the bag as the game's own start does; everything after that goes through scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "cards/card.h"
#include "cards/context_menu_manager.h"
#include "combat/game_flow_manager.h"
#include "core/digital_cursor.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "items/item2.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/grid/grid.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"
#include "presentation/presentation_install.h"
#include "presentation/sound_manager.h"
#include "tests/support/sounds_heard.h"
#include "run/game_manager.h"
#include "saves/save_manager.h"
#include "support/pointer_world.h"

namespace backpack_test {

using engine::Vector2;
using engine::Vector3;
using ItemStatus = Item2::ItemStatusEffect::Type;
using Trigger = Item2::Trigger::ActionTrigger;

class BackpackScene : public ::testing::Test {
 protected:
  static constexpr int kWidth = 6, kHeight = 4;

  BackpackScene() {
    // The window stack lives across engines; this engine's clock starts again at 0.
    SingleUI::windows().lastTimeOpened = -1;
    cursor = CreatePointerWorld();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    run = managers->AddComponent<GameManager>();
    flow = managers->AddComponent<GameFlowManager>();
    sound = &SoundsHeard::On(presentation::InstallSoundManager());
    menu = managers->AddComponent<ContextMenuManager>();
    managers->AddComponent<SaveManager>();

    // Cells are one unit with their centres on whole coordinates.
    engine::GameObject* layout = engine::GameObject::Create("Grid");
    layout->transform().SetPosition({-0.5f, -0.5f, 0});
    GridObject::grid = layout->AddComponent<engine::Grid>();
    bag = engine::GameObject::Create("Bag");
    bag->tag = "GridParent";
    for (int x = 0; x < kWidth; ++x) {
      for (int y = 0; y < kHeight; ++y) {
        engine::GameObject* go = engine::GameObject::Create("square", &bag->transform());
        go->tag = "GridSquare";
        go->transform().SetPosition({float(x), float(y), 0});
        go->AddComponent<engine::BoxCollider2D>();
        auto* cell = go->AddComponent<GridObject>();
        cell->type = GridObject::Type::grid;
        cell->GetColliders();
        cell->UpdateGridPositions({0, 0});
        squares[x][y] = go->AddComponent<GridSquare>();
        squares[x][y]->gridObject = cell;
      }
    }
    // The card template a short press opens.
    engine::GameObject* card = engine::GameObject::Create("Card template");
    card->AddComponent<Card>();
    card->SetActive(false);
    Singleton::Instance->cardPrefabstandby = card;
  }

  ~BackpackScene() override { Item2::allItems.clear(); }

  /// An item of w by h cells standing with its centre at `at`, in the bag when `inBag`.
  ItemMovement* MakeItem(const std::string& name, Vector2 at, int w = 1, int h = 1, bool inBag = true) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->tag = "Item";
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({float(w), float(h)});
    go->AddComponent<engine::SpriteRenderer>();
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(ShakeController());
    auto* item = go->AddComponent<Item2>();
    auto* movement = go->AddComponent<ItemMovement>();
    item->itemMovement = movement;
    movement->myItem = item;
    item->gridObject = go->AddComponent<GridObject>();
    movement->gridObject = item->gridObject;
    // The preview that follows the pointer.
    engine::GameObject* preview = engine::GameObject::Create("preview", &go->transform());
    movement->mousePreview = &preview->transform();
    movement->mousePreviewRenderer = preview->AddComponent<engine::SpriteRenderer>();
    movement->spriteRenderer = go->GetComponent<engine::SpriteRenderer>();
    movement->animator = animator;
    movement->boxCollider2Ds = {go->GetComponent<engine::BoxCollider2D>()};
    movement->SetSize();
    if (std::find(Item2::allItems.begin(), Item2::allItems.end(), item) == Item2::allItems.end()) {
      Item2::allItems.push_back(item);
    }
    if (inBag) movement->AddToGrid(false);
    // The drop flag that every add raises clears itself before the player can reach the item.
    engine.RunSeconds(0.25f);
    return movement;
  }

  static void Give(ItemMovement* m, ItemStatus status, int num = 1,
                   Item2::ItemStatusEffect::Length length = Item2::ItemStatusEffect::Length::permanent) {
    auto effect = std::make_shared<Item2::ItemStatusEffect>();
    effect->type = status;
    effect->num = num;
    effect->length = length;
    m->myItem->activeItemStatusEffects.push_back(effect);
  }

  static engine::AnimatorControllerPtr ShakeController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    layer.states = {engine::AnimatorState{"idle", nullptr, 1, ""}, engine::AnimatorState{"itemShake", nullptr, 1, ""},
                    engine::AnimatorState{"itemModified", nullptr, 1, ""}};
    controller->layers.push_back(layer);
    return controller;
  }

  static bool Shaking(const ItemMovement* m) { return m->animator->GetCurrentAnimatorStateInfo(0).IsName("itemShake"); }

  static Vector2 Screen(Vector2 world) { return {640 + world.x * 64, 360 + world.y * 64}; }

  static Vector2 At(const ItemMovement* m) { return m->transform().position(); }

  // ---- the player's hand ----
  void Press(Vector2 world) {
    input.PressPointer(Screen(world));
    engine.RunFrames(1);
  }
  void Carry(Vector2 world, int frames = 3) {
    input.MovePointer(Screen(world));
    engine.RunFrames(frames);
  }
  void Release() {
    input.ReleasePointer();
    engine.RunFrames(1);
  }
  /// Picks the item up at `from`, carries it to `to` for a while and lets go.
  void DragAndDrop(Vector2 from, Vector2 to) {
    Press(from);
    Carry(to, 30);
    Release();
  }
  /// Lets glides and moves finish.
  void Settle() { engine.RunSeconds(1.5f); }

  std::vector<Trigger> QueuedFor(const ItemMovement* m) const {
    std::vector<Trigger> out;
    for (const auto& q : flow->queuedConsiderations) {
      if (std::any_of(q.items.begin(), q.items.end(), [&](const auto& i) { return i.get() == m->myItem.get(); })) {
        out.push_back(q.trigger);
      }
    }
    return out;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
  DigitalCursor* cursor = nullptr;
  GameManager* run = nullptr;
  GameFlowManager* flow = nullptr;
  SoundsHeard* sound = nullptr;
  ContextMenuManager* menu = nullptr;
  engine::GameObject* bag = nullptr;
  GridSquare* squares[kWidth][kHeight] = {};
};

}  // namespace backpack_test
