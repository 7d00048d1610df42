#pragma once
// A journal of the triggers items answer: each recorder on an item answers one trigger kind by
// writing "<item>:<kind>" into the journal when the effect queue applies that trigger to it.
#include <memory>
#include <string>
#include <vector>

#include "combat/game_flow_manager.h"
#include "heroes/special_item.h"
#include "items/item2.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"

struct TriggerRecording {
  /// Write the item's name as the player reads it (without copy marks) instead of its object name.
  bool displayNames = false;
  /// Answer one frame later, as a routine that plays out does; the queue waits for it.
  bool takesAFrame = false;
};

class TriggerRecorder : public engine::Cloneable<TriggerRecorder, SpecialItem> {
 public:
  std::vector<std::string>* journal = nullptr;
  TriggerRecording how;

  engine::Coroutine ApplySpecialEffect(std::vector<Enemy*>&) override {
    const std::string& name = gameObject().name;
    journal->push_back((how.displayNames ? Item2::GetDisplayName(name) : name) + ":" +
                       std::to_string(static_cast<int>(trigger->trigger)));
    if (how.takesAFrame) co_await engine::NextFrame();
    GameFlowManager::main->isWaitingForItemRoutine = false;
  }
};

/// Makes `item` write the triggers of the listed kinds into the journal.
inline void RecordTriggers(engine::GameObject& item, std::vector<std::string>& journal,
                           const std::vector<Item2::Trigger::ActionTrigger>& kinds, TriggerRecording how = {}) {
  for (const auto kind : kinds) {
    auto* recorder = item.AddComponent<TriggerRecorder>();
    recorder->trigger = std::make_shared<Item2::Trigger>();
    recorder->trigger->trigger = kind;
    recorder->journal = &journal;
    recorder->how = how;
  }
}
