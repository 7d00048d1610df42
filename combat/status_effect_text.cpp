// StatusEffect: names, descriptions and the cards that show them.
#include <array>

#include "cards/card.h"
#include "combat/combat_calls.h"
#include "combat/enemy_action_preview.h"
#include "combat/status.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/input/input_system.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace {

using Kind = StatusEffect::Type;

// Indexed by the kind's number, and the key numbers do not follow it: rage is kind 3 but uses
// "se6", and dodge is kind 9 but uses "se8". A new kind needs its key at its own position.
constexpr std::array<const char*, StatusEffect::kTypeCount> kNameKeys{
    "se1",  "se2",  "se3",  "se6",  "se7",  "se4",  "se5",  "se9",  "se10", "se8",  "se11",
    "se12", "se13", "se14", "se16", "se15", "se17", "se18", "se19", "se20", "se21", "se22",
    "se23", "se24", "se25", "enemyC", "enemyB", "se26", "se27", "se28", "se29"};

constexpr float kHoverSecondsBeforeCard = 0.3f;

// The search resumes behind the inserted text, so a replacement that contains the mark itself is
// not expanded again and the loop ends. The mark must not be empty.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

/// The sentence of the first step of an intention, for a reaction's card.
std::string FirstAttackDescription(const StatusEffect& effect) {
  // A list of candidate intentions wins over the single one, and only its first entry is
  // described. Without a usable first step the sentence is empty.
  const auto& candidate = effect.possibleAttacks.empty() ? effect.possibleAttack : effect.possibleAttacks.front();
  if (!candidate || candidate->attacks.empty() || !candidate->attacks.front()) return {};
  return EnemyActionPreview::GetAttackDescription(*candidate->attacks.front(), effect.status);
}

}  // namespace

std::string StatusEffect::GetNameKeyFromType(Type type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < kTypeCount ? kNameKeys[static_cast<size_t>(index)] : "";
}

// The description key is the name key with a "d" behind it: poison has "se1" and "se1d".
std::string StatusEffect::GetDescriptionKeyFromType(Type type) { return GetNameKeyFromType(type) + "d"; }

std::string StatusEffect::GetStatusEffectDescription() const {
  const std::string name = combat::GetTextByKey(GetNameKeyFromType(type));
  std::string description = combat::GetTextByKey(GetDescriptionKeyFromType(type));
  const std::string shownValue = std::to_string(value);
  switch (type) {
    // Names the related enemies that still exist; the references of destroyed ones are null and
    // are skipped.
    case Kind::Dependent: {
      std::string related;
      for (size_t i = 0; i < enemyScriptsRelated.size(); ++i) {
        if (!enemyScriptsRelated[i]) continue;
        related += combat::GetTextByKey(Item2::GetDisplayName(enemyScriptsRelated[i]->name));
        if (i + 1 < enemyScriptsRelated.size()) related += ", ";
      }
      // The underline tags are added only when there is a name to put between them.
      if (related.size() > 1) related = "<u>" + related + "</u>";
      description = ReplaceAll(description, "/x", related);
      break;
    }
    // The intention's sentence goes in last, here and for Wary, so that marks inside it are not
    // replaced by this effect's own numbers.
    case Kind::reactive:
      description = ReplaceAll(description, "/x", shownValue);
      description = ReplaceAll(description, "/y", "<br><br>" + FirstAttackDescription(*this));
      break;
    // The text shows a fixed 50, whatever the effect's value is.
    case Kind::toughHide: description = ReplaceAll(description, "/x", "50"); break;
    case Kind::Wary:
      description = ReplaceAll(description, "/x", shownValue);
      description = ReplaceAll(description, "/y", std::to_string(secondaryValue));
      description = ReplaceAll(description, "/z", "<br><br>" + FirstAttackDescription(*this));
      break;
    default:
      description = ReplaceAll(description, "/x", shownValue);
      description = ReplaceAll(description, "/y", std::to_string(secondaryValue));
      break;
  }
  return name + ". " + description;
}

std::string StatusEffect::CardText() const {
  const std::string header = IsPower(type) ? "--- " + combat::GetTextByKey("sePower") + " ---<br>" : "";
  return header + GetStatusEffectDescription();
}

// Opens the card at once, without the hover delay. The flag makes repeated calls harmless until
// RemoveCard clears it.
void StatusEffect::Show() {
  if (isShowCard) return;
  isShowCard = true;
  CreateCard();
}

// Meant to be called every frame while the pointer rests on the icon, since each call adds that
// frame's time. With frames of 0.125 seconds the sum is 0.25 after two calls, and the third, at
// 0.375, passes the 0.3 limit and creates the card. Holding the left button removes the card and
// restarts the count.
void StatusEffect::ShowCard() {
  if (engine::Engine::current().Service<engine::InputSystem>().GetMouseButton(0)) {
    RemoveCard();
    return;
  }
  timeToDisplayCard += engine::Time::deltaTime();
  if (timeToDisplayCard > kHoverSecondsBeforeCard && !previewCard) CreateCard();
}

void StatusEffect::RemoveCard() {
  isShowCard = false;
  if (previewCard) engine::Destroy(previewCard.get());
  // Cleared right away, because ShowCard creates a new card only while this reference is empty.
  previewCard = nullptr;
  timeToDisplayCard = 0;
}

void StatusEffect::CreateCard() {
  if (!cardPrefab) return;
  // With a place set, the card becomes its child at its position; otherwise it is created without
  // a parent.
  engine::Transform* place = m_cardShowTransform.get();
  previewCard = place ? engine::Instantiate(*cardPrefab, place->position(), 0, place) : engine::Instantiate(*cardPrefab);
  const std::string text = CardText();
  if (text.empty()) return;
  if (auto* card = previewCard->GetComponent<Card>()) {
    card->GetDescriptionsSimple({text}, &gameObject());
    // A card set into a status panel stays where the panel puts it.
    if (place) card->MakeStuck();
  }
}
