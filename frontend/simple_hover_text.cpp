// SimpleHoverText: the hover card, its lines and their live numbers.
#include "frontend/simple_hover_text.h"

#include <charconv>

#include "cards/card.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/langauge_manager.h"
#include "core/single_ui.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/text/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "run/curse_manager.h"
#include "run/game_manager.h"

namespace {

using EffectType = Item2::Effect::Type;

std::string Put(std::string text, std::string_view placeholder, int value) {
  return engine::Text::ReplaceAll(text, placeholder, std::to_string(value));
}

}  // namespace

// `from_chars` accepts a minus but no plus, so one leading plus is taken off first. The number
// must use up the whole trimmed text and fit an int: " +3 " gives 3 and "-2" gives -2, while "3/5"
// and an empty text give none.
std::optional<int> SimpleHoverText::WholeNumber(std::string_view shown) {
  shown = engine::Text::Trim(shown);
  if (!shown.empty() && shown.front() == '+') shown.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
  if (shown.empty() || error != std::errc{} || end != shown.data() + shown.size()) return std::nullopt;
  return value;
}

int SimpleHoverText::ForgeCountOnScreen() {
  int count = 1;
  for (const Card* card : engine::FindObjectsOfType<Card>()) {
    if (!card->forgeCount) continue;
    // A counter that shows no whole number leaves the count found so far.
    if (const std::optional<int> shown = WholeNumber(card->forgeCount->text())) count = *shown;
  }
  return count;
}

int SimpleHoverText::ReorganizeCost() {
  const bool petHero = Player::main && Player::main->characterName == Character::CharacterName::Zuvizuvu;
  // The items' effect is added to the base, so an effect of -1 makes it 2, or 1 for the pet hero.
  return Item2::GetEffectValues(EffectType::ChangeCostOfReorganize) + (petHero ? 2 : 3);
}

int SimpleHoverText::ClearCost() { return Item2::GetEffectValues(EffectType::ChangeCostOfClear) + 1; }

int SimpleHoverText::ClearDamage() {
  const Zodo* deck = engine::FindObjectOfType<Zodo>();
  return deck ? deck->CalculateClearTotalDamage() : 0;
}

// Keys with a live number are tested first, and for them `number` is ignored. Without a language
// manager the key itself serves as the line. A line given `kNoNumber` keeps any "/x" it contains.
std::string SimpleHoverText::LineFor(const std::string& key, int number) {
  const std::string line = LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
  if (key == "bd1") return Put(Put(line, "/x", GameFlowManager::GetScratchPower(3)), "/y", 1);
  if (key == "bd14") return Put(Put(line, "/x", 3), "/y", 1);
  if (key == "bd2") return Put(line, "/x", ReorganizeCost());
  if (key == "bd16") return Put(Put(line, "/x", ClearCost()), "/y", ClearDamage());
  if (key == "se16dd") return Put(line, "/x", CurseManager::Instance ? CurseManager::Instance->CursesStored() : 0);
  if (key == "se16ddgold") return Put(line, "/x", GameManager::main ? GameManager::main->goldAmount : 0);
  if (key == "gm49") return Put(line, "/x", ForgeCountOnScreen());
  return number == kNoNumber ? line : Put(line, "/x", number);
}

// Lines after the first stay. A card already on screen does not change, since the keys are read
// only when a card is built.
void SimpleHoverText::SetText(std::string x) {
  if (textToDisplay.empty()) {
    textToDisplay.push_back(std::move(x));
  } else {
    textToDisplay.front() = std::move(x);
  }
}

// Adds up the frame time over the calls and builds one card once the sum passes `kRest`. The sum
// is cleared only in `RemoveCard`.
void SimpleHoverText::OnCursorHold() {
  // Behind another window the control shows nothing.
  if (SingleUI::IsViewingPopUp()) {
    const engine::Transform* top = SingleUI::GetPopUp();
    // Controls inside the open window still show their cards; only those outside it are held back.
    if (!top || !transform().IsChildOf(*top)) return;
  }
  if (text) {
    // Read before the card is built so that it gets the current number. A label without a whole
    // number leaves `num` as it was.
    if (const std::optional<int> shown = WholeNumber(text->text())) num = *shown;
  }
  timeToDisplayCard += engine::Time::deltaTime();
  if (timeToDisplayCard > kRest && !previewCard) BuildCard();
}

void SimpleHoverText::BuildCard() {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("SecondaryCanvas");
  engine::GameObject* authored = cardPrefab ? cardPrefab.get() : engine::Templates::Get("SimpleCard");
  // `previewCard` is still unset here, so the next hold call tries again.
  if (!canvas || !authored) return;
  previewCard = engine::Instantiate(*authored, engine::Vector3::zero(), 0, &canvas->transform());
  previewCardScript = previewCard->GetComponentInChildren<Card>();
  if (!previewCardScript) return;
  previewCardScript->isFollowMouse = true;
  std::vector<std::string> lines;
  for (const std::string& key : textToDisplay) lines.push_back(LineFor(key, num));
  previewCardScript->GetDescriptionsSimple(lines, &gameObject());
  if (cardSize != engine::Vector2{}) {
    if (auto* rect = previewCardScript->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(cardSize);
  }
  if (centered) {
    for (engine::TextLabel* label : previewCard->GetComponentsInChildren<engine::TextLabel>(true)) {
      label->alignment = engine::TextAlignment::Center;
    }
  }
}

void SimpleHoverText::OnCursorEnd() {
  // Leaving again while a removal is waiting restarts the wait, so only one removal runs at a
  // time.
  StopCoroutine(removal_);
  removal_ = StartCoroutine(RemoveCard());
}

engine::Coroutine SimpleHoverText::RemoveCard() {
  co_await engine::NextFrame{};
  // The card script is switched off before the delay, so it no longer runs while the card lingers.
  if (previewCardScript) previewCardScript->SetEnabled(false);
  // A delay of 0.1 or less is skipped, and the card goes after the single frame above.
  if (delayTime > 0.1f) co_await engine::WaitForSecondsRealtime(delayTime);
  if (previewCard) engine::Destroy(previewCard.get());
  // The next card needs a full rest again.
  timeToDisplayCard = 0;
}
