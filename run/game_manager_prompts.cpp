// GameManager: the run screen's messages: the floating pop-up (a refusal at the cursor), the
// prompt bar and tutorial panel that slide in from below the screen, and the banner combat shows
// when a battle starts and turns change. Texts arrive localised; a key, when given, re-translates
// them on a language change.
#include <algorithm>

#include "combat/player.h"
#include "core/digital_cursor.h"
#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "frontend/replacement_text.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

namespace {

/// Refusals and notices stand above every window, menu and card: on the front canvas, or the
/// interface's canvas in a scene without one.
engine::Transform* PopUpCanvas() {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("FrontCanvas");
  if (!canvas) canvas = engine::GameObject::FindWithTag("UI Canvas");
  return canvas ? &canvas->transform() : nullptr;
}

/// Slides the panel to the target, easing out over about half a second: each frame it covers a
/// growing share of what is left. `toRight` is the level-up's prompt beside the bag, at 430.
engine::Coroutine SlidePanel(engine::Ref<engine::RectTransform> panel, engine::Vector2 target, bool toRight) {
  for (float progress = 0; progress < 1;) {
    progress += 2 * engine::Time::deltaTime();
    if (toRight) target = {0, 430};
    panel->SetAnchoredPosition(engine::Vector2::Lerp(panel->anchoredPosition(), target, std::clamp(progress, 0.0f, 1.0f)));
    co_await engine::NextFrame();
    if (!panel) co_return;
  }
  panel->SetAnchoredPosition(target);
}

}  // namespace

// ---- pop-ups ----

void GameManager::CreatePopUp(const std::string& text, float speed) {
  engine::Transform* canvas = PopUpCanvas();
  if (!popUpPrefab || !canvas) {
    // Without the run screen's pop-up the core pop-up serves (screens built for one part alone).
    popUps.push_back(text);
    engine::Debug::Log("Pop-up: " + text);
    if (PopUpManager::main) PopUpManager::main->CreatePopUp(text);
    return;
  }
  // The cursor lives in the world: through the main camera to the screen, then through the
  // canvas's own camera (none for an overlay) into the canvas.
  const engine::Vector3 cursor = DigitalCursor::main ? DigitalCursor::main->transform().position() : engine::Vector3{};
  const engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(cursor) : cursor;
  const auto* uiCanvas = canvas->gameObject().GetComponent<engine::Canvas>();
  const engine::Vector2 onCanvas = uiCanvas ? uiCanvas->ScreenToWorld({screen.x, screen.y}) : engine::Vector2{screen.x, screen.y};
  const engine::Vector3 local = canvas->InverseTransformPoint({onCanvas.x, onCanvas.y, canvas->position().z});
  CreatePopUp(text, engine::Vector2{local.x, local.y}, speed);
}

void GameManager::CreatePopUp(const std::string& text, engine::Vector2 localPoint, float speed) {
  popUps.push_back(text);
  engine::Debug::Log("Pop-up: " + text);
  engine::Transform* canvas = PopUpCanvas();
  if (!popUpPrefab || !canvas) return;
  engine::GameObject* popUp = engine::Instantiate(*popUpPrefab, engine::Vector3{}, 0, canvas);
  if (auto* label = popUp->GetComponentInChildren<engine::TextLabel>(true)) ReplacementText::ShowLookedUp(*label, text);
  if (auto* rect = popUp->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(localPoint);
  if (auto* animator = popUp->GetComponentInChildren<engine::Animator>(true)) animator->speed = speed;
  if (LangaugeManager::main) LangaugeManager::main->SetFont(popUp->transform());
}

void GameManager::CreatePopUpWorld(const std::string& text, engine::Vector2 worldPoint) {
  engine::Transform* canvas = PopUpCanvas();
  const engine::Vector3 local = canvas ? canvas->InverseTransformPoint({worldPoint.x, worldPoint.y, 0}) : engine::Vector3{};
  CreatePopUp(text, engine::Vector2{local.x, local.y}, 1);
}

// ---- the prompt bar and the tutorial panel ----

engine::Coroutine GameManager::ShowPromptText(engine::Ref<engine::Transform> t, float destY, bool posRight) {
  if (!t) t = promptTrans;
  if (t.get() == promptTrans.get()) ShowPromptBar(true);
  engine::Ref<engine::RectTransform> panel(t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr);
  if (!panel) co_return;
  engine::Vector2 target{0, destY};
  // Zodo's hand fills the bottom of the screen: his tutorial panels stand aside at the top right.
  if (Player::main && Player::main->characterName == Character::CharacterName::Zodo && t.get() != promptTrans.get()) target = {800, 950};
  co_await SlidePanel(panel, target, posRight);
}

engine::Coroutine GameManager::HidePromptText(engine::Ref<engine::Transform> t, float destY) {
  if (!t) t = promptTrans;
  engine::Ref<engine::RectTransform> panel(t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr);
  if (!panel) co_return;
  co_await SlidePanel(panel, {0, destY}, false);
}

void GameManager::ShowPromptTextWithKey(const std::string& text, const std::string& key) {
  if (promptText) {
    promptText->SetText(text);
    if (auto* replacement = promptText->GetComponent<ReplacementText>()) {
      replacement->key = key;
      replacement->textPreprocessor = nullptr;
    }
  }
  StartCoroutine(ShowPromptText(promptTrans, 430, false));
}

void GameManager::ShowPromptBar(bool shown) {
  if (!promptTrans) return;
  if (auto* bar = promptTrans->gameObject().GetComponent<engine::Image>()) bar->SetEnabled(shown);
}

// ---- the banner ----

void GameManager::Announcement(const std::string& text, const std::string& key) {
  announcements.push_back(key);
  if (!announcementAnimator) return;
  engine::GameObject& banner = announcementAnimator->gameObject();
  banner.SetActive(true);
  announcementAnimator->Play("announcementBegin");
  if (auto* label = banner.GetComponentInChildren<engine::TextLabel>(true)) label->SetText(text);
  if (auto* replacement = banner.GetComponentInChildren<ReplacementText>(true)) replacement->key = key;
}
