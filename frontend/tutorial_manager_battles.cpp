// TutorialManager: the scripted battles of VE8's and Zodo's tutorials. Each battle start moves the
// tutorial a step on and shows its lesson; each turn deals the battle's own items or carvings,
// and each turn's end clears them away again.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "backpack/item_movement.h"
#include "frontend/tutorial_manager.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "frontend/replacement_text.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/ui/text_label.h"
#include "run/game_manager.h"

namespace {

using Sequence = TutorialManager::TutorialSequence;

/// Each battle start's step, the step it moves to and the lesson it shows.
struct Advance {
  Sequence from;
  Sequence to;
  const char* key;
};
constexpr std::array<Advance, 13> kAdvances{{
    {Sequence::ve8start, Sequence::ve8battle1, "tutVE81"},
    {Sequence::ve8battle1, Sequence::ve8battle2, "tutVE82"},
    {Sequence::ve8battle2, Sequence::ve8battle3, "tutVE83"},
    {Sequence::ve8battle3, Sequence::ve8battle4, "tutVE84"},
    {Sequence::ve8battle4, Sequence::ve8battle5, "tutVE85"},
    {Sequence::ve8battle5, Sequence::ve8battle6, "tutVE86"},
    {Sequence::ve8battle6, Sequence::ve8battle7, "tutVE87"},
    {Sequence::ve8battle7, Sequence::ve8battle8, "tutVE88"},
    {Sequence::ve8battle8, Sequence::ve8battle9, "tutVE89"},
    {Sequence::vuziStart, Sequence::vuziBattle1, "tutVuzi1"},
    // Zodo's tutorial has three battles: the third is the fourth step.
    {Sequence::vuziBattle1, Sequence::vuziBattle2, "tutVuzi2"},
    {Sequence::vuziBattle2, Sequence::vuziBattle4, "tutVuzi4"},
    {Sequence::vuziChest, Sequence::vuziChestOpen, "tutVuzi5"},
}};

/// The templates (indexes into the tutorial's list) each set deals, in order.
using Set = std::initializer_list<int>;
const std::array<Set, 9> kVE8Sets{{{0}, {1, 1}, {2}, {3, 4}, {7, 7, 5}, {8, 6}, {2, 1}, {7, 7, 9}, {4, 4, 4, 10, 3}}};
/// Zodo's sets by number; set 2 belongs to the battle the tutorial skips. An aggregate, so each
/// list's items live as long as the table (a pair's constructor would leave them dangling).
struct ZodoSet {
  int number;
  Set templates;
};
const std::array<ZodoSet, 3> kZodoSets{{{0, {0, 0, 0}}, {1, {1}}, {3, {0, 5}}}};

bool Within(Sequence step, Sequence first, Sequence last) {
  return static_cast<int>(step) >= static_cast<int>(first) && static_cast<int>(step) <= static_cast<int>(last);
}

bool IsCore(const Item2& item) {
  return std::ranges::find(item.itemType, Item2::ItemType::Core) != item.itemType.end();
}

}  // namespace

void TutorialManager::CombatStart() {
  const auto advance = std::ranges::find(kAdvances, tutorialSequence, &Advance::from);
  if (advance == kAdvances.end()) return;
  tutorialSequence = advance->to;
  ShowPrompt(advance->key);
}

void TutorialManager::ShowPrompt(const char* key) {
  GameManager* run = GameManager::main;
  if (!run || !run->tutorialText) return;
  run->StartCoroutine(run->ShowPromptText(run->tutorialText, 425, false));
  if (auto* text = run->tutorialText->gameObject().GetComponentInChildren<engine::TextLabel>(true)) {
    ReplacementText::Show(text->gameObject(), key);
  }
}

void TutorialManager::TutorialTurnStart() {
  if (Within(tutorialSequence, Sequence::ve8battle1, Sequence::ve8battle8)) {
    StartCoroutine(DealVE8Set(static_cast<int>(tutorialSequence) - static_cast<int>(Sequence::ve8battle1)));
  } else if (tutorialSequence == Sequence::ve8battle9) {
    StartCoroutine(DealVE8Set(8));
  } else if (tutorialSequence == Sequence::vuziBattle1) {
    StartCoroutine(DealZodoSet(0));
  } else if (tutorialSequence == Sequence::vuziBattle2) {
    StartCoroutine(DealZodoSet(1));
  } else if (tutorialSequence == Sequence::vuziBattle4) {
    StartCoroutine(DealZodoSet(3));
  }
}

engine::Coroutine TutorialManager::DealVE8Set(int set) {
  for (const int index : kVE8Sets.at(static_cast<size_t>(set))) {
    if (index < static_cast<int>(ve8TutorialItems.size()) && ve8TutorialItems[index]) {
      engine::Instantiate(*ve8TutorialItems[index], engine::Vector3::zero(), 0);
    }
  }
  if (GameManager::main) GameManager::main->MoveAllItems();
  for (int pass = 0; pass < 2; ++pass) {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForFixedUpdate{};
  }
  if (GameManager::main) GameManager::main->StartReorganization();
}

engine::Coroutine TutorialManager::DealZodoSet(int set) {
  engine::GameObject* itemParent = engine::GameObject::FindWithTag("ItemParent");
  if (Zodo::main) Zodo::main->DestroyAllCarvings();
  const auto entry = std::ranges::find(kZodoSets, set, &ZodoSet::number);
  if (entry == kZodoSets.end()) co_return;  // the skipped battle's set deals nothing
  for (const int index : entry->templates) {
    if (index < static_cast<int>(vuziTutorialItems.size()) && vuziTutorialItems[index]) {
      engine::Instantiate(*vuziTutorialItems[index], {-999, -999, -999}, 0, itemParent ? &itemParent->transform() : nullptr);
    }
  }
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForFixedUpdate{};
  if (Zodo::main) Zodo::main->AssignAllCardsAfterLoad();
}

void TutorialManager::TutorialTurnEnd() {
  if (Within(tutorialSequence, Sequence::ve8battle1, Sequence::ve8battle8) || tutorialSequence == Sequence::ve8battle9) {
    for (Item2* item : Item2::GetAllItems()) {
      if (item && item->itemMovement && !item->destroyed && !IsCore(*item)) item->itemMovement->DelayDestroy();
    }
  }
  if (Within(tutorialSequence, Sequence::vuziBattle1, Sequence::vuziBattle4) && Zodo::main) Zodo::main->DestroyAllCarvings();
}

void TutorialManager::CombatEnd() {
  if (GameManager* run = GameManager::main; run && run->tutorialText) {
    run->StartCoroutine(run->HidePromptText(run->tutorialText, -220));
  }
  if (tutorialSequence == Sequence::vuziBattle4) tutorialSequence = Sequence::vuziChest;
}
