/*
 * Teaches the template reader the share window's key on top of the front end's keys, and registers
 * the publisher's template folder with that combined table.
 */
#include "publisher/publisher_templates.h"

#include "frontend/frontend_templates.h"
#include "heroes/authored_fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "publisher/share_panel.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

// The three paths are resolved from the template's root, not from the object that carries the key.
void ReadSharePanel(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* panel = object.AddComponent<SharePanel>();
  fields.With("RImgCameraSprite", [&](const OrderedJson& path) { panel->RImgCameraSprite = Ui::ComponentAt<engine::Image>(root, path); });
  fields.With("BtnClose", [&](const OrderedJson& path) { panel->BtnClose = Ui::ComponentAt<engine::Button>(root, path); });
  fields.With("BtnShare", [&](const OrderedJson& path) { panel->BtnShare = Ui::ComponentAt<engine::Button>(root, path); });
  fields.Done();
}

const Ui::Readers& Readers() {
  static const Ui::Readers readers = [] {
    // This is a copy, so the added key stays out of the front end's own table. The static keeps
    // the result for later calls.
    Ui::Readers made = FrontendTemplates::Readers();
    made.extraKeys.emplace("sharePanel", ReadSharePanel);
    return made;
  }();
  return readers;
}

}  // namespace

void PublisherTemplates::RegisterAll() { Ui::RegisterFolder("publisher", Readers); }
