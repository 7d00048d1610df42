// SimpleHoverTextShowMobile: the tip's numbers, and the tip card's life.
#include "cards/simple_hover_text_show_mobile.h"

#include <charconv>
#include <optional>

#include "cards/card.h"
#include "cards/press_this_frame.h"
#include "frontend/simple_hover_text.h"
#include "combat/player.h"
#include "core/langauge_manager.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "run/curse_manager.h"
#include "run/game_manager.h"

namespace {

using EffectType = Item2::Effect::Type;

// Without a language manager the key itself stands in for the text.
std::string TextOf(const std::string& key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
}

// Replaces every occurrence: "/x and /x" with 12 gives "12 and 12". The search goes on behind the
// inserted digits, so they are never scanned again. `from` must not be empty, or the loop would
// find a match at each position without end.
std::string Replaced(std::string text, const std::string& from, int value) {
  const std::string to = std::to_string(value);
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

void SimpleHoverTextShowMobile::ShowCardLanguage() {
  const std::string tip = TextOf(textToDisplay);
  // Stays empty for the keys whose value appears only in the tip; the label on the button is then
  // left as it was.
  std::optional<int> number;
  if (textToDisplay == "bd1") {
    number = 1;
    // The base of 3 is added to the summed effect values: a sum of 2 puts 5 in place of "/x".
    text = Replaced(Replaced(tip, "/x", Item2::GetEffectValues(EffectType::AddDamageToScratch) + 3), "/y", 1);
  } else if (textToDisplay == "bd14") {
    number = 1;
    text = Replaced(Replaced(tip, "/x", 3), "/y", 1);
  } else if (textToDisplay == "bd2") {
    number = SimpleHoverText::ReorganizeCost();
    text = Replaced(tip, "/x", *number);
  } else if (textToDisplay == "bd16") {
    number = SimpleHoverText::ClearCost();
    text = Replaced(Replaced(tip, "/y", SimpleHoverText::ClearDamage()), "/x", *number);
  } else if (textToDisplay == "se16dd") {
    text = Replaced(tip, "/x", CurseManager::Instance ? CurseManager::Instance->CursesStored() : 0);
  } else if (textToDisplay == "se16ddgold") {
    text = Replaced(tip, "/x", GameManager::main ? GameManager::main->goldAmount : 0);
  } else if (textToDisplay == "gm49") {
    text = Replaced(tip, "/x", SimpleHoverText::ForgeCountOnScreen());
  } else {
    // Any other key shows its text unchanged, with 1 on the button for "bd15" and 0 for the rest.
    number = textToDisplay == "bd15" ? 1 : 0;
    text = tip;
  }
  if (number && num_Text) num_Text->SetText(std::to_string(*number));
}

void SimpleHoverTextShowMobile::Start() {
  ShowCardLanguage();
  if (!m_tipbutton) return;
  // The listener holds a Ref and tests it, so a click that arrives after this object is gone does
  // nothing.
  engine::Ref<SimpleHoverTextShowMobile> self(this);
  m_tipbutton->onClick.AddListener([self] {
    if (self) self->ShowCard();
  });
}

void SimpleHoverTextShowMobile::ShowCard() {
  // Built again on each opening, because costs and counts may have changed since Start.
  ShowCardLanguage();
  if (!cardPrefab) return;
  previewCard = engine::Instantiate(*cardPrefab, cardTransform.get());
  if (auto* label = previewCard->GetComponentInChildren<engine::TextLabel>(true)) label->SetText(text);
  isShow = true;
}

void SimpleHoverTextShowMobile::RemoveCard() {
  // `isShow` stays true after a close, so Update calls this on later presses too, and the test
  // covers the case where no card is left.
  if (previewCard) engine::Destroy(previewCard.get());
}

// Any press closes the tip, the tip button's own too: its click then opens a fresh one.
void SimpleHoverTextShowMobile::Update() {
  if (isShow && cards::PressThisFrame()) RemoveCard();
}
