// Card: the line of a create effect, "Create 2 Rocks [above]", the direction following the
// item's rotation.
#include "cards/card.h"
#include "cards/card_text.h"
#include "cards/card_translated_areas.h"

std::string Card::GetCreateEffects(const Item2::CreateEffect& createEffect) {
  std::string text = card_text::Text(createEffect.descriptor);
  const card_text::TranslatedAreas translated = card_text::Translate(createEffect.areasToCreateTheItem, parent.get());
  if (translated.rotational) text = card_text::Highlighted(card_text::FillRotation(std::move(text), translated.areas));
  const size_t templates = createEffect.itemsToCreate.size();
  return card_text::FillX(std::move(text), std::to_string(templates > 1 ? int(templates) : createEffect.numberToCreate));
}
