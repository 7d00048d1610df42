// StatusEffectShowMobile: the press test, and opening and closing the panel's cards.
#include "cards/status_effect_show_mobile.h"

#include "cards/press_this_frame.h"
#include "combat/enemy.h"
#include "combat/enemy_action_preview.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "run/item_pouch_master.h"

namespace {

/// An open pouch window covering this point in front of a panel keeps the panel shut.
constexpr engine::Vector2 kPouchProbe{4, 0};

}  // namespace

void StatusEffectShowMobile::Start() {
  if (engine::Transform* parent = transform().parent()) {
    statusParent = parent->gameObject().GetComponent<Status>();
    // The link goes both ways: the panel keeps the Status, and the Status keeps the panel.
    if (statusParent) statusParent->statusEffectShowMobile = this;
  }
  cam = engine::Camera::main();
  // Without a button effectRT stays null, and Update then ignores every press.
  if (button) effectRT = button->GetComponent<engine::RectTransform>();
}

void StatusEffectShowMobile::Update() {
  // The cards were just added: place them now, not when the frame is drawn.
  if (isSelect && m_cardTransform) {
    if (auto* layout = m_cardTransform->gameObject().GetComponent<engine::LayoutGroup>()) layout->ArrangeChildren();
  }
  const auto press = cards::PressThisFrame();
  if (!press || !effectRT || !cam) return;
  const engine::Vector3 world = cam->ScreenToWorldPoint({press->x, press->y, 0});
  // The press goes from screen to world to the button's local units, so the area follows the
  // button's place and scale. Local (190, 170) still counts as inside, (191, 170) does not.
  const engine::Vector3 local = effectRT->transform().InverseTransformPoint(world);
  if (InPressArea({local.x, local.y})) GetStatusEffects();
}

// Closes the cards along with the panel, so that they do not outlive it.
void StatusEffectShowMobile::OnDestroy() { DelectStatus(); }

Enemy* StatusEffectShowMobile::CombatantEnemy() const { return statusParent ? statusParent->enemyScript.get() : nullptr; }

std::vector<StatusEffect*> StatusEffectShowMobile::EffectsInRow() const {
  std::vector<StatusEffect*> effects;
  if (!m_statusEffectTransform) return effects;
  for (engine::Transform* child : m_statusEffectTransform->children()) {
    if (auto* effect = child->gameObject().GetComponent<StatusEffect>()) effects.push_back(effect);
  }
  return effects;
}

void StatusEffectShowMobile::GetStatusEffects() {
  // This comes before the pouch test, so a press that a pouch window blocks still closes the other
  // panel and makes this one the last.
  if (effectShowLast && effectShowLast.get() != this) effectShowLast->DelectStatus();
  effectShowLast = this;
  float windowDepth = 0;
  // IsBlocked fills in windowDepth, and a smaller z is nearer the viewer: a window at -5 blocks a
  // panel at 0, one at 3 does not.
  if (ItemPouchMaster::IsBlocked(kPouchProbe, windowDepth) && windowDepth < transform().position().z) return;
  // A second press on an open panel rebuilds its cards instead of toggling them away.
  if (isShow) DelectStatus();
  statusEffects.clear();
  if (Enemy* enemy = CombatantEnemy()) {
    enemy->SelectEnemy();
    // Walks a copy, so a change to the shared list during ShowCard cannot invalidate the loop.
    for (EnemyActionPreview* preview : std::vector(EnemyActionPreview::enemyActionPreviews)) {
      if (preview->enemy.get() == enemy) preview->ShowCard(true, m_cardTransform.get());
    }
  }
  for (StatusEffect* effect : EffectsInRow()) {
    statusEffects.emplace_back(effect);
    effect->Show();
    isShow = true;
  }
  isSelect = true;
}

void StatusEffectShowMobile::DelectStatus() {
  statusEffects.clear();
  // The row is read afresh instead of using the stored list, so effects added since the opening
  // lose their cards too.
  for (StatusEffect* effect : EffectsInRow()) {
    statusEffects.emplace_back(effect);
    effect->RemoveCard();
  }
  isShow = false;
  if (Enemy* enemy = CombatantEnemy()) {
    enemy->RemoveCard();
    for (EnemyActionPreview* preview : std::vector(EnemyActionPreview::enemyActionPreviews)) {
      if (preview->enemy.get() == enemy) preview->RemoveCard();
    }
  }
  isSelect = false;
}
