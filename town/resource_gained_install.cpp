/*
 * Builds panels that report resource gains: two template readers turn authored keys into
 * components, and an installer sets up the manager that clones the finished panels. Each reader
 * adds its component to the object that carries the key, then fills its references from paths
 * resolved against the template's root. The installer hands the manager a prefab and a parent row.
 * From then on the manager makes the panels and the row places them.
 */
#include "town/resource_gained_install.h"

#include "core/pixel_art_sprites.h"
#include "core/ui_kit.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "platform/animation/animator.h"
#include "platform/core/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text_label.h"
#include "presentation/explanation_group.h"
#include "town/resource_gained_manager.h"
#include "town/resource_gained_panel.h"
#include "town/town_template_readers.h"

namespace town {
namespace {

namespace Ui = engine::UiTemplateReader;
using engine::GameObject;
using engine::OrderedJson;
using Fields = authored::Fields;

// Resolves an authored path to a component of the type the field holds, so T is deduced from the
// field and never spelled out at the call.
template <class T>
void At(Fields& fields, const char* key, GameObject& root, engine::Ref<T>& field) {
  fields.With(key, [&](const OrderedJson& v) { field = Ui::ComponentAt<T>(root, v); });
}

void ReadPanel(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* panel = object.AddComponent<ResourceGainedPanel>();
  // Entries keep their authored order, which matters: FloorBonus falls back to the last entry when
  // none names the floor.
  fields.With("levels", [&](const OrderedJson& v) {
    Fields::Each(v, [&](const OrderedJson& entry, size_t) {
      Fields level(entry);
      ResourceGainedPanel::Levels made;
      level.Read("level", made.level);
      level.Read("floorBonus", made.floorBonus);
      level.Done();
      panel->levels.push_back(made);
    });
  });
  fields.Read("speed", panel->speed);
  At(fields, "titleText", root, panel->titleText);
  At(fields, "resourceImage", root, panel->resourceImage);
  At(fields, "totalHeldNumberText", root, panel->totalHeldNumberText);
  At(fields, "totalHeldNumberTextAnimation", root, panel->totalHeldNumberTextAnimation);
  fields.With("explanationParent", [&](const OrderedJson& v) { panel->explanationParent = &Ui::Find(root, v.get<std::string>()).transform(); });
  // A template name, not a path: the line is cloned once per explanation, while explanationParent
  // is an object inside this panel.
  fields.With("explanationPrefab", [&](const OrderedJson& v) { panel->explanationPrefab = authored::TemplateNamed(v.get<std::string>()); });
  auto sprite = [&](const char* key, engine::SpritePtr& field) {
    fields.With(key, [&](const OrderedJson& v) { field = PixelArtSprites::Get(v.get<std::string>()); });
  };
  sprite("foodSprite", panel->foodSprite);
  sprite("buildingMaterialSprite", panel->buildingMaterialSprite);
  sprite("treasureSprite", panel->treasureSprite);
  fields.Done();
}

// Fills the three references that ExplanationLine copies onto its panel after cloning a line.
void ReadExplanationGroup(GameObject& object, const OrderedJson& value, GameObject& root) {
  Fields fields(value);
  auto* group = object.AddComponent<ExplanationGroup>();
  At(fields, "explanationText", root, group->explanationText);
  At(fields, "currentNumberText", root, group->currentNumberText);
  At(fields, "currentNumberTextAnimation", root, group->currentNumberTextAnimation);
  fields.Done();
}

}  // namespace

// Assigning replaces a reader already held under the same key, so a repeated call leaves the same
// two entries.
void AddResourceGainReaders(Ui::Readers& readers) {
  readers.extraKeys.insert_or_assign("resourceGainedPanel", ReadPanel);
  readers.extraKeys.insert_or_assign("explanationGroup", ReadExplanationGroup);
}

void InstallResourceGains(GameObject& managers, engine::Transform& ui) {
  // Registration has to come before the look-up below, or the panel template may not be there to
  // find.
  TownTemplates::RegisterAll();
  auto* gains = managers.AddComponent<ResourceGainedManager>();
  gains->resourceGainedPanelPrefab = engine::Templates::Get("Resource Gained Panel");
  GameObject* row = ui_kit::Rect(ui, "ResourceGainedPanels", {0, 140}, {900, 260});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 20;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  // A panel's place among this row's children also sets its delay: Show reads its sibling index to
  // stagger panels that open together.
  gains->resourceGainedPanelParent = &row->transform();
}

}  // namespace town
