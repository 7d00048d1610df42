/*
 * Pays a gain into the store and plays it back as a count, one line per part. Both SetResource
 * forms store the amounts and restart the Show coroutine, which works out the floor bonus, pays
 * the sum and then waits for ExplanationLine to finish each part before raising the held total.
 * The payment happens before the first line is shown, so the store does not depend on the
 * animation reaching its end.
 */
#include "town/resource_gained_panel.h"

#include <algorithm>

#include "core/langauge_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "presentation/explanation_group.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "town/town_pop_up.h"

// Overwrites the bonus at each entry and stops at a match, so an unmatched floor ends on the last
// entry and an empty table gives 0. With entries {1, 0.1} and {3, 0.25} and a gain of 60, floor 1
// gives 6, floor 3 gives 15, and floor 7 also gives 15.
int ResourceGainedPanel::FloorBonus(const std::vector<Levels>& table, int floor, int gain) {
  int bonus = 0;
  for (const Levels& entry : table) {
    bonus = engine::Numbers::RoundToInt(entry.floorBonus * float(gain));
    if (entry.level == floor) break;
  }
  return bonus;
}

void ResourceGainedPanel::SetResource(ResourceType type, int fromBuildings, int fromEfficiency) {
  resourceType = type;
  resourceAmountFromBuildings = fromBuildings;
  resourceAmountFromEfficiencyBonus = fromEfficiency;
  Restart();
}

void ResourceGainedPanel::SetResource(ResourceType type, std::vector<ResourceOrigin> origins) {
  resourceType = type;
  resourceOrigins = std::move(origins);
  // Clears the other parts, whose defaults of 50 and 10 would otherwise be paid and shown beside
  // the named origins.
  resourceAmountFromBuildings = resourceAmountFromEfficiencyBonus = resourceAmountFromFloor = 0;
  Restart();
}

void ResourceGainedPanel::Restart() {
  SetSymbol();
  // Stops the earlier run first, so two routines don't write the same labels and totals.
  StopCoroutine(showingRoutine);
  showingRoutine = StartCoroutine(Show());
}

void ResourceGainedPanel::SetSymbol() {
  if (LangaugeManager::main) LangaugeManager::main->SetFont(transform());
  const char* key = nullptr;
  engine::SpritePtr icon;
  switch (resourceType) {
    case ResourceType::Food: key = "Food", icon = foodSprite; break;
    case ResourceType::BuildingMaterial: key = "Material", icon = buildingMaterialSprite; break;
    case ResourceType::Treasure: key = "Treasure", icon = treasureSprite; break;
    // Population has no title or icon here, so the labels stay as they are.
    case ResourceType::Population: return;
  }
  if (titleText) titleText->SetText(town::Text(key));
  if (resourceImage) resourceImage->sprite = icon;
}

// Adds one finished part to the held total; Show passes 0 first to display the starting amount
// without raising it.
void ResourceGainedPanel::ShowTotalNumber(int amount) {
  runningTotal = amount;
  startingNumber += amount;
  if (totalHeldNumberText) totalHeldNumberText->SetText(std::to_string(startingNumber));
  if (totalHeldNumberTextAnimation) totalHeldNumberTextAnimation->Play("numberBounce");
}

engine::Coroutine ResourceGainedPanel::Show() {
  co_await engine::NextFrame();
  const int index = transform().parent() ? transform().GetSiblingIndex() : 0;
  auto* animator = GetComponent<engine::Animator>();
  if (animator) animator->SetEnabled(false);
  // Staggers neighbours with the animator switched off meanwhile: the first panel waits 0.1 s, the
  // third 0.3 s.
  co_await engine::WaitForSeconds(float(index + 1) * 0.1f);
  if (animator) animator->SetEnabled(true);
  runningTotal = 0;
  floorNumber = GameManager::main ? GameManager::main->floor : floorNumber;
  resourceAmountFromFloor = FloorBonus(levels, floorNumber, resourceAmountFromBuildings + resourceAmountFromEfficiencyBonus);
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // Read before the payment so the count can climb to the new total: with 100 held and parts of
  // 50, 10 and 15, the label goes 100, 150, 160, 175.
  startingNumber = meta ? meta->GetResourceAmount(resourceType) : 0;
  if (meta && !granted_) {
    granted_ = true;
    // What the lines count up is what the store gets, named origins included.
    int gain = resourceAmountFromEfficiencyBonus + resourceAmountFromFloor + resourceAmountFromBuildings;
    for (const ResourceOrigin& origin : resourceOrigins) gain += origin.amount;
    Overworld_ResourceManager::ChangeResourceAmountBy(meta->resources, resourceType, gain);
  }
  gameObject().SetActive(true);
  ShowTotalNumber(0);
  // Walks a copy because the loop suspends between lines, and a change to the member vector in
  // that time would invalidate its iterators.
  for (const ResourceOrigin& origin : std::vector(resourceOrigins)) {
    co_await StartCoroutine(ExplanationLine(origin.name, float(origin.amount)));
    ShowTotalNumber(origin.amount);
  }
  const std::pair<const char*, int> parts[] = {{"Buildings", resourceAmountFromBuildings},
                                                {"Efficiency", resourceAmountFromEfficiencyBonus},
                                                {"Floor Bonus", resourceAmountFromFloor}};
  for (const auto& [key, amount] : parts) {
    // Parts that add nothing get no line, and so no waiting time either.
    if (amount <= 0) continue;
    co_await StartCoroutine(ExplanationLine(town::Text(key), float(amount)));
    ShowTotalNumber(amount);
  }
  co_await engine::WaitForSeconds(float(index + 1) * 0.2f + 1.5f);
  if (animator) animator->Play("Close");
}

engine::Coroutine ResourceGainedPanel::ExplanationLine(std::string label, float amount) {
  if (explanationParent) {
    // Clears earlier lines before the new one is cloned, since the new line would otherwise be
    // closed with them. Going from last to first keeps the remaining indexes valid if a child
    // leaves the list at once.
    for (int i = explanationParent->childCount() - 1; i >= 0; --i) {
      engine::GameObject& old = explanationParent->GetChild(i)->gameObject();
      if (auto* closing = old.GetComponent<engine::Animator>()) {
        closing->Play("Close");
      } else {
        engine::Destroy(&old);
      }
    }
  }
  if (explanationPrefab && explanationParent) {
    engine::GameObject* line = engine::Instantiate(*explanationPrefab, explanationParent.get());
    if (LangaugeManager::main) LangaugeManager::main->SetFont(line->transform());
    if (auto* group = line->GetComponent<ExplanationGroup>()) {
      // The panel's label fields now point at the newest line, so the code below writes there.
      explanationText = group->explanationText;
      currentNumberText = group->currentNumberText;
      currentNumberTextAnimation = group->currentNumberTextAnimation;
    }
  }
  if (explanationText) explanationText->SetText(label);
  const float start = amount;
  float remaining = amount;
  float step = speed * 10;
  int lastShown = 0;
  // Bounds of the counting rate in units per second at speed 1. An amount of 50 gives 10 and 30;
  // an amount of 5 is clamped up to 2.5 and 5, so small gains don't crawl.
  const float low = std::clamp(start * 0.2f, 2.5f, 50.0f), high = std::clamp(start * 0.6f, 5.0f, 100.0f);
  // An amount of 1 or less skips the loop and goes straight to its final text; this also keeps the
  // division by start away from zero.
  while (remaining > 1) {
    const int shown = engine::Numbers::RoundToInt(start - remaining);
    if (shown != lastShown && currentNumberText) {
      currentNumberText->SetText("+" + std::to_string(shown));
      if (currentNumberTextAnimation) currentNumberTextAnimation->Play("numberBounce");
    }
    lastShown = shown;
    remaining -= step * engine::Time::deltaTime();
    // The rate falls as the count nears its end: with 25 of 50 left it is 10 + 0.5 * 20 = 20 per
    // second.
    step = (low + std::clamp(remaining / start, 0.0f, 1.0f) * (high - low)) * speed;
    co_await engine::NextFrame();
  }
  // The loop ends with up to one unit uncounted, so the exact amount is written here.
  if (currentNumberText) currentNumberText->SetText("+" + std::to_string(engine::Numbers::RoundToInt(start)));
  co_await engine::WaitForSeconds(0.5f / speed);
}
