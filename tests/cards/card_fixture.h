/*
 * Starts a headless engine and sets up what a card needs, then lets a test build cards and read
 * back what they show. The constructor chooses the language, creates the pointer's world and the
 * canvas, and registers the card templates, so NewCard works from the first line of a test. A test
 * fills the card through its own methods and passes it to Shown, which turns the rows into plain
 * strings.
 */
#pragma once
// Cards headless: the English tables, the pointer's world, a camera canvas tagged
// "SecondaryCanvas" and the authored card templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/card_effect_property.h"
#include "cards/card_template_reader.h"
#include "cards/card_text.h"
#include "core/langauge_manager.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "support/pointer_world.h"

namespace cards_test {

class CardFixture : public ::testing::Test {
 protected:
  CardFixture() {
    engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>()->ChooseLanague(0);  // English
    cursor = CreatePointerWorld();
    engine::GameObject* canvasObject = engine::GameObject::Create("SecondaryCanvas");
    canvasObject->tag = "SecondaryCanvas";
    canvasObject->AddComponent<engine::RectTransform>();
    canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->FitToScreen();
    CardTemplateReader::RegisterAll();
  }

  /// A new card from the authored template, on the canvas.
  Card& NewCard(const std::string& name = "Card") {
    // The card is made under the canvas and belongs to the engine; the caller gets a reference
    // only.
    engine::GameObject* made = engine::Instantiate(*engine::Templates::Get(name), &canvas->transform());
    return *made->GetComponent<Card>();
  }

  /// Each row's heading (or "") and lines, in the order they are shown.
  static std::vector<std::vector<std::string>> Shown(const Card& card) {
    std::vector<std::vector<std::string>> rows;
    for (engine::Transform* row : card.cardPropertiesParent->children()) {
      std::vector<std::string>& shown = rows.emplace_back();
      const auto* property = row->gameObject().GetComponent<CardEffectProperty>();
      shown.push_back(property->triggerText->text());
      for (engine::Transform* line : row->children()) {
        // The heading label is itself a child of the row. It was added first, so it is skipped
        // here or it would appear twice.
        if (line == &property->triggerText->transform()) continue;
        shown.push_back(line->gameObject().GetComponent<engine::TextLabel>()->text());
      }
    }
    return rows;
  }

  static std::string Text(const std::string& key) { return card_text::Text(key); }

  // Initialised before the constructor's body, which already creates objects in it. The pointers
  // below do not own what they point to.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  DigitalCursor* cursor = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace cards_test
