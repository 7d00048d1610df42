/*
 * Shows a loose pile's amount on a label and, soon after it starts, merges the pile into another
 * if one is there. Start finds or makes the label and launches Combine, while Update rewrites the
 * label each frame and reads the combining flag that Combine sets. The amount is handed over only
 * once the glide has ended, and then the arriving object is destroyed.
 */
#include "dungeon/gold.h"

#include <algorithm>
#include <string>

#include "backpack/item_movement.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

void Gold::Start() {
  itemMovement = GetComponent<ItemMovement>();
  if (!goldAmountText && GameManager::main && GameManager::main->textAmountPrefab) {
    const engine::Vector3 at = transform().position();
    engine::GameObject* label =
        engine::Instantiate(*GameManager::main->textAmountPrefab, {at.x, at.y, at.z - 1}, 0, &transform());
    label->SetActive(true);
    goldAmountText = label->GetComponentInChildren<engine::TextLabel>();
  }
  StartCoroutine(Combine());
}

void Gold::Update() {
  if (!goldAmountText) return;
  // The label stays upright however the pile lies.
  goldAmountText->transform().SetRotationZ(0);
  // A moving or merging pile shows an empty label; at rest a negative amount is shown as 0.
  const bool moving = combining || (itemMovement && (itemMovement->isDragging || itemMovement->isTransiting));
  goldAmountText->SetText(moving ? "" : std::to_string(std::max(0, amount)));
}

engine::Coroutine Gold::Combine() {
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  const auto piles = engine::FindObjectsOfType<Gold>();
  // Piles already combining are skipped: of two that start together, the first to get here picks
  // the second and sets its flag, so the second finds no target and stays.
  const auto target = std::ranges::find_if(piles, [this](const Gold* pile) { return pile != this && !pile->combining; });
  if (target == piles.end()) co_return;
  engine::Ref<Gold> other = *target;
  combining = true;
  if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
  // The pile is already there; its picture glides over from where it lay.
  const engine::Vector3 from = transform().position();
  transform().SetPosition(other->transform().position());
  if (itemMovement && itemMovement->mousePreview) {
    itemMovement->mousePreview->SetPosition(from);
    co_await itemMovement->MoveOverTime(kCombineSpeed);
  }
  if (other) other->amount += amount;
  engine::Destroy(&gameObject());
}
