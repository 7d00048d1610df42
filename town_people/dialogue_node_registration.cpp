// The game's condition and action types of the dialogue graphs.
#include "town_people/dialogue_node_registration.h"

#include "platform/dialogue/dialogue_graph_library.h"
#include "platform/dialogue/dialogue_node_types.h"

void RegisterDialogueNodeTypes(engine::DialogueNodeTypes& types) { (void)types; }

engine::DialogueNodeTypes& GameDialogueNodeTypes() {
  static const bool registered = [] {
    RegisterDialogueNodeTypes(engine::DialogueNodeTypes::Game());
    return true;
  }();
  (void)registered;
  return engine::DialogueNodeTypes::Game();
}

engine::DialogueGraphLibrary& GameConversations() {
  (void)GameDialogueNodeTypes();
  return engine::DialogueGraphLibrary::Game();
}
