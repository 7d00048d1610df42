#pragma once
// DialogueCondition: the base of every condition a graph attaches to a node or a choice. The
// game registers its own types (DialogueNodeTypes); each only answers whether it holds.
namespace engine {

class DialogueController;
struct DialogueNode;

class DialogueCondition {
 public:
  virtual ~DialogueCondition() = default;
  /// Whether it holds while the runner considers `node` (the node carrying it, or the choice
  /// line whose choice carries it).
  [[nodiscard]] virtual bool Holds(DialogueController& controller, const DialogueNode& node) = 0;
};

}  // namespace engine
