#pragma once
// CheckForMissions: whether a mission is unlocked, or completed, as `isTrue` asks; a type left
// unset never holds.
#include <memory>

#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class Missions;

class CheckForMissions : public engine::DialogueCondition {
 public:
  /// There is no member 0: a type left unset is neither.
  enum class Type : int { unlocked = 1, completed = 2 };

  std::shared_ptr<Missions> mission;
  Type type = Type{0};
  bool isTrue = false;

  static std::unique_ptr<CheckForMissions> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
