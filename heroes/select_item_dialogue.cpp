/*
 * Fills a window with item tiles, acts on one pick and then closes itself. SetupItems makes the
 * tiles and sends mouse clicks into the same press handling the cursor uses. A pick arrives in
 * ChooseItem, which acts by type and hands over to EndEvent. That sets finished, which blocks
 * further picks, and Update destroys the dialog once the window has gone inactive.
 */
#include "heroes/select_item_dialogue.h"

#include "heroes/ui_carving_indicator.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_mask.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "run/curse_manager.h"
#include "run/game_manager.h"

namespace {
/// Where a picked curse waits, out of sight, until the curse keeper takes it.
constexpr engine::Vector3 kOutOfSight{-999, -999, 0};
}  // namespace

void SelectItemDialogue::SetupName(const std::string& name) {
  if (titleText) titleText->SetText(name);
}

void SelectItemDialogue::SetupItems(const std::vector<Item2*>& items, bool skippable) {
  if (doneButton) doneButton->SetActive(skippable);
  if (!itemUIStandIn || !itemParent) return;
  for (Item2* item : items) {
    if (!item) continue;
    engine::GameObject* tile = engine::Instantiate(*itemUIStandIn, itemParent.get());
    auto* indicator = tile->GetComponent<UICarvingIndicator>();
    if (!indicator) continue;
    indicator->Setup(*item);
    // The pad's confirm reaches the tile through the cursor; a mouse click through this button.
    auto* button = tile->GetComponent<engine::Button>();
    if (!button) button = tile->AddComponent<engine::Button>();
    // The listener keeps a Ref and tests it, so a click that outlives its indicator does nothing.
    button->onClick.AddListener([pressed = engine::Ref<UICarvingIndicator>(indicator)] {
      if (pressed) pressed->OnPressStart("confirm", false);
    });
  }
}

void SelectItemDialogue::ChooseItem(engine::GameObject& item) {
  // The tiles can still be pressed while the window animates out; without this test a second press
  // would add a second curse.
  if (finished) return;
  if (type == Type::AddItemToCurses) {
    engine::GameObject* curse = engine::Instantiate(item, kOutOfSight, 0);
    if (CurseManager::Instance) CurseManager::Instance->AddCurse(*curse);
    if (GameManager::main) GameManager::main->ChangeCurse(1);
  }
  EndEvent();
}

void SelectItemDialogue::EndEvent() {
  if (finished) return;
  if (engine::GameObject* mask = engine::GameObject::FindWithTag("PopUpSpriteMask")) {
    if (auto* sprite = mask->GetComponent<engine::SpriteMask>()) sprite->SetEnabled(false);
  }
  // Cleared as soon as the dialog ends, without waiting for the closing animation.
  if (GameManager::main) GameManager::main->viewingEvent = false;
  finished = true;
  if (eventBoxAnimator) eventBoxAnimator->Play("Out");
}

void SelectItemDialogue::Update() {
  // With no animator there is nothing to wait for, and the dialog goes at the next update.
  if (finished && (!eventBoxAnimator || !eventBoxAnimator->gameObject().activeInHierarchy())) {
    engine::Destroy(&gameObject());
  }
}
