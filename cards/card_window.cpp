// Card: the window's life on the canvas. It fades in once laid out, follows the cursor or sits at
// a fixed side, stays fully on screen, and is pinned or removed.
#include <algorithm>

#include "cards/card.h"
#include "cards/card_manager.h"
#include "cards/context_menu_manager.h"
#include "backpack/item_movement.h"
#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "frontend/scroll_card.h"
#include "frontend/simple_hover_text.h"
#include "platform/core/object_registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/system/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_manager.h"

namespace {

using engine::Vector2;

/// How long a free card takes to fade in.
constexpr float kFadeSeconds = 0.1f;
/// The anchored height of a card at a fixed side when its caller gives none.
constexpr int kSideCardY = 720;
constexpr int kSideCardX = 900;
/// The height of the run screen's top row of controls (Map, Encyclopedia, Options, the pause
/// menu's button) on the card canvas, with a small gap: a card at a fixed side stays below it.
constexpr float kTopControlsHeight = 128;

}  // namespace

std::vector<Card*> Card::allCards;

Card::Card(const Card& other) = default;

Card::~Card() { std::erase(allCards, this); }

void Card::Awake() {
  if (std::find(allCards.begin(), allCards.end(), this) == allCards.end()) allCards.push_back(this);
  if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void Card::Start() {
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  engine::GameObject* secondary = engine::GameObject::FindWithTag("SecondaryCanvas");
  engine::Canvas* found = secondary ? secondary->GetComponent<engine::Canvas>() : nullptr;
  canvas = found ? found : gameObject().GetComponentInParent<engine::Canvas>();
  canvasRect = canvas ? canvas->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!ignoreLayOut) {
    if (!stuck && canvasGroup) canvasGroup->alpha = 0;
    FindHeight();
  }
  transform().SetAsLastSibling();
}

void Card::OnEnable() { ResetImageRect(0); }

void Card::Update() { FollowCursor(); }

void Card::FollowCursor() {
  if (!canvasGroup) return;
  if (deleteOnDeactivate && (!parent || !parent->activeInHierarchy())) {
    engine::Destroy(&gameObject());
    return;
  }
  if (!rectTransform) return;
  if (const Overworld_Manager* town = Overworld_Manager::main;
      town && town->IsBuildingMode() && parent && !parent->GetComponent<engine::RectTransform>()) {
    rectTransform->SetPivot({0.5f, 0.5f});
    if (town->cardPosition) transform().SetPosition(town->cardPosition->position());
    return;
  }
  if (!canvas || !DigitalCursor::main) return;
  const Vector2 localPoint = GetLocalPoint(DigitalCursor::main->transform().position(), *canvas);
  if (stuck) {
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
    canvasGroup->alpha = 1;
    return;
  }
  SpaceRectTransform(*rectTransform, canvas.get(), localPoint);
  canvasGroup->interactable = false;
  canvasGroup->blocksRaycasts = false;
  KeepFullyOnScreen();
  ResetImageRect(0);
  // The fixed side height puts the card's top on the canvas's top edge, over the top row of
  // controls, and a long card would hang off the bottom: the side card is kept on screen below
  // that row.
  if (deltaX != 0) KeepFullyOnScreen(kTopControlsHeight);
}

void Card::EndHover() {
  if (!stuck) engine::Destroy(&gameObject());
}

void Card::MakeStuck() {
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
  stuck = true;
  for (auto* box : gameObject().GetComponentsInChildren<engine::BoxCollider2D>(true)) box->SetEnabled(true);
  for (auto* hover : gameObject().GetComponentsInChildren<SimpleHoverText>(true)) hover->SetEnabled(true);
}

void Card::IgnoreShop() {
  if (priceTag) priceTag->SetActive(false);
}

void Card::SetCharacter(const engine::SpritePtr& sprite) {
  if (!characterIcon) return;
  using Marker = MetaProgressSaveManager::MetaProgressMarker;
  const bool anyHeroUnlocked = MetaProgressSaveManager::main &&
                               MetaProgressSaveManager::main->HasAnyMetaProgressMarker(
                                   {Marker::unlockedVaduzur, Marker::unlockedVE8, Marker::unlockedVuzi, Marker::unlockedZuvizuvu});
  if (!anyHeroUnlocked) characterIcon->SetEnabled(false);
  characterIcon->sprite = sprite;
}

void Card::FindHeight() { StartCoroutine(LayoutSequence()); }

engine::Coroutine Card::LayoutSequence() {
  if (isBuilding) co_return;
  isBuilding = true;
  if (!stuck && canvasGroup) canvasGroup->alpha = 0;
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  if (rectTransform) {
    rectTransform->SetPivot({0.5f, 1});
    if (stuck) rectTransform->SetAnchoredPosition({0, 0});
  }
  for (int frame = 0; frame < 3; ++frame) co_await engine::WaitForEndOfFrame();
  if (!stuck) {
    for (float t = 0; t < kFadeSeconds; t += engine::Time::deltaTime()) {
      if (canvasGroup) canvasGroup->alpha = std::clamp(t / kFadeSeconds, 0.0f, 1.0f);
      co_await engine::NextFrame();
    }
  }
  if (canvasGroup) canvasGroup->alpha = 1;
  isBuilding = false;
}

void Card::KeepFullyOnScreen(float topMargin) {
  if (!canvasRect || !rectTransform) return;
  const engine::Rect area = canvasRect->rect();
  const engine::Rect card = rectTransform->rect();
  engine::Vector3 at = transform().localPosition();
  const auto clamp = [](float value, float low, float high) { return value < low ? low : value > high ? high : value; };
  at.x = clamp(at.x, area.xMin() - card.xMin(), area.xMax() - card.xMax());
  at.y = clamp(at.y, area.yMin() - card.yMin(), area.yMax() - topMargin - card.yMax());
  transform().SetLocalPosition(at);
}

void Card::ResetImageRect(float) {
  rectTransform = GetComponent<engine::RectTransform>();
  if (!cam) cam = engine::Camera::main();
  const ContextMenuManager* menu = ContextMenuManager::main;
  if (cam && menu && menu->selectedItemMovement && !isDungenoRoomOpen) {
    // While the card viewer is open its keyword cards stay by the cursor instead of jumping aside.
    const bool viewerOpen = engine::FindObjectOfType<ScrollCard>() != nullptr;
    if (isFollowMouse || viewerOpen) {
      deltaX = 0;
    } else {
      const float itemScreenX = cam->WorldToScreenPoint(menu->selectedItemMovement->transform().position()).x;
      deltaX = itemScreenX > float(2 * engine::Screen::width() / 3) ? -kSideCardX : kSideCardX;
    }
  }
  if (gameObject().name == "Enemy Card(Clone)") deltaX = -kSideCardX;
  if (deltaX == 0 || !rectTransform) return;
  int y = deltaY;
  if (deltaY == 0) {
    if (isDungenoRoomOpen) return;
    y = kSideCardY;
  }
  rectTransform->SetAnchoredPosition({float(deltaX), float(y)});
}

void Card::RemoveAllCursorCards() {
  for (Card* card : allCards) {
    if (!card->stuck) engine::Destroy(&card->gameObject());
  }
}

Vector2 Card::GetLocalPoint(engine::Vector3 point, const engine::Canvas& canvas) {
  const engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(point) : point;
  // A camera canvas maps the screen through its camera; an overlay takes screen pixels as they are.
  const Vector2 onCanvas = canvas.ScreenToWorld({screen.x, screen.y});
  const engine::Vector3 local = canvas.transform().InverseTransformPoint({onCanvas.x, onCanvas.y, canvas.transform().position().z});
  return {local.x, local.y};
}

void Card::SpaceRectTransform(engine::RectTransform& rect, const engine::Canvas*, Vector2 localPoint) {
  const Vector2 pivot = rect.pivot();
  Vector2 gap;
  if (pivot == Vector2{1, 1}) {
    gap = {-50, -50};
  } else if (pivot == Vector2{0, 1}) {
    gap = {60, -60};
  } else if (pivot == Vector2{1, 0}) {
    gap = {-20, 20};
  } else if (pivot == Vector2{0, 0}) {
    gap = {20, 20};
  }
  rect.SetAnchoredPosition(localPoint + gap);
}

void Card::SetPivots(engine::RectTransform& rect, Vector2 localPoint) {
  rect.SetPivot({localPoint.x > 0 ? 1.0f : 0.0f, localPoint.y < 0 ? 0.0f : 1.0f});
}

std::array<engine::Vector3, 4> Card::GetRectCorners(const engine::RectTransform& rect) {
  if (engine::Canvas* above = gameObject().GetComponentInParent<engine::Canvas>()) {
    canvasRect = above->gameObject().GetComponent<engine::RectTransform>();
  }
  std::array<engine::Vector3, 4> corners = rect.GetWorldCorners();
  if (!canvasRect) return corners;
  const Vector2 origin = canvasRect->anchoredPosition();
  for (engine::Vector3& corner : corners) {
    corner = canvasRect->transform().InverseTransformDirection(corner - engine::Vector3{origin.x, origin.y, 0});
  }
  return corners;
}
