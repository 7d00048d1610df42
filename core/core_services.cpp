#include "core/core_services.h"

#include <string>
#include <vector>

#include "core/context_controls_display.h"
#include "core/core_templates.h"
#include "core/item_toggler_for_controller.h"
#include "core/language_pannel.h"
#include "core/singleton.h"
#include "core/tutorial_pop_up_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace {
using engine::GameObject;

GameObject& Strip(engine::Transform& canvas, const char* name, engine::Vector2 at, engine::Vector2 size) {
  GameObject* go = GameObject::Create(name, &canvas);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return *go;
}

/// The hint bar in the lower left corner: one row a line, the "a" row at the bottom.
void BuildHintBar(engine::Transform& canvas) {
  GameObject& bar = Strip(canvas, "ContextControls", {-470, -250}, {320, 200});
  auto* layout = bar.AddComponent<engine::VerticalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::LowerLeft;
  layout->spacing = 4;
  bar.AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  bar.AddComponent<ContextControlsDisplay>();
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

/// The language buttons in the upper right corner.
void BuildLanguageButtons(engine::Transform& canvas) {
  GameObject& strip = Strip(canvas, "LanguagePannel", {400, 330}, {480, 40});
  auto* layout = strip.AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::MiddleRight;
  layout->spacing = 8;
  // Built inactive, so that the buttons are made once the list is set.
  strip.SetActive(false);
  auto* panel = strip.AddComponent<LanguagePannel>();
  panel->buttonPrefab = engine::Templates::Get("LanguageButton");
  panel->languages = LanguageButtonNames();
  strip.SetActive(true);
}
}  // namespace

void InstallCoreServices(engine::Transform& uiCanvas) {
  CoreTemplates::Register();
  if (Singleton* state = Singleton::Instance) {
    state->messageBox = engine::Templates::Get("MessageBox");
    state->netAbnormalPanel = engine::Templates::Get("NetAbnormalPanel");
  }
  BuildHintBar(uiCanvas);
  BuildLanguageButtons(uiCanvas);

  GameObject* services = GameObject::Create("CoreServices");
  services->AddComponent<ItemTogglerForController>();
  auto* tutorials = services->AddComponent<TutorialPopUpManager>();
  tutorials->tutorialPopUpPrefab = engine::Templates::Get("TutorialWindow");
  tutorials->tutorialPopUps = TutorialPopUpManager::ReadTutorialPopUps(TutorialPopUpManager::ShippedTutorialList());
}
