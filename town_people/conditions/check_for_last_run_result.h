#pragma once
// CheckForLastRunResult: whether the last run matches every field that is set: its hero, its
// result, an event that happened in it, its mission. A node with nothing set holds.
#include <memory>

#include "heroes/character.h"
#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"
#include "saves/meta_progress_records.h"

class Missions;

class CheckForLastRunResult : public engine::DialogueCondition {
 public:
  using LastRun = MetaProgressRecords::LastRun;

  Character::CharacterName characterName = Character::CharacterName::Any;
  LastRun::Result result = LastRun::Result::none;
  std::shared_ptr<Missions> mission;
  LastRun::RunEvents runEvent = LastRun::RunEvents::none;

  static std::unique_ptr<CheckForLastRunResult> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
