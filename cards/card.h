#pragma once
// Card: the card window that shows an item's, enemy's or status effect's text.
//
// So far only the plain form status effects use: one description line per text.
#include <string>
#include <vector>

#include "platform/core/component.h"

class Enemy;
class EnemyActionPreview;

class Card : public engine::Cloneable<Card> {
 public:
  std::vector<std::string> descriptions;
  engine::Ref<engine::GameObject> owner;

  void GetDescriptionsSimple(const std::vector<std::string>& descriptors, engine::GameObject* p) {
    descriptions = descriptors;
    owner = p;
  }
  /// An enemy's card: its name (the alternate one while that form is in force).
  void GetDescriptions(Enemy& enemy, engine::GameObject& p);
  /// An intention icon's card: the sentence of its step, any "/x" left read as the power.
  void GetDescriptions(EnemyActionPreview& preview, engine::GameObject& p);
};
