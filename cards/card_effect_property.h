#pragma once
// CardEffectProperty: one row object of a card, its heading label and the template of its body
// lines. The card's renderer fills it; it has no behaviour of its own.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class TextLabel;
}

class CardEffectProperty : public engine::Cloneable<CardEffectProperty> {
 public:
  engine::Ref<engine::TextLabel> triggerText;
  engine::Ref<engine::GameObject> cardPropertyPrefab;
};
