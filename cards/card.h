#pragma once
// Card: the card window that shows an item's, enemy's or status effect's text.
//
// So far the plain form status effects use (one description line per text) and what an item's
// card objects fill and end; the item texts come with the item cards.
#include <string>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/core/object_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace engine {
class TextLabel;
}

class Enemy;
class EnemyActionPreview;

class Card : public engine::Cloneable<Card> {
 public:
  std::vector<std::string> descriptions;
  engine::Ref<engine::GameObject> owner;
  engine::Ref<engine::Image> iconSprite;
  float deltaX = 0;
  float deltaY = 0;
  /// An object the card treats as its owner.
  engine::Ref<engine::GameObject> parent;
  /// Whose text the card shows.
  engine::Ref<Item2> describedItem;
  /// A pinned card stays when hovering ends.
  bool stuck = false;
  /// The forge counter, on the cards that have one.
  engine::Ref<engine::TextLabel> forgeCount;

  void GetDescriptionsSimple(const std::vector<std::string>& descriptors, engine::GameObject* p) {
    descriptions = descriptors;
    owner = p;
  }
  /// An enemy's card: its name (the alternate one while that form is in force).
  void GetDescriptions(Enemy& enemy, engine::GameObject& p);
  /// An intention icon's card: the sentence of its step, any "/x" left read as the power.
  void GetDescriptions(EnemyActionPreview& preview, engine::GameObject& p);
  void GetDescriptions(Item2& item, engine::GameObject* p, bool headless) {
    (void)headless;
    describedItem = &item;
    owner = p;
  }
  /// Takes the card object away unless the card is pinned.
  void EndHover() {
    if (stuck) return;
    engine::GameObject* root = &gameObject();
    while (root->transform().parent() && !root->transform().parent()->gameObject().GetComponent<engine::Canvas>()) {
      root = &root->transform().parent()->gameObject();
    }
    engine::Destroy(root);
  }
};
