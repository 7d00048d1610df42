// StatusEffect: values and what their changes set off, removal, timing per kind, icons and cards.
#include "combat/status_effect.h"

#include <algorithm>

#include "combat/combat_calls.h"
#include "combat/game_flow_manager.h"
#include "combat/status.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "run/curse_manager.h"

namespace {

using Kind = StatusEffect::Type;
using Timing = StatusEffect::DecreasesTime;

int Index(Kind type) { return static_cast<int>(type); }

}  // namespace

// ---- values ----

void StatusEffect::SetValue(int num) {
  // Only a drop counts as loss: going from 7 to 4 offers 3 for conversion to burn, while a rise
  // offers nothing.
  if (num < value) ConsiderConvertingToBurn(value - num);
  value = num;
  UpdateValue();
}

void StatusEffect::ChangeValue(int num) {
  if (num < 0) ConsiderConvertingToBurn(-num);
  value += num;
  UpdateValue();
}

// Fire is left out because its own loss would otherwise feed new fire. Powers, zombie and curse
// are never converted either.
void StatusEffect::ConsiderConvertingToBurn(int lost) {
  if (IsPower(type) || type == Kind::fire || type == Kind::zombie || type == Kind::curse) return;
  if (!status || !Item2::GetItemStatusEffectBool(Item2::ItemStatusEffect::Type::statusEffectsAreConvertedToBurn)) return;
  // Runs on the status and not on this effect, whose object may be destroyed before the wait is
  // over.
  status->StartCoroutine(AddStatusEffect(status, Kind::fire, lost));
}

void StatusEffect::UpdateValue() {
  if (isNumeric) {
    if (border) border->SetActive(IsPower(type));
    // Lowering a curse drops stored curses one at a time until no more than value remain. The loop
    // relies on each removal reducing the stored count.
    if (type == Kind::curse) {
      while (CurseManager::Instance && CurseManager::Instance->CursesStored() > value) CurseManager::Instance->RemoveACurse();
    }
    if (type == Kind::poison && value > 49) combat::ConsiderAchievement("PoisonStack");
  }
  // Kinds that are not numeric get an empty label, so a number from the template does not linger.
  if (auto* number = GetComponentInChildren<engine::TextLabel>(true)) number->SetText(NumberText());
  if (animator) animator->Play("AP_PulseUp");
}

std::string StatusEffect::NumberText() const { return isNumeric ? std::to_string(value) : std::string(); }

// The new effect waits until the effect queue is idle, so it is not added in the middle of a pass.
// The arguments are taken by value because they must outlive the caller's frame, and status is
// tested again after the waits since it may have gone meanwhile.
engine::Coroutine StatusEffect::AddStatusEffect(engine::Ref<Status> status, Type type, int num) {
  co_await engine::WaitForSeconds(0.1f);
  co_await engine::WaitWhile([] { return GameFlowManager::main && GameFlowManager::main->isCheckingEffects; });
  if (status) status->AddStatusEffect(type, static_cast<float>(num), Item2::Effect::MathematicalType::summative);
}

// ---- removal ----

void StatusEffect::RemoveStatusEffect() {
  if (!status) return;
  Enemy* enemy = status->parent ? status->parent->GetComponent<Enemy>() : nullptr;
  // Some kinds act on their way out, before the object is destroyed. Here reactive changes an
  // enemy's intention, Sturdy grants secondaryValue as armor to whoever bears it, and zombie lifts
  // the hero's modifiers that last until then.
  switch (type) {
    case Kind::reactive:
      if (enemy) React(*enemy);
      break;
    case Kind::Wary:
      // Wary does both, but only for an enemy still alive, so a killing blow brings neither armor
      // nor a new intention.
      if (enemy && status->health >= 1) {
        status->ChangeArmor(static_cast<float>(secondaryValue), Item2::Effect::MathematicalType::summative);
        React(*enemy);
      }
      break;
    case Kind::zombie:
      if (status->playerScript) Item2::RemoveAllModifiers({Item2::Modifier::Length::untilUnzombied}, -1);
      break;
    case Kind::Sturdy:
      status->ChangeArmor(static_cast<float>(secondaryValue), Item2::Effect::MathematicalType::summative);
      break;
    default: break;
  }
  engine::Destroy(&gameObject());
}

// Sturdy and reactive vanish without their parting action. Every other kind, Wary included, goes
// through RemoveStatusEffect and acts as usual.
void StatusEffect::RemoveChangeIntentionXWithoutEffect() {
  if (!status) return;
  if (type == Kind::Sturdy || type == Kind::reactive) {
    engine::Destroy(&gameObject());
  } else {
    RemoveStatusEffect();
  }
}

void StatusEffect::React(Enemy& enemy) {
  if (!animatorControllerToApplyToEnemyIfReacted.empty()) enemy.ChangeAnimator(animatorControllerToApplyToEnemyIfReacted);
  // The list takes precedence; the single intention is used only when the list is empty.
  if (!possibleAttacks.empty()) {
    enemy.ChangeIntentionPerm(possibleAttacks);
  } else {
    enemy.ChangeIntentionPerm(possibleAttack);
  }
}

// ---- timing and icon ----

void StatusEffect::ApplyTimingOfKind() {
  // "authored" goes further than "kept": the template's timing stays as well as its flag.
  enum class Numeric { kept, yes, no, authored };  // "kept": the template's flag stays
  struct Rule {
    Timing timing;
    Numeric numeric;
  };
  // Rows are found by the number of the kind, so they must stand in the order of the Type
  // enumerators. A new kind needs its row in the same place: one left out at the end would still
  // compile and be filled with zeros, giving it the first timing and "kept".
  static constexpr Rule kRules[kTypeCount] = {
      {Timing::endOfTurn, Numeric::kept},        // poison
      {Timing::startOfTurn, Numeric::kept},      // regen
      {Timing::startOfTurn, Numeric::kept},      // spikes
      {Timing::endOfTurn, Numeric::kept},        // rage
      {Timing::endOfTurn, Numeric::kept},        // weak
      {Timing::endOfTurn, Numeric::kept},        // haste
      {Timing::endOfTurn, Numeric::kept},        // slow
      {Timing::endOfTurn, Numeric::kept},        // freeze
      {Timing::startOfTurn, Numeric::kept},      // fire
      {Timing::startOfTurn, Numeric::kept},      // dodge
      {Timing::never, Numeric::no},      // toughHide
      {Timing::endOfTurn, Numeric::kept},        // charm
      {Timing::endOfTurn, Numeric::kept},        // sleep
      {Timing::never, Numeric::no},      // zombie
      {Timing::remainsEvenAfterCombat, Numeric::no},  // curse
      {Timing::never, Numeric::no},      // exhaust
      {Timing::clearsFullyAtStartOfTurn, Numeric::yes},   // reactive
      {Timing::never, Numeric::authored},        // copiesPlayerX
      {Timing::never, Numeric::no},      // Shift
      {Timing::never, Numeric::no},      // Lonely
      {Timing::never, Numeric::no},      // Dependent
      {Timing::never, Numeric::authored},        // Angry
      {Timing::never, Numeric::no},      // Windfall
      {Timing::never, Numeric::yes},         // Wealthy
      {Timing::never, Numeric::no},      // Stack
      {Timing::never, Numeric::no},      // Cowardly
      {Timing::never, Numeric::no},      // Defender
      {Timing::never, Numeric::no},      // RemoveAllSpikes
      {Timing::never, Numeric::yes},         // Wary
      {Timing::never, Numeric::yes},         // AutoShield
      {Timing::clearsFullyAtStartOfTurn, Numeric::yes},   // Sturdy
  };
  const int index = Index(type);
  if (index < 0 || index >= kTypeCount) return;
  const Rule& rule = kRules[index];
  // Must come before both assignments, so that neither of the template's settings is overwritten.
  if (rule.numeric == Numeric::authored) return;
  decreasesTimeType = rule.timing;
  if (rule.numeric != Numeric::kept) isNumeric = rule.numeric == Numeric::yes;
}

// The sprite list has no picture for copiesPlayerX, so the kinds from Shift to Wary sit one place
// lower than their number: Shift, kind 18, uses sprite 17. AutoShield and Sturdy share sprite 28.
// An override wins over all of this, and a kind without a picture, or a list too short for it,
// gives null.
engine::SpritePtr StatusEffect::GetSpriteFromType(Type kind) const {
  if (overrideSprite) return overrideSprite;
  const int value = Index(kind);
  int index = -1;
  if (value >= 0 && value <= Index(Kind::reactive)) index = value;
  else if (value >= Index(Kind::Shift) && value <= Index(Kind::Wary)) index = value - 1;
  else if (kind == Kind::AutoShield || kind == Kind::Sturdy) index = 28;
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return sprites[static_cast<size_t>(index)];
}

// ---- life cycle ----

void StatusEffect::OnEnable() {
  if (std::find(allStatusEffects.begin(), allStatusEffects.end(), this) == allStatusEffects.end()) {
    allStatusEffects.push_back(this);
  }
}

void StatusEffect::OnDisable() { std::erase(allStatusEffects, this); }

void StatusEffect::Start() {
  RepairSelfReferencingIntentions();
  status = GetComponentInParent<Status>();
  if (!animator) animator = GetComponent<engine::Animator>();
  // The sixth child of the display is taken by position, so reordering the display's children
  // would change what the cards attach to.
  if (status && status->transform().childCount() > 5) m_cardShowTransform = status->transform().GetChild(5);
  if (mainSpriteRenderer) mainSpriteRenderer->sprite = GetSpriteFromType(type);
  // Has to run before UpdateValue, which decides by isNumeric whether to write a number.
  ApplyTimingOfKind();
  UpdateValue();
}

// An intention can hold this very object as the effect it applies, and that reference would be
// lost when the object is destroyed. Such entries are pointed at the template of the same name
// instead, which does not depend on this object.
void StatusEffect::RepairSelfReferencingIntentions() {
  for (const auto& candidate : possibleAttacks) {
    if (!candidate) continue;
    for (const auto& attack : candidate->attacks) {
      if (!attack) continue;
      for (auto& entry : attack->prefabs) {
        if (entry.get() != &gameObject()) continue;
        engine::Debug::Log("Status effect references itself!");
        std::string name = gameObject().name;
        // The template's name is this object's name without the clone suffix and outer spaces:
        // "Sturdy (Clone)" leads to "Status Effects/Sturdy".
        if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone, 7);
        // For a name of nothing but spaces the search returns npos, which wraps to 0 when 1 is
        // added, so the name is simply emptied.
        name.erase(name.find_last_not_of(' ') + 1);
        name.erase(0, name.find_first_not_of(' '));
        const std::string templateName = "Status Effects/" + name;
        if (engine::Templates::Has(templateName)) {
          entry = engine::Templates::Get(templateName);
          engine::Debug::Log("The intention of " + gameObject().name + " now points to the template " + templateName);
        } else {
          engine::Debug::LogError("No template " + templateName + " was found for " + gameObject().name);
          engine::Debug::LogError("An intention of " + gameObject().name + " refers to an object about to be destroyed");
        }
      }
    }
  }
}

// The plain copy still refers to the original's intentions. Giving it its own keeps a later
// change, such as the repair in Start, from reaching the object it was copied from.
std::unique_ptr<engine::Component> StatusEffect::Clone() const {
  auto copy = Cloneable::Clone();
  auto& effect = static_cast<StatusEffect&>(*copy);
  // Copied together, so that the single intention keeps its place among the list if it is one.
  Enemy::Candidates all = effect.possibleAttacks;
  // The single intention travels as the last element and is taken off the end again, so
  // CopyCandidates has to preserve order and length.
  all.push_back(effect.possibleAttack);
  all = Enemy::CopyCandidates(all);
  effect.possibleAttack = all.back();
  all.pop_back();
  effect.possibleAttacks = std::move(all);
  return copy;
}
