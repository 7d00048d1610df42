// FrontendTemplates: the readers of the front end's own keys.
#include "frontend/frontend_templates.h"

#include <string>

#include "core/close_window_button.h"
#include "core/digital_input_select_on_button.h"
#include "core/single_ui.h"
#include "frontend/replacement_text.h"
#include "frontend/run_tallyer.h"
#include "heroes/authored_templates.h"
#include "heroes/authored_fields.h"
#include "heroes/item_part_templates.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

void ReadSingleUI(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* window = object.AddComponent<SingleUI>();
  window->openState = window->closeState = SingleUI::State::Instant;
  fields.Read("destroyOnClose", window->destroyOnClose);
  fields.Done();
}

void ReadCloseWindowButton(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* button = object.AddComponent<engine::Button>();
  button->targetGraphic = object.GetComponent<engine::Image>();
  fields.With("padButton", [&](const OrderedJson& name) {
    object.AddComponent<DigitalInputSelectOnButton>()->keyNames = {name.get<std::string>()};
  });
  fields.Done();
  object.AddComponent<CloseWindowButton>();
}

void ReadReplacementText(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* text = object.AddComponent<ReplacementText>();
  fields.Read("key", text->key);
  fields.Done();
}

void ReadRunTallyer(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* tally = object.AddComponent<RunTallyer>();
  fields.With("textParent", [&](const OrderedJson& path) { tally->textParent = &Ui::Find(root, path.get<std::string>()).transform(); });
  fields.With("textPrefab", [&](const OrderedJson& name) { tally->textPrefab = authored::TemplateNamed(name.get<std::string>()); });
  fields.Done();
}

}  // namespace

const Ui::Readers& FrontendTemplates::Readers() {
  static const Ui::Readers readers = [] {
    Ui::Readers made = ItemPartTemplates::Readers();
    made.extraKeys.emplace("singleUI", ReadSingleUI);
    made.extraKeys.emplace("closeWindowButton", ReadCloseWindowButton);
    made.extraKeys.emplace("replacementText", ReadReplacementText);
    made.extraKeys.emplace("runTallyer", ReadRunTallyer);
    return made;
  }();
  return readers;
}

void FrontendTemplates::RegisterAll() {
  for (const char* folder : {"tutorial", "statistics"}) Ui::RegisterFolder(folder, Readers);
}
