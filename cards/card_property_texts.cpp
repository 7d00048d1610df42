// Card: rendering a list of rows. Constant rows come first, each row gets its heading and its
// body lines, flavour rows go last (or to the secondary area) and rows without heading first.
#include <algorithm>
#include <deque>

#include "cards/card.h"
#include "cards/card_effect_property.h"
#include "cards/card_text.h"
#include "core/highlight_text.h"
#include "heroes/pet_item2.h"
#include "items/scripted_trigger.h"
#include "platform/core/templates.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text_label.h"

namespace {

using ActionTrigger = Item2::Trigger::ActionTrigger;

/// The alignment a builder asks for by its number: the item card's left, middle-line alignment,
/// or the label's own.
std::optional<engine::TextAlignment> AlignmentOf(int textAlignment) {
  if (textAlignment == Card::kTextAlignmentLeftMiddle) return engine::TextAlignment::Left;
  return std::nullopt;
}

bool IsFrontConstant(const Card::DescriptorTotal& row) {
  return row.trigger && (row.trigger->trigger == ActionTrigger::constant || row.trigger->trigger == ActionTrigger::constantEarly);
}

/// The heading of a row whose trigger fires from a script: the first scripted trigger's keys,
/// its value, and its progress when it shows one.
std::string ScriptedHeading(const engine::GameObject* parent) {
  const ScriptedTrigger* scripted = parent ? parent->GetComponentInChildren<ScriptedTrigger>() : nullptr;
  if (!scripted) return "";
  std::string heading;
  if (scripted->triggerKey.size() >= 2) {
    heading = card_text::Text(scripted->triggerKey);
    if (scripted->secondTriggerKey.size() >= 2) heading += ", " + card_text::Text(scripted->secondTriggerKey);
  }
  heading = card_text::FillX(std::move(heading), std::to_string(scripted->triggerValue));
  if (scripted->showProgress) {
    if (const int progress = scripted->GetValue(); progress > 0) {
      heading = "(" + std::to_string(progress) + "/" + std::to_string(scripted->triggerValue) + ") " + heading;
    }
  }
  return heading;
}

/// A pet card lists a line once, unless it names damage or carries a size tag.
void RemoveRepeatedLines(std::vector<std::string>& lines) {
  const std::string damage = engine::Text::ToLower(card_text::Text("damage"));
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string lowered = engine::Text::ToLower(lines[i]);
    if ((!damage.empty() && lowered.find(damage) != std::string::npos) || lowered.find("<size") != std::string::npos) continue;
    const std::string line = lines[i];
    lines.erase(std::remove(lines.begin() + std::ptrdiff_t(i) + 1, lines.end(), line), lines.end());
  }
}

void SetEmoji(engine::GameObject& object, bool disableEmoji) {
  if (auto* highlighter = object.GetComponent<HighlightText>()) highlighter->disableEmoji = disableEmoji;
}

}  // namespace

void Card::SetPropertyTexts(const Rows& descriptorTotals, int textAlignment) {
  if (!cardPropertiesParent) return;
  // The flavour rows of the last build went to the secondary area: they go too, or every rebuild
  // while an item is dragged would add another copy.
  for (engine::Transform* area : {cardPropertiesParent.get(), cardSecondaryPropertiesParent.get()}) {
    if (!area) continue;
    for (engine::Transform* child : std::vector<engine::Transform*>(area->children())) {
      engine::DestroyImmediate(&child->gameObject());
    }
  }
  std::deque<const DescriptorTotal*> ordered;
  for (const DescriptorTotal& row : descriptorTotals) {
    if (IsFrontConstant(row)) {
      ordered.push_front(&row);
    } else {
      ordered.push_back(&row);
    }
  }
  if (!cardPropertyPrefab) return;
  const bool petCard = parent && parent->GetComponent<PetItem2>();
  const std::optional<engine::TextAlignment> alignment = AlignmentOf(textAlignment);

  for (const DescriptorTotal* row : ordered) {
    engine::GameObject* rowObject =
        engine::Instantiate(*cardPropertyPrefab, transform().position(), 0, cardPropertiesParent.get());
    // The frame images are those of the template, before any line is added.
    const std::vector<engine::Image*> frames = rowObject->GetComponentsInChildren<engine::Image>(true);
    auto* property = rowObject->GetComponent<CardEffectProperty>();

    std::string heading;
    if (row->triggerOverrideKey.size() >= 2) {
      heading = card_text::Text(row->triggerOverrideKey);
      if (row->triggerOverrideValue != Item2::kUnset) heading = card_text::FillX(std::move(heading), row->triggerOverrideValue);
    } else if (row->trigger && row->trigger->trigger == ActionTrigger::whenScripted) {
      heading = ScriptedHeading(parent.get());
    } else if (row->trigger) {
      heading = GetTriggerDescription(*row->trigger, row->stackable);
    }
    if (property && property->triggerText) {
      SetEmoji(property->triggerText->gameObject(), row->disableEmoji);
      property->triggerText->SetText(heading);
      property->triggerText->gameObject().SetActive(!heading.empty());
    }

    std::vector<std::string> lines = row->texts;
    if (petCard) RemoveRepeatedLines(lines);
    const engine::GameObject* lineTemplate = property ? property->cardPropertyPrefab.get() : nullptr;
    for (const std::string& line : lines) {
      if (!lineTemplate) break;
      engine::GameObject* lineObject = engine::Instantiate(*lineTemplate, &rowObject->transform());
      lineObject->transform().SetLocalPosition({});
      SetEmoji(*lineObject, row->disableEmoji);
      auto* label = lineObject->GetComponentInChildren<engine::TextLabel>(true);
      if (!label) continue;
      if (line.starts_with("/")) {
        label->SetText("<size=80%>" + line.substr(1) + "</size>");
        label->fontStyle = engine::FontStyles::Italic;
        label->characterSpacing = -2;
        label->lineSpacing = -20;
      } else {
        label->SetText(line);
      }
      if (alignment) label->alignment = *alignment;
    }

    if (row->flavor) {
      rowObject->transform().SetAsLastSibling();
      if (cardSecondaryPropertiesParent) rowObject->transform().SetParent(cardSecondaryPropertiesParent.get(), false);
      for (engine::Image* frame : frames) frame->SetEnabled(false);
      for (auto* column : rowObject->GetComponentsInChildren<engine::VerticalLayoutGroup>(true)) {
        column->padding.left = 0;
        column->padding.bottom = 6;
      }
    } else if (heading.empty()) {
      rowObject->transform().SetAsFirstSibling();
      for (engine::Image* frame : frames) frame->sprite = cardTextBorderConstantSprite;
    }
  }
  if (gameObject().activeInHierarchy()) FindHeight();
}
