// Overworld_ResourceDisplay: the counting number of one resource.
#include "town/overworld_resource_display.h"

#include <cstdlib>
#include <string>

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "town/overworld_resource_display_panel.h"

using ResourceType = Overworld_ResourceManager::ResourceType;

// Expects two different numbers: with equal ones it would step down by one, which Update prevents
// by returning first. From 0 toward 57 the distance is 57 and the step 5, then 52 remain and the
// step is 5 again. Distances of 11 to 19 truncate to 1, so the step does not reach 0 and the count
// cannot stall or overshoot.
int Overworld_ResourceDisplay::CountingStep(int shown, int target) noexcept {
  const int distance = std::abs(target - shown);
  // A tenth of what remains, truncated, until ten or fewer remain; then one at a time.
  const int step = distance <= 10 ? 1 : int(float(distance) * 0.1f);
  return target > shown ? shown + step : shown - step;
}

// Moves the shown number one step per frame; once it equals the target, neither sound nor text is
// touched.
void Overworld_ResourceDisplay::Update() {
  if (displayAmount == amount) return;
  if (SoundManager::main) {
    if (displayAmount < amount) {
      SoundManager::main->PlaySFXPitched("blipDown", engine::Random::Cosmetic().Range(1.0f, 1.2f), false);
    } else {
      SoundManager::main->PlaySFX("blipDown");
    }
  }
  displayAmount = CountingStep(displayAmount, amount);
  if (text) text->SetText(prefix + std::to_string(displayAmount));
}

void Overworld_ResourceDisplay::Pulse(bool down) {
  if (animator) animator->Play(down ? "pulseDown" : "pulseUp");
}

// Compares with the old target, not the number on screen, so repeating the same target during a
// count does not pulse again.
void Overworld_ResourceDisplay::SetAmount(int value) {
  if (value != amount) Pulse(value < amount);
  amount = value;
}

// Sets both numbers together, which leaves Update nothing to count and skips the blips and the
// pulse.
void Overworld_ResourceDisplay::SetAmountInstant(int value) {
  engine::Debug::Log("SetAmountInstant");
  amount = value;
  displayAmount = value;
  if (text) text->SetText(prefix + std::to_string(value));
}

// Adds to the target, so changes made during a count add up: 10, then +5 and -2, ends at 13.
void Overworld_ResourceDisplay::ChangeAmount(int delta) {
  if (delta != 0) Pulse(delta < 0);
  amount += delta;
}

void Overworld_ResourceDisplay::Setup(const Resource& resource, bool showPlus, bool showRedIfCantAfford,
                                      Overworld_ResourceDisplayPanel* panel) {
  type = resource.type;
  amount = displayAmount = resource.amount;
  if (text) text->SetText((resource.amount > 0 && showPlus ? "+" : "") + std::to_string(resource.amount));
  if (image) {
    switch (type) {
      case ResourceType::Food: image->sprite = foodSprite; break;
      case ResourceType::BuildingMaterial: image->sprite = buildingMaterialSprite; break;
      case ResourceType::Treasure: image->sprite = treasureSprite; break;
      case ResourceType::Population: image->sprite = populationSprite; break;
    }
  }
  // The amount is read as a price, so 5 asks whether the store can lose 5. A negative amount
  // becomes a gain and is not marked red.
  const bool cannotAfford = showRedIfCantAfford && Overworld_ResourceManager::main &&
                            !Overworld_ResourceManager::HasEnoughResources(type, -resource.amount) &&
                            !(panel && panel->showPlus);
  if (text) text->color = cannotAfford ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
  if (cannotAfford && panel) panel->SetColor({1, 0, 0, 1});
}
