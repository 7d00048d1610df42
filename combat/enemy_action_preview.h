#pragma once
// EnemyActionPreview: one intention icon above an enemy. It stays tied to its enemy and step,
// turns attack icons with a charmed enemy, and opens a card that explains the step in words (or,
// for a hazard, the card of the curse it will create).
#include <memory>
#include <string>
#include <vector>

#include "combat/enemy.h"
#include "core/custom_input_handler.h"

class Status;

class EnemyActionPreview : public engine::Cloneable<EnemyActionPreview, CustomInputHandler> {
 public:
  /// Every live icon.
  static inline std::vector<EnemyActionPreview*> enemyActionPreviews;

  engine::Ref<Enemy> enemy;
  float timeToDisplayCard = 0;
  engine::Ref<engine::GameObject> cardPrefab;
  engine::Ref<engine::GameObject> cardForHazards;
  /// The icon's image, mirrored for attacks.
  engine::Ref<engine::Transform> imageTrans;
  engine::Ref<engine::GameObject> previewCard;
  std::string displayName;
  std::shared_ptr<Enemy::Attack> myAttackReference;

  /// Asks for the card; `show` opens it at once, under `cardShowTransform` when given.
  void ShowCard(bool show, engine::Transform* cardShowTransform);
  void RemoveCard();
  void OnCursorEnd() override { RemoveCard(); }

  /// The power text of a step: "?" without one, the rolled (or overriding) power, else its range.
  [[nodiscard]] static std::string GetAttackPower(const Enemy::Attack* attack, bool doOverride, float valueOverride);
  /// The sentence of a step; `stats` is the acting combatant's status, or none.
  [[nodiscard]] static std::string GetAttackDescription(const Enemy::Attack& attack, const Status* stats);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
};
