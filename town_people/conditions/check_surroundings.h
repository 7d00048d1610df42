#pragma once
// CheckSurroundings and CheckSurroundingsNPCs: whether the structure, or the townsperson,
// nearest to the conversation's townsperson (within 6 units) is of the asked kind; when it is,
// the speaker turns towards it half a second later.
//
// Each type scans once a second into a cache that every condition of that type shares, whoever
// the speaker: a second test within the second reuses the first one's scan. Conversations rely
// on this.
#include <chrono>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/dialogue/dialogue_condition.h"
#include "platform/json/json.h"

class CheckSurroundings : public engine::DialogueCondition {
 public:
  engine::Ref<engine::GameObject> structure;
  static inline engine::Ref<engine::GameObject> closestStructure;
  static inline std::chrono::system_clock::time_point lastCheckTime = std::chrono::system_clock::now();

  static std::unique_ptr<CheckSurroundings> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};

class CheckSurroundingsNPCs : public engine::DialogueCondition {
 public:
  engine::Ref<engine::GameObject> NPCtoCheck;
  static inline engine::Ref<engine::GameObject> closestNPC;
  static inline std::chrono::system_clock::time_point lastCheckTime = std::chrono::system_clock::now();

  static std::unique_ptr<CheckSurroundingsNPCs> Read(const engine::OrderedJson& fields);
  bool Holds(engine::DialogueController& controller, const engine::DialogueNode& node) override;
};
