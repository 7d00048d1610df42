/*
 * Starts a headless engine on the source tree's content and builds one Card beneath a screen-sized
 * canvas, which a benchmark then uses through a plain pointer that lasts as long as the bench.
 */
#pragma once
// A card made headless from its authored template on the card canvas, in English.
#include "cards/card.h"
#include "cards/card_template_reader.h"
#include "core/langauge_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

struct CardBench {
  CardBench() {
    engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(0);
    engine::GameObject* canvasObject = engine::GameObject::Create("SecondaryCanvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->FitToScreen();
    // Must come before the Get below, whose result is dereferenced without a check.
    CardTemplateReader::RegisterAll();
    card = engine::Instantiate(*engine::Templates::Get("Card"), &canvasObject->transform())->GetComponent<Card>();
  }

  // Initialised before the constructor body, which already creates objects.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  Card* card = nullptr;
};
