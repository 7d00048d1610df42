#include "app/item_menu_templates.h"

#include "app/battle_ui.h"
#include "cards/card.h"
#include "cards/context_menu.h"
#include "cards/context_menu_button.h"
#include "cards/context_menu_manager.h"
#include "core/pixel_art_sprites.h"
#include "frontend/scroll_card.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vector2;

// Sized for the card canvas the menu opens on (twice the screen's reference size).
constexpr Vector2 kButtonSize{480, 96};
constexpr float kPadding = 20;
/// How far a camera canvas stands in front of the camera (the canvases' plane distance).
constexpr float kCanvasPlaneDistance = 100;

/// A price tag at the button's right end: a coloured square with its number, hidden.
GameObject* PriceTag(engine::Transform& button, const char* name, float x, engine::Color color) {
  GameObject* tag = &ui::Panel(button, name, {x, 0}, {72, 72}, color)->gameObject();
  ui::Label(tag->transform(), "Amount", {}, {72, 72}, 44);
  tag->SetActive(false);
  return tag;
}

/// A hit area for `window`. The canvas lies far behind the backpack; this area stands just
/// before the camera, in front of every item, so a tap on the window does not also press what
/// is beneath it.
engine::BoxCollider2D* InFrontOfItems(GameObject& window) {
  GameObject* blocker = GameObject::Create("Blocker", &window.transform());
  blocker->transform().SetLocalPosition({0, 0, 1 - kCanvasPlaneDistance});
  return blocker->AddComponent<engine::BoxCollider2D>();
}

GameObject* ButtonTemplate() {
  GameObject* root = engine::Templates::Create("ContextMenuButton");
  root->AddComponent<engine::RectTransform>()->SetSizeDelta(kButtonSize);
  auto* image = root->AddComponent<engine::Image>();
  image->color = {0.36f, 0.25f, 0.2f, 1};
  root->AddComponent<engine::Button>()->targetGraphic = image;
  auto* button = root->AddComponent<ContextMenuButton>();
  button->textUseItemMaxTimes = ui::Label(root->transform(), "Label", {-40, 0}, {360, kButtonSize.y}, 48);
  button->energyCost = PriceTag(root->transform(), "EnergyCost", 192, {0.2f, 0.45f, 0.8f, 1});
  button->goldCost = PriceTag(root->transform(), "GoldCost", 192, {0.8f, 0.65f, 0.2f, 1});
  return root;
}

/// The window: a column of its title and the buttons, as tall as they need, hanging from its
/// top edge so that it grows downward from where it is placed.
GameObject* WindowTemplate(GameObject& buttonTemplate) {
  GameObject* root = engine::Templates::Create("ContextMenu");
  auto* rect = root->AddComponent<engine::RectTransform>();
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({kButtonSize.x + 2 * kPadding, 0});
  auto* background = root->AddComponent<engine::Image>();
  background->color = {0.16f, 0.12f, 0.14f, 0.95f};
  root->AddComponent<engine::CanvasGroup>();
  auto* column = root->AddComponent<engine::VerticalLayoutGroup>();
  column->padding = {kPadding, kPadding, kPadding, kPadding};
  column->spacing = 12;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  root->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* window = root->AddComponent<ContextMenu>();
  window->titleText = ui::Label(root->transform(), "Title", {}, {kButtonSize.x, 80}, 56);
  auto* titleSize = window->titleText->gameObject().AddComponent<engine::LayoutElement>();
  titleSize->preferredWidth = kButtonSize.x;
  titleSize->preferredHeight = 80;
  window->contextMenuButtonPrefab = &buttonTemplate;
  window->buttonTransform = &root->transform();
  window->boxCollider2D = InFrontOfItems(*root);
  return root;
}

/// The detail card viewer: a dimmed screen holding the card; a tap on it closes it.
GameObject* ViewerTemplate() {
  GameObject* root = engine::Templates::Create("ScrollCard");
  root->AddComponent<engine::RectTransform>()->SetSizeDelta(Card::kCanvasReference);
  root->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
  auto* viewer = root->AddComponent<ScrollCard>();
  GameObject* content = GameObject::Create("Content", &root->transform());
  content->AddComponent<engine::RectTransform>();
  viewer->content = &content->transform();
  InFrontOfItems(*root)->SetSize(Card::kCanvasReference);
  return root;
}

}  // namespace

void BuildItemMenuTemplates(ContextMenuManager& menu) {
  menu.contextMenuPrefab = WindowTemplate(*ButtonTemplate());
  menu.scrollCardPrefab = ViewerTemplate();
  menu.mixedPotionSprite = PixelArtSprites::Get("items/Mixed Potion");
}

}  // namespace app
