// EnemyActionPreview: the intention icon's life, its card, and the words for a step.
#include "combat/enemy_action_preview.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "cards/card.h"
#include "combat/combat_calls.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "core/single_ui.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"

namespace {

using Kind = Enemy::Attack::Type;

// Chooses what GetAttackDescription puts in place of the "/x" in a sentence. attack and block
// adjust the rolled power by the owner's statuses, while power prints it as it stands. range falls
// back to the low and high bounds until a roll is set.
enum class Filler { power, none, attack, block, range, statusEffect };

struct Sentence {
  // An empty key makes GetAttackDescription return an empty text before any lookup.
  const char* key;
  const char* allKey;  // used when the step reaches every enemy
  Filler filler;
};

/// The sentence key of each kind, by kind; an empty key gives an empty text.
constexpr std::array<Sentence, Enemy::Attack::kTypeCount> kSentences{{
    {"ea1", "ea1a", Filler::attack},          // attack
    {"ea2", "ea2a", Filler::block},           // block
    {"ea5", "ea5a", Filler::power},           // poison
    {"ea8", "ea8a", Filler::power},           // spikes
    {"ea7", "ea7a", Filler::power},           // regen
    {"ea12", "ea12", Filler::none},           // summon
    {"ea4", "ea4a", Filler::power},           // pass
    {"ea3", "ea3a", Filler::power},           // heal
    {"ea13", "ea13a", Filler::power},         // vampire
    {"", "", Filler::none},                   // hazard: its card is the curse's
    {"ea6", "ea6a", Filler::power},           // burn
    {"ea9", "ea9a", Filler::range},           // dodge
    {"ea10", "ea10a", Filler::power},         // slow
    {"ea11", "ea11a", Filler::power},         // weak
    {"ea17", "ea17a", Filler::power},         // rage
    {"ea16", "ea16a", Filler::power},         // haste
    {"ea15", "ea15", Filler::power},          // selfDestruct
    {"ea18", "ea18", Filler::none},           // poisonSickness (followed by the pass sentence)
    {"ea19", "ea19", Filler::none},           // runAway
    {"ea20", "ea20", Filler::power},          // steal
    {"ea21", "ea21", Filler::power},          // freeze
    {"ea14", "ea14", Filler::power},          // curseStatus
    {"eaStatusEffect", "eaStatusEffecta", Filler::statusEffect},  // addStatusEffect
    {"", "", Filler::none},                   // changeAnimator
}};

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, since an empty one matches everywhere and the
// loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

/// A number in its shortest decimal form (3, 2.5).
std::string Shortest(float value) {
  // Default stream formatting drops trailing zeros and keeps six significant digits, which
  // std::to_string on a float would not do (3.000000).
  std::ostringstream out;
  out << value;
  return out.str();
}

// No status holder, or a negative reading, counts as 0, so a missing effect never shifts the shown
// power.
int ValueOrZero(const Status* stats, StatusEffect::Type type) {
  return stats ? std::max(0, stats->GetStatusEffectValue(type)) : 0;
}

}  // namespace

// The list holds raw pointers; OnDestroy takes this one out again so that no dead icon stays in
// it.
void EnemyActionPreview::Awake() { enemyActionPreviews.push_back(this); }

void EnemyActionPreview::OnDestroy() {
  // The card usually hangs under a canvas rather than under this icon, so it has to be destroyed
  // separately.
  RemoveCard();
  std::erase(enemyActionPreviews, this);
}

void EnemyActionPreview::Update() {
  // An icon does not outlive its enemy. The return matters because the enemy's transform is read
  // below.
  if (!enemy) {
    engine::Destroy(&gameObject());
    return;
  }
  if (!imageTrans) return;
  // Attack icons take the enemy's x scale, so they face the way it does: at -1 an attack icon is
  // mirrored, while a block icon stays at 1.
  const bool mirrored = myAttackReference && myAttackReference->type == Kind::attack;
  imageTrans->SetLocalScale({mirrored ? enemy->transform().localScale().x : 1.0f, 1, 1});
}

void EnemyActionPreview::RemoveCard() {
  if (previewCard) engine::Destroy(previewCard.get());
  previewCard = nullptr;
  timeToDisplayCard = 0;
}

// Meant to be called repeatedly: each call adds one frame's time until the card opens. With show
// set, the card opens at once and a held mouse button does not remove it.
void EnemyActionPreview::ShowCard(bool show, engine::Transform* cardShowTransform) {
  if (engine::Input::GetMouseButton(0) && !show) {
    RemoveCard();
  } else {
    // While a pop-up is open, only icons inside it may show a card; the others leave before the
    // timer advances.
    if (SingleUI::IsViewingPopUp()) {
      engine::Transform* top = SingleUI::GetPopUp();
      if (!top || !transform().IsChildOf(*top)) return;
    }
    timeToDisplayCard += engine::Time::deltaTime();
    // Frames of 0.125 s open the card on the third call (0.375). The previewCard check keeps later
    // calls from making a second one.
    if ((timeToDisplayCard > 0.3f || show) && !previewCard) {
      engine::GameObject* secondary = engine::GameObject::FindWithTag("SecondaryCanvas");
      engine::Transform* canvas = secondary ? &secondary->transform() : nullptr;
      // A hazard step without a usable first prefab falls through to the ordinary card.
      const bool hazard = myAttackReference && myAttackReference->type == Kind::hazard &&
                          !myAttackReference->prefabs.empty() && myAttackReference->prefabs.front();
      if (hazard && cardForHazards) {
        previewCard = engine::Instantiate(*cardForHazards, canvas);
        const engine::GameObject& curse = *myAttackReference->prefabs.front();
        if (Card* card = previewCard->GetComponent<Card>())
          card->GetDescriptionsSimple({combat::GetTextByKey(Item2::GetDisplayName(curse.name))}, previewCard.get());
      } else if (cardPrefab) {
        const bool placed = show && cardShowTransform;
        previewCard = engine::Instantiate(*cardPrefab, placed ? cardShowTransform : canvas);
        if (placed) previewCard->transform().SetLocalScale(engine::Vector3::one());
        if (Card* card = previewCard->GetComponent<Card>()) {
          card->GetDescriptions(*this, gameObject());
          if (placed) card->MakeStuck();
        }
      }
    }
  }
  if (engine::Transform* holder = transform().parent()) holder->SetAsFirstSibling();
}

// The override counts only once the power is set. Before that the authored range is shown: 3 to 5
// gives "3 - 5", 4 to 4 gives "4".
std::string EnemyActionPreview::GetAttackPower(const Enemy::Attack* attack, bool doOverride, float valueOverride) {
  if (!attack) return "?";
  if (attack->powerIsSet) return std::to_string(doOverride ? engine::Numbers::RoundToInt(valueOverride) : attack->currentPower);
  std::string text = Shortest(attack->powerRange.x);
  if (attack->powerRange.x != attack->powerRange.y) text += " - " + Shortest(attack->powerRange.y);
  return text;
}

std::string EnemyActionPreview::GetAttackDescription(const Enemy::Attack& attack, const Status* stats) {
  using S = StatusEffect::Type;
  // The table is indexed by the enum's value, so its rows must keep the order of Attack::Type.
  const Sentence& sentence = kSentences[static_cast<size_t>(attack.type)];
  if (!*sentence.key) return {};
  const bool all = attack.target == Item2::Effect::Target::allEnemies;
  std::string text = combat::GetTextByKey(all ? sentence.allKey : sentence.key);
  const std::string power = std::to_string(attack.powerIsSet ? attack.currentPower : 0);
  switch (sentence.filler) {
    case Filler::power: ReplaceAll(text, "/x", power); break;
    case Filler::none: break;
    case Filler::attack: {
      // Power 5 with rage 2 and weak 3 shows 4; with weak 8 and no rage it stops at 0.
      const int shown = std::max(0, attack.currentPower + ValueOrZero(stats, S::rage) - ValueOrZero(stats, S::weak));
      ReplaceAll(text, "/x", GetAttackPower(&attack, true, static_cast<float>(shown)));
      break;
    }
    case Filler::block: {
      const int shown = std::max(0, attack.currentPower + ValueOrZero(stats, S::haste) - ValueOrZero(stats, S::slow));
      ReplaceAll(text, "/x", GetAttackPower(&attack, true, static_cast<float>(shown)));
      break;
    }
    case Filler::range: ReplaceAll(text, "/x", GetAttackPower(&attack, false, 0)); break;
    case Filler::statusEffect: {
      // Without a number, the space before the placeholder goes too, so no gap is left in the
      // sentence.
      if (attack.isNumeric) ReplaceAll(text, "/x", power);
      else ReplaceAll(text, " /x", "");
      text += "<br><br>";
      const StatusEffect* effect =
          !attack.prefabs.empty() && attack.prefabs.front() ? attack.prefabs.front()->GetComponent<StatusEffect>() : nullptr;
      if (effect) {
        text += combat::GetTextByKey(StatusEffect::GetNameKeyFromType(effect->type)) + ". " +
                combat::GetTextByKey(StatusEffect::GetDescriptionKeyFromType(effect->type));
        // An effect that carries its own step has that step described in place of "/y" by a
        // recursive call with the same stats. Such nesting must end in a step that leads to no
        // further one.
        if (effect->possibleAttack && !effect->possibleAttack->attacks.empty())
          ReplaceAll(text, "/y", "<br><br>" + GetAttackDescription(*effect->possibleAttack->attacks.front(), stats));
      }
      break;
    }
  }
  if (attack.type == Kind::poisonSickness) text += " " + combat::GetTextByKey("ea4");
  return text;
}
