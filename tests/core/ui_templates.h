/*
 * Builds small object trees in code, so that core tests can run without authored assets. Two
 * helpers hang a child with a RectTransform under a parent, one with a label on it and one bare,
 * and the template functions compose their trees from these. The canvas is an ordinary scene
 * object, while the other roots come from Templates::Create under the name they are given.
 * References that a function fills in on a component point to children made in the same call.
 */
#pragma once
// Small authored-like templates for the core tests: a UI canvas, labels, the message box, the
// pop-up, the tutorial window and the language button.
#include <string>

#include "core/language_butoon.h"
#include "core/tutorial.h"
#include "core/workshop_wizard.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace core_test {

inline engine::GameObject* MakeUICanvas() {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  // The tag differs from the object's name, so a lookup by one does not work with the text of the
  // other.
  canvas->tag = "UI Canvas";
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  return canvas;
}

inline engine::TextLabel* AddLabel(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name, &parent.transform());
  go->AddComponent<engine::RectTransform>();
  return go->AddComponent<engine::TextLabel>();
}

// Returns the object rather than a component, so callers can nest labels in it or add an Image.
inline engine::GameObject* AddPanel(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* panel = engine::GameObject::Create(name, &parent.transform());
  panel->AddComponent<engine::RectTransform>();
  return panel;
}

inline engine::GameObject* MessageBoxTemplate() {
  engine::GameObject* root = engine::Templates::Create("MessageBox");
  root->AddComponent<engine::RectTransform>();
  auto* wizard = root->AddComponent<WorkshopWizard>();
  // The title is not stored in the wizard; it can be reached only as a child of the root.
  AddLabel(*root, "Title");
  // Each panel has to be assigned before its label is added, because the next line dereferences
  // the pointer just set.
  wizard->messageUI = AddPanel(*root, "Message");
  wizard->messageText = AddLabel(*wizard->messageUI, "Text");
  wizard->questionUI = AddPanel(*root, "Question");
  wizard->questionText = AddLabel(*wizard->questionUI, "Text");
  wizard->tagsUI = AddPanel(*root, "Tags");
  wizard->progressUI = AddPanel(*root, "Progress");
  wizard->progressText = AddLabel(*wizard->progressUI, "Text");
  wizard->progressFill = AddPanel(*wizard->progressUI, "Fill")->AddComponent<engine::Image>();
  return root;
}

inline engine::GameObject* PopUpTemplate() {
  engine::GameObject* root = engine::Templates::Create("PopUp");
  root->AddComponent<engine::RectTransform>();
  AddLabel(*root, "Text");
  return root;
}

// The name is a parameter so that one test can hold several tutorial templates side by side.
inline engine::GameObject* TutorialTemplate(const std::string& name = "TutorialWindow") {
  engine::GameObject* root = engine::Templates::Create(name);
  root->AddComponent<engine::RectTransform>();
  auto* tutorial = root->AddComponent<Tutorial>();
  tutorial->titleText = AddLabel(*root, "Title");
  tutorial->descriptiveText = AddLabel(*root, "Description");
  tutorial->tutorialImage = AddPanel(*root, "Picture")->AddComponent<engine::Image>();
  return root;
}

inline engine::GameObject* LanguageButtonTemplate() {
  engine::GameObject* root = engine::Templates::Create("LanguageButton");
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Image>();
  root->AddComponent<engine::Button>();
  root->AddComponent<LanguageButoon>();
  AddLabel(*root, "Text");
  return root;
}

}  // namespace core_test
