#pragma once
// The conversation panels' templates, authored under content/town_people/, and the install that
// puts the conversation manager with its panels into a scene.
namespace ConversationTemplates {

/// Registers the templates of content/town_people/ by file name.
void RegisterAll();

/// Makes the conversation manager with its panels under the object tagged "UI Canvas".
void InstallConversations();

}  // namespace ConversationTemplates
