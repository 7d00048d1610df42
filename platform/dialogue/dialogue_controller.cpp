// DialogueController: walking a dialogue graph from line to line.
#include "platform/dialogue/dialogue_controller.h"

#include "platform/core/log.h"

namespace engine {

// Walks a graph node by node and stops wherever it needs something from outside. Play, Next,
// SelectChoice and Tick all move on through Enter, which runs until a line is shown, an action is
// still running or the path ends in Finish. waiting_ records what the walk stopped for, so a call
// that does not fit it does nothing. Handlers, conditions and actions may call back into the
// controller; serial_ grows with every Enter, Stop and Finish, so an outer walk can tell that it
// has been replaced.
void DialogueController::Play(std::shared_ptr<DialogueGraph> graph, std::vector<Ref<Object>> overrides) {
  Stop();
  if (!graph) return;
  graph_ = std::move(graph);
  overrides_ = std::move(overrides);
  Enter(graph_->start());
}

void DialogueController::Next() {
  if (waiting_ == Waiting::Line) Enter(current_->next);
}

void DialogueController::SelectChoice(int index) {
  if (waiting_ != Waiting::Choice || index < 0 || index >= static_cast<int>(offered_.size())) return;
  Enter(offered_[index]->next);
}

void DialogueController::Tick() {
  if (waiting_ != Waiting::Action) return;
  const uint64_t serial = serial_;
  // The check may itself start or stop a conversation, and current_ then no longer belongs to this
  // action, so the serial is compared after the call.
  if (current_->action->StillRuns(*this) || serial != serial_) return;
  Enter(current_->next);
}

void DialogueController::Stop() {
  ++serial_;
  waiting_ = Waiting::Nothing;
  current_ = nullptr;
  offered_.clear();
}

bool DialogueController::AllHold(const std::vector<std::unique_ptr<DialogueCondition>>& conditions, const DialogueNode& node) {
  for (const auto& condition : conditions) {
    if (!condition->Holds(*this, node)) return false;
  }
  return true;
}

void DialogueController::Enter(const DialogueNode* node) {
  const uint64_t serial = ++serial_;
  waiting_ = Waiting::Nothing;
  offered_.clear();
  for (int steps = 0; node; ++steps) {
    // Steps 0 to 9999 each enter a node; at step 10000 the loop breaks and ends through Finish, so
    // onEnd is still raised.
    if (steps == kMaxSilentSteps) {
      Debug::LogError("Dialogue graph " + graph_->name() + " went " + std::to_string(steps) +
                      " nodes without a line, last at node \"" + node->id + "\"; the conversation ends");
      break;
    }
    current_ = node;
    switch (node->kind) {
      case DialogueNodeKind::Speak:
        // Set before the handler runs, so that a Next or Play from inside it works and is not
        // overwritten afterwards.
        waiting_ = Waiting::Line;
        if (onSpeak) onSpeak(node->actor, node->line.Spoken());
        return;
      case DialogueNodeKind::Choice:
        for (const auto& choice : node->choices) {
          if (AllHold(choice.conditions, *node)) offered_.push_back(&choice);
          if (serial != serial_) return;
        }
        if (offered_.empty()) {
          // Nothing to pick from would hold the player for good: the line plays as a plain one.
          Debug::LogWarning("Dialogue graph " + graph_->name() + ": no choice of node \"" + node->id +
                            "\" holds; the line goes on without choices");
          waiting_ = Waiting::Line;
          if (onSpeak) onSpeak(node->actor, node->line.Spoken());
          return;
        }
        waiting_ = Waiting::Choice;
        // The handler gets its own copy of the list, because a SelectChoice from inside it clears
        // offered_.
        if (onChoice) onChoice(node->actor, node->line.Spoken(), std::vector<const DialogueChoice*>(offered_));
        return;
      case DialogueNodeKind::Branch: {
        const DialogueNode* chosen = nullptr;
        for (const DialogueNode* child : node->children) {
          const bool holds = AllHold(child->conditions, *child);
          if (serial != serial_) return;
          if (holds) {
            chosen = child;
            break;
          }
        }
        // Null when no child holds, which ends the loop and the conversation.
        node = chosen;
        break;
      }
      case DialogueNodeKind::Action:
        node->action->Start(*this);
        if (serial != serial_) return;
        if (node->action->StillRuns(*this)) {
          if (serial == serial_) waiting_ = Waiting::Action;
          return;
        }
        if (serial != serial_) return;
        node = node->next;
        break;
      case DialogueNodeKind::Set:
        variables_.Set(node->variable, node->value);
        node = node->next;
        break;
      case DialogueNodeKind::End:
        node = nullptr;
        break;
    }
  }
  Finish();
}

void DialogueController::Finish() {
  waiting_ = Waiting::Nothing;
  current_ = nullptr;
  offered_.clear();
  ++serial_;
  // Comes last because the handler may start the next graph, whose state must not be reset here.
  if (onEnd) onEnd();
}

}  // namespace engine
