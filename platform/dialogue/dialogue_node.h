#pragma once
// DialogueNode: one node of a dialogue graph. Its kind says which fields it uses:
//   speak   a line: actor and text, then `next`
//   choice  a line with choices; each choice leads to its own node
//   branch  its children in order: the first whose conditions all hold is entered
//   action  a game action (DialogueAction), then `next` once it no longer runs
//   set     writes a variable, then `next`
//   end     ends the conversation (as does a missing `next`)
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogue/dialogue_action.h"
#include "platform/dialogue/dialogue_actor.h"
#include "platform/dialogue/dialogue_condition.h"
#include "platform/dialogue/dialogue_text.h"
#include "platform/json/json.h"

namespace engine {

enum class DialogueNodeKind { Speak, Choice, Branch, Action, Set, End };

struct DialogueNode;

/// One choice of a choice line: offered only while all its conditions hold.
struct DialogueChoice : DialogueText {
  std::vector<std::unique_ptr<DialogueCondition>> conditions;
  const DialogueNode* next = nullptr;
};

struct DialogueNode {
  std::string id;
  DialogueNodeKind kind = DialogueNodeKind::End;
  /// Asked when a branch chooses among its children: all must hold for this node.
  std::vector<std::unique_ptr<DialogueCondition>> conditions;

  // speak, choice
  const DialogueActor* actor = nullptr;
  DialogueText line;
  std::vector<DialogueChoice> choices;
  // branch
  std::vector<const DialogueNode*> children;
  // action
  std::unique_ptr<DialogueAction> action;
  // set
  std::string variable;
  OrderedJson value;

  const DialogueNode* next = nullptr;
};

}  // namespace engine
