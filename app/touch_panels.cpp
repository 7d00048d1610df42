#include "app/touch_panels.h"

#include "app/battle_ui.h"
#include "cards/card.h"
#include "cards/simple_hover_text_show_mobile.h"
#include "cards/status_effect_show_mobile.h"
#include "combat/enemy_action_preview.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace app::ui {

using engine::GameObject;
using engine::Vector2;

namespace {

/// The press area is authored in its own units; at this scale it spans the status display and
/// the top of the figure below it, and stays clear of the battle buttons under the line.
constexpr float kPressAreaScale = 0.3f;
/// The top of the status-effect row above the health line.
constexpr float kEffectRowTop = 68;
/// Battle buttons are built from this template (its size is the button's).
constexpr const char* kActionButtonTemplate = "ActionButton";
/// Cards are authored for the card canvas; the status display's canvas has the screen's
/// reference width, so the cards it holds are scaled down to it.
constexpr float kCardScale = 1280 / Card::kCanvasReference.x;

GameObject* TipCardTemplate() {
  GameObject* card = engine::Templates::Create("TipCard");
  card->AddComponent<engine::RectTransform>()->SetSizeDelta({420, 120});
  card->AddComponent<engine::Image>()->color = {0.12f, 0.1f, 0.14f, 0.95f};
  Label(card->transform(), "Text", {}, {400, 104}, 22, engine::TextAlignment::Center)->richText = true;
  return card;
}

/// The tip button at the battle button's upper right corner, with its number.
void DressTip(GameObject& actionButton, GameObject& tipCard, engine::Transform& tipPlace) {
  const auto* rect = actionButton.GetComponent<engine::RectTransform>();
  const Vector2 corner = rect ? rect->sizeDelta() * 0.5f : Vector2{};
  const Vector2 size{30, 30};
  engine::Image* face = Panel(actionButton.transform(), "Tip", corner, size, {0.2f, 0.45f, 0.8f, 1});
  face->raycastTarget = true;
  auto* button = face->gameObject().AddComponent<engine::Button>();
  button->targetGraphic = face;
  button->navigation.mode = engine::NavigationMode::None;  // pressed by touch, never by the pad
  auto* tip = face->gameObject().AddComponent<SimpleHoverTextShowMobile>();
  tip->m_tipbutton = button;
  tip->num_Text = Label(face->transform(), "Number", {}, size, 22);
  tip->cardPrefab = &tipCard;
  tip->cardTransform = &tipPlace;
}

}  // namespace

void DressStatusPanel(Status& status, Vector2 healthAt) {
  engine::Transform& display = status.transform();
  GameObject* panelObject = Rect(display, "StatusPanel", healthAt, {0, 0});
  // The area's middle is (50, -100) in its units: centre it on the health line, top at the effect row.
  const Vector2 areaAt = healthAt + Vector2{-50 * kPressAreaScale, kEffectRowTop - 170 * kPressAreaScale};
  GameObject* area = Rect(display, "PressArea", areaAt, {280, 540});
  area->transform().SetLocalScale({kPressAreaScale, kPressAreaScale, 1});
  GameObject* cards = Rect(display, "StatusCards", {}, {300 / kCardScale, 0});
  cards->transform().SetLocalScale({kCardScale, kCardScale, 1});
  cards->transform().SetSiblingIndex(5);  // where the status effects look for their card anchor
  auto* column = cards->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 8;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  status.m_cardsTrans = &cards->transform();

  auto* panel = panelObject->AddComponent<StatusEffectShowMobile>();
  panel->m_statusEffectTransform = status.statusEffects;
  panel->m_cardTransform = &cards->transform();
  panel->button = area->AddComponent<engine::Button>();
  panel->button->navigation.mode = engine::NavigationMode::None;
}

void DressTouchTips(engine::Transform& uiCanvas, GameObject& cardTemplate, GameObject& statusEffectTemplate) {
  if (auto* effect = statusEffectTemplate.GetComponent<StatusEffect>(); effect && !effect->cardPrefab) {
    effect->cardPrefab = &cardTemplate;
  }
  if (GameObject* intention = engine::Templates::Get("EnemyIntent")) {
    if (auto* preview = intention->GetComponent<EnemyActionPreview>(); preview && !preview->cardPrefab) {
      preview->cardPrefab = &cardTemplate;
    }
  }
  GameObject* actionButton = engine::Templates::Get(kActionButtonTemplate);
  if (!actionButton) return;
  GameObject* tipPlace = Rect(uiCanvas, "TipCards", {300, -190}, {420, 120});
  DressTip(*actionButton, *TipCardTemplate(), tipPlace->transform());
}

}  // namespace app::ui
