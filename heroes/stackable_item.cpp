/*
 * Keeps a pile's amount with the number shown on it, and merges piles that share a display name.
 * Fake looks for a settled pile of the same name: if there is one, this pile hands over its amount
 * and is destroyed, otherwise it becomes `real` and can take in later piles. Gold does not stay a
 * pile: its amount is paid into the run a second after the start.
 */
#include "heroes/stackable_item.h"

#include <algorithm>
#include <string>

#include "backpack/item_movement.h"
#include "heroes/fake_gold.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

void StackableItem::Start() {
  if (!item) item = GetComponent<Item2>();
  if (!itemMovement) itemMovement = GetComponent<ItemMovement>();
  if (!gameManager) gameManager = GameManager::main;
  const bool gold = item && std::find(item->itemType.begin(), item->itemType.end(), Item2::ItemType::Gold) !=
                                item->itemType.end();
  if (gold) StartCoroutine(NewGold());
}

void StackableItem::ChangeAmount(int value) {
  amount += value;
  if (!amountText) SetupAmountText();
  ShowAmount();
}

void StackableItem::ShowAmount() {
  // Only the display stops at 0: a pile of 2 changed by -5 holds -3 and shows "0".
  if (amountText) amountText->SetText(std::to_string(std::max(0, amount)));
}

void StackableItem::SetupAmountText() {
  if (amountTextParent) engine::Destroy(amountTextParent.get());
  // Both references are cleared before the early return below, so neither is left pointing at the
  // destroyed label.
  amountTextParent = nullptr;
  amountText = nullptr;
  if (!gameManager) gameManager = GameManager::main;  // a pile changed before it started
  if (!gameManager || !gameManager->textAmountPrefab) return;
  const engine::Vector3 at = transform().position();
  engine::GameObject* label =
      engine::Instantiate(*gameManager->textAmountPrefab, {at.x, at.y, at.z - 1}, 0, &transform());
  label->SetActive(true);
  amountTextParent = label;
  amountText = label->GetComponentInChildren<engine::TextLabel>();
}

engine::Coroutine StackableItem::NewGold() {
  co_await engine::WaitForSeconds(1);
  if (amountText) amountText->SetText("");
  // The amount is read after the wait, so what other piles add during that second is paid out too.
  if (gameManager) gameManager->ChangeGold(amount);
  if (itemMovement) itemMovement->DelayDestroy();
}

engine::Coroutine StackableItem::Fake() {
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
  const std::string name = item ? Item2::GetDisplayName(item->displayName) : std::string();
  for (StackableItem* other : engine::FindObjectsOfType<StackableItem>()) {
    // Of two new piles, the first to search finds no real one and becomes real; the second then
    // merges into it. Without the `real` check they could pour into each other.
    if (!other || other->combining || !other->real || other == this) continue;
    if (!other->item || Item2::GetDisplayName(other->item->displayName) != name) continue;
    // Set before the pile is destroyed, so that another pile searching in the meantime passes it
    // over.
    combining = true;
    if (fakePrefab) {
      engine::GameObject* copy = engine::Instantiate(*fakePrefab, transform().position(), 0);
      const auto* own = GetComponent<engine::SpriteRenderer>();
      if (auto* shown = copy->GetComponentInChildren<engine::SpriteRenderer>(); shown && own) {
        shown->sprite = own->sprite;
        shown->sortingOrder = own->sortingOrder;
      }
      if (auto* flying = copy->GetComponentInChildren<FakeGold>()) flying->dest = &other->transform();
    }
    // The amount moves at once; the flying copy is only for show.
    other->ChangeAmount(amount);
    engine::Destroy(&gameObject());
    co_return;
  }
  real = true;
}
