#include "core/core_templates.h"

#include <string>
#include <vector>

#include "core/close_window_button.h"
#include "core/digital_input_select_on_button.h"
#include "core/language_butoon.h"
#include "core/language_pannel.h"
#include "core/single_ui.h"
#include "core/tutorial.h"
#include "core/workshop_wizard.h"
#include "frontend/replacement_text.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "saves/net_abnormal_panel.h"

namespace {
using engine::GameObject;
using engine::Vector2;

const engine::Color kWindow{0.16f, 0.12f, 0.16f, 0.96f};
const engine::Color kButton{0.36f, 0.25f, 0.2f, 1};

/// A rectangle of `size` pixels centred `at` pixels from its parent's centre.
GameObject& Rect(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
  GameObject* go = GameObject::Create(name, &parent.transform());
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return *go;
}

engine::TextLabel& Label(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, float fontSize) {
  auto* label = Rect(parent, name, at, size).AddComponent<engine::TextLabel>();
  label->fontSize = fontSize;
  label->alignment = engine::TextAlignment::Center;
  label->raycastTarget = false;
  return *label;
}

/// The window's backdrop: it takes the pointer, so nothing behind the window is pressed.
void Backdrop(GameObject& root, Vector2 size) {
  root.AddComponent<engine::RectTransform>()->SetSizeDelta(size);
  root.AddComponent<engine::Image>()->color = kWindow;
}

/// A button showing the text of a key, pressed by the pad's `padButton` too.
engine::Button& KeyButton(GameObject& parent, const std::string& name, const std::string& key, Vector2 at,
                          const std::string& padButton) {
  GameObject& go = Rect(parent, name, at, {160, 48});
  auto* image = go.AddComponent<engine::Image>();
  image->color = kButton;
  auto* button = go.AddComponent<engine::Button>();
  button->targetGraphic = image;
  go.AddComponent<DigitalInputSelectOnButton>()->keyNames = {padButton};
  ReplacementText::Show(Label(go, "Label", {}, {160, 48}, 24).gameObject(), key);
  return *button;
}

/// The message box: a title, and one panel of the three at a time (the message with its OK, the
/// question, the progress bar).
void MessageBox(GameObject& root) {
  Backdrop(root, {640, 320});
  root.AddComponent<SingleUI>();
  auto* wizard = root.AddComponent<WorkshopWizard>();
  Label(root, "Title", {0, 120}, {600, 48}, 36);
  GameObject& message = Rect(root, "Message", {}, {640, 320});
  wizard->messageUI = &message;
  wizard->messageText = &Label(message, "Text", {0, 20}, {580, 140}, 24);
  KeyButton(message, "OK", "msgOk", {0, -110}, "confirm").gameObject().AddComponent<CloseWindowButton>();
  GameObject& question = Rect(root, "Question", {}, {640, 320});
  wizard->questionUI = &question;
  wizard->questionText = &Label(question, "Text", {0, 20}, {580, 140}, 24);
  wizard->tagsUI = &Rect(root, "Tags", {}, {640, 320});
  GameObject& progress = Rect(root, "Progress", {}, {640, 320});
  wizard->progressUI = &progress;
  wizard->progressText = &Label(progress, "Text", {0, 40}, {580, 60}, 24);
  auto* fill = Rect(progress, "Fill", {0, -40}, {500, 24}).AddComponent<engine::Image>();
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  wizard->progressFill = fill;
  for (GameObject* panel : {&question, wizard->tagsUI.get(), &progress}) panel->SetActive(false);
}

/// The network-error panel: what went wrong, and a retry and a cancel.
void NetworkPanel(GameObject& root) {
  Backdrop(root, {640, 260});
  auto* panel = root.AddComponent<NetAbnormalPanel>();
  ReplacementText::Show(Label(root, "Text", {0, 50}, {580, 100}, 26).gameObject(), "netAbnormal");
  panel->retryButton = &KeyButton(root, "Retry", "netRetry", {-100, -70}, "confirm");
  panel->cancelButton = &KeyButton(root, "Cancel", "netCancel", {100, -70}, "cancel");
}

/// The tutorial window: title, picture, explanation and OK; a modal window of its own.
void TutorialWindow(GameObject& root) {
  Backdrop(root, {720, 440});
  root.AddComponent<SingleUI>();
  auto* tutorial = root.AddComponent<Tutorial>();
  tutorial->titleText = &Label(root, "Title", {0, 180}, {680, 48}, 36);
  tutorial->tutorialImage = Rect(root, "Picture", {0, 90}, {128, 96}).AddComponent<engine::Image>();
  tutorial->tutorialImage->raycastTarget = false;
  tutorial->descriptiveText = &Label(root, "Description", {0, -40}, {660, 150}, 24);
  KeyButton(root, "OK", "msgOk", {0, -175}, "confirm").gameObject().AddComponent<CloseWindowButton>();
}

/// One button of the language list; its label is the language's own name.
void LanguageButton(GameObject& root) {
  root.AddComponent<engine::RectTransform>()->SetSizeDelta({150, 40});
  auto* image = root.AddComponent<engine::Image>();
  image->color = kButton;
  root.AddComponent<engine::Button>()->targetGraphic = image;
  root.AddComponent<LanguageButoon>();
  Label(root, "Label", {}, {150, 40}, 22);
}

/// The names the language buttons show, in language number order ("Language/languages.json").
std::vector<std::string> LanguageButtonNames() {
  const auto file = engine::Application::contentPath() / "Language" / "languages.json";
  std::vector<std::string> names;
  std::string error;
  auto list = engine::JsonText::Parse(engine::File::ReadAllText(file).value_or(""), &error);
  if (!list || !list->is_array()) {
    engine::Debug::LogError("Cannot read the language names of " + file.string() + ": " + (error.empty() ? "not a list" : error));
    return names;
  }
  for (const auto& name : *list) {
    if (name.is_string()) {
      names.push_back(name.get<std::string>());
    } else {
      engine::Debug::LogError(file.string() + ": a language name that is not a text: " + name.dump());
    }
  }
  return names;
}
}  // namespace

void CoreTemplates::Register() {
  if (engine::Templates::Has("MessageBox")) return;
  engine::Templates::Register("MessageBox", MessageBox);
  engine::Templates::Register("NetAbnormalPanel", NetworkPanel);
  engine::Templates::Register("TutorialWindow", TutorialWindow);
  engine::Templates::Register("LanguageButton", LanguageButton);
}

void CoreTemplates::AddLanguagePannel(GameObject& window, Vector2 at) {
  Register();
  GameObject& row = Rect(window, "LanguagePannel", at, {480, 40});
  auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->spacing = 8;
  // Made inactive, so that a row added to a live window makes its buttons once the list is set;
  // in a template the buttons are made by each copy.
  row.SetActive(false);
  auto* panel = row.AddComponent<LanguagePannel>();
  panel->buttonPrefab = engine::Templates::Get("LanguageButton");
  panel->languages = LanguageButtonNames();
  row.SetActive(true);
}
