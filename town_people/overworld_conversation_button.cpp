// Overworld_ConversationButton: a choice button's press.
#include "town_people/overworld_conversation_button.h"

#include "town_people/overworld_conversation_manager.h"

// Does nothing unless this is a choice button and a manager exists to take the index.
void Overworld_ConversationButton::PressButton() {
  if (isDialogueButton && Overworld_ConversationManager::main) Overworld_ConversationManager::main->GetDialogueOption(dialogueButtonIndex);
}
