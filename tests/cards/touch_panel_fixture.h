#pragma once
// A battle reduced to what the touch panels need: a camera, the run director and the battle
// flow in the player's turn, combatants whose status displays carry a panel, and a card template.
#include <gtest/gtest.h>

#include "cards/card.h"
#include "cards/status_effect_show_mobile.h"
#include "combat/enemy.h"
#include "combat/enemy_action_preview.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "run/game_manager.h"

class TouchPanelTest : public ::testing::Test {
 protected:
  using Kind = StatusEffect::Type;
  using Math = Item2::Effect::MathematicalType;

  struct Combatant {
    engine::GameObject* figure;
    Status* status;
    StatusEffectShowMobile* panel;
  };

  TouchPanelTest() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    run = managers->AddComponent<GameManager>();
    flow = managers->AddComponent<GameFlowManager>();
    engine.RunFrames(1);  // the managers start before the battle's phases are set
    run->inventoryPhase = GameManager::InventoryPhase::locked;
    flow->battlePhase = GameFlowManager::BattlePhase::playerTurn;
    card = engine::Templates::Create("TouchTestCard");
    card->AddComponent<engine::RectTransform>();
    card->AddComponent<Card>();
    effectTemplate = engine::Templates::Create("TouchTestStatusEffect");
    effectTemplate->AddComponent<StatusEffect>()->cardPrefab = card;
  }

  /// A combatant at world x `x` whose press area has one local unit to a screen pixel, its pivot
  /// at the world point (x, 0).
  Combatant Make(bool hero, float x) {
    engine::GameObject* figure = engine::GameObject::Create(hero ? "Hero" : "Enemy");
    figure->transform().SetPosition({x, -2, 0});
    engine::GameObject* display = engine::GameObject::Create("Status");
    auto* status = display->AddComponent<Status>();
    status->parent = figure;
    status->statusEffects = &engine::GameObject::Create("StatusEffects", &display->transform())->transform();
    status->statusEffectPrefab = effectTemplate;
    if (hero) figure->AddComponent<Player>()->stats = status;
    else figure->AddComponent<Enemy>()->stats = status;

    engine::GameObject* panelObject = engine::GameObject::Create("StatusPanel", &display->transform());
    auto* panel = panelObject->AddComponent<StatusEffectShowMobile>();
    panel->m_statusEffectTransform = status->statusEffects;
    panel->m_cardTransform = &engine::GameObject::Create("Cards", &display->transform())->transform();
    engine::GameObject* area = engine::GameObject::Create("PressArea", &display->transform());
    area->AddComponent<engine::RectTransform>();
    area->transform().SetPosition({x, 0, 0});
    area->transform().SetLocalScale({1 / 64.0f, 1 / 64.0f, 1});
    panel->button = area->AddComponent<engine::Button>();
    engine.RunFrames(2);  // the panels, statuses and figures start
    return {figure, status, panel};
  }

  /// An intention icon of the enemy whose card the panel opens.
  EnemyActionPreview* Intention(const Combatant& enemy) {
    auto* preview = engine::GameObject::Create("Intention")->AddComponent<EnemyActionPreview>();
    preview->enemy = enemy.figure->GetComponent<Enemy>();
    preview->cardPrefab = card;
    return preview;
  }

  /// Presses and releases at a point given in the local units of the panel's press area.
  void PressAt(const Combatant& combatant, engine::Vector2 local) {
    const engine::Vector3 world = combatant.panel->button->transform().TransformPoint({local.x, local.y, 0});
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    input.PressPointer({screen.x, screen.y});
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(1);
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
  engine::Camera* camera = nullptr;
  GameManager* run = nullptr;
  GameFlowManager* flow = nullptr;
  engine::GameObject* card = nullptr;
  engine::GameObject* effectTemplate = nullptr;
};
