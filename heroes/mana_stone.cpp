/*
 * Keeps a stone's charge and draws it on a label. Enabled stones list themselves in the shared
 * manastones, which ResetAllStones walks. Start sets the charge, and Update then builds the label
 * when it is absent, matches it to the sprite and rewrites the text when the numbers differ.
 */
#include "heroes/mana_stone.h"

#include <algorithm>

#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"
#include "run/game_manager.h"

std::vector<ManaStone*> ManaStone::manastones;

// With maxPower 3 and a charge of 2, adding 5 gives 3 and adding -5 gives 0; the surplus is
// dropped without notice to the caller.
void ManaStone::ChangeMana(int num) { currentPower = std::min(maxPower, std::max(0, currentPower + num)); }

void ManaStone::ResetAllStones() {
  for (ManaStone* stone : manastones) stone->ResetStone();
}

void ManaStone::UseSpecialEffect(Status&) {}

void ManaStone::OnEnable() {
  // The check keeps a stone from being listed twice, however often it is enabled.
  if (std::find(manastones.begin(), manastones.end(), this) == manastones.end()) manastones.push_back(this);
}

void ManaStone::OnDisable() { std::erase(manastones, this); }

void ManaStone::Start() {
  SpecialItem::Start();
  // Overwrites whatever currentPower held before Start ran.
  currentPower = startingPower == -1 ? maxPower : startingPower;
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void ManaStone::SetupAmountText() {
  engine::Vector2 place{};
  if (amountTextParent) {
    // The old label's place is read before that label is destroyed, so the new one can take it
    // over.
    const engine::Vector3 local = amountTextParent->transform().localPosition();
    place = {local.x, local.y};
    engine::Destroy(amountTextParent.get());
  }
  amountTextParent = nullptr;
  amountText = nullptr;
  // Forgetting the shown text makes the next Update write the amount on the new label even if the
  // charge is unchanged.
  shownAmount.clear();
  // Without the template both references stay null, so Update tries again on its next run.
  if (!gameManager || !gameManager->textAmountPrefab) return;
  engine::GameObject* label = engine::Instantiate(*gameManager->textAmountPrefab, &transform());
  label->transform().SetLocalPosition({place.x, place.y, -1});
  label->SetActive(true);
  amountTextParent = label;
  amountText = label->GetComponentInChildren<engine::TextLabel>();
}

void ManaStone::Update() {
  if (!amountTextParent) SetupAmountText();
  if (!amountText) return;
  auto* text = amountText->GetComponent<engine::WorldText>();
  const bool shown = spriteRenderer && spriteRenderer->enabled();
  amountText->SetEnabled(shown);
  if (text) text->SetEnabled(shown);
  if (!shown) return;
  if (text) {
    text->sortingOrder = spriteRenderer->sortingOrder;
    text->upright = true;
  }
  // Copies the sprite's alpha so that the label fades together with the stone.
  amountText->color = {1, 1, 1, spriteRenderer->color.a};
  std::string amount = std::to_string(currentPower) + "/" + std::to_string(maxPower);
  if (amount != shownAmount) {
    amountText->SetText(amount);
    shownAmount = std::move(amount);
  }
}
