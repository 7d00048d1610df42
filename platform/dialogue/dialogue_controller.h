#pragma once
// DialogueController: plays one dialogue graph at a time and tells the game what to show.
//
// Play starts at the graph's start node and goes on by itself through branches, actions and
// "set" nodes until it reaches a line: a speak line raises onSpeak and waits for Next, a choice
// line raises onChoice with the choices whose conditions hold and waits for SelectChoice (an
// index into that list). An action that still runs holds the conversation; Tick, called once a
// frame after the frame's other steps, asks it again. A branch enters its first child whose
// conditions all hold; with none, and after a node without a next, the conversation ends with
// onEnd. The handlers may start another graph on the same controller (a conversation that
// chains into the next one).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/dialogue/dialogue_graph.h"
#include "platform/dialogue/dialogue_variables.h"

namespace engine {

class DialogueController {
 public:
  using SpeakHandler = std::function<void(const DialogueActor* actor, const std::string& text)>;
  using ChoiceHandler = std::function<void(const DialogueActor* actor, const std::string& text,
                                           const std::vector<const DialogueChoice*>& choices)>;
  using EndHandler = std::function<void()>;

  /// The nodes it enters between two lines before it gives up on a graph that loops without
  /// ever speaking.
  static constexpr int kMaxSilentSteps = 10000;

  SpeakHandler onSpeak;
  ChoiceHandler onChoice;
  EndHandler onEnd;

  /// Starts `graph` from its start node (a graph playing is dropped); `overrides` are scene
  /// objects the graph's actions may use in place of their own.
  void Play(std::shared_ptr<DialogueGraph> graph, std::vector<Ref<Object>> overrides = {});
  /// Goes on after the speak line shown.
  void Next();
  /// Goes on with choice `index` of the choices offered by the line shown.
  void SelectChoice(int index);
  /// Asks a running action whether it is done; once a frame.
  void Tick();
  /// Drops the graph playing without raising onEnd.
  void Stop();

  [[nodiscard]] bool playing() const { return waiting_ != Waiting::Nothing; }
  [[nodiscard]] const std::shared_ptr<DialogueGraph>& graph() const { return graph_; }
  [[nodiscard]] const DialogueNode* current() const { return current_; }
  [[nodiscard]] const std::vector<Ref<Object>>& overrides() const { return overrides_; }
  DialogueVariables& variables() { return variables_; }

 private:
  enum class Waiting { Nothing, Line, Choice, Action };
  /// Enters `node` and the nodes after it until one waits or the graph ends.
  void Enter(const DialogueNode* node);
  [[nodiscard]] bool AllHold(const std::vector<std::unique_ptr<DialogueCondition>>& conditions, const DialogueNode& node);
  void Finish();

  DialogueVariables variables_;
  std::shared_ptr<DialogueGraph> graph_;
  std::vector<Ref<Object>> overrides_;
  const DialogueNode* current_ = nullptr;
  std::vector<const DialogueChoice*> offered_;
  Waiting waiting_ = Waiting::Nothing;
  /// Grows with every Play and Stop, so that a walk through the graph notices that a handler
  /// started another.
  uint64_t serial_ = 0;
};

}  // namespace engine
