#pragma once
// The game's own condition and action types of the dialogue graphs, registered by name so that
// the conversations under content/conversations/ can name them.
namespace engine {
class DialogueNodeTypes;
}

/// Registers every condition and action type of the game with `types`.
void RegisterDialogueNodeTypes(engine::DialogueNodeTypes& types);

/// The game's shared registry, with the game's types registered once.
engine::DialogueNodeTypes& GameDialogueNodeTypes();

namespace engine {
class DialogueGraphLibrary;
}

/// The game's conversations (content/conversations/), read with the game's types on first use.
engine::DialogueGraphLibrary& GameConversations();
