#pragma once
// DialogueAction: the base of every action node's work. The runner starts it when the node is
// entered and keeps the conversation waiting while its check reports that it still runs; the
// check is asked at once and then once a tick. An action without a check of its own finishes at
// once.
//
// A graph's nodes live as long as the process, and their actions with them: what an action
// writes while it runs is still there the next time any conversation enters its node.
namespace engine {

class DialogueController;

class DialogueAction {
 public:
  virtual ~DialogueAction() = default;
  virtual void Start(DialogueController& controller) { (void)controller; }
  [[nodiscard]] virtual bool StillRuns(DialogueController& controller) {
    (void)controller;
    return false;
  }
};

}  // namespace engine
