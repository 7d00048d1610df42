/*
 * Teaches the UI template reader the presentation's own keys. Each Read function handles one key:
 * it adds a component to the object being built, fills it from the JSON value and links it to
 * components already there. Those links rest on the order in which keys are read. Readers serves
 * the UI templates and AddDecorationReaders extends another reader set with the decorations.
 */
#include "presentation/presentation_templates.h"

#include <stdexcept>
#include <string>

#include "core/pixel_art_sprites.h"
#include "frontend/frontend_templates.h"
#include "heroes/authored_fields.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/render/light_2d.h"
#include "platform/ui/image.h"
#include "presentation/ambient_decorations.h"
#include "presentation/star_level_panel.h"

namespace PresentationTemplates {
namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

void ReadStarLevel(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* star = object.AddComponent<StarLevel>();
  fields.Read("score", star->score);
  fields.Done();
  // Keys are read in name order, so "image" comes before "starLevel" and its component is already
  // on the object.
  star->image = object.GetComponent<engine::Image>();
  if (!star->image) throw std::invalid_argument("a star shows itself through its own \"image\"");
}

// Throws on an unknown name, so a misspelt sprite stops the template from being read instead of
// leaving a blank star.
engine::SpritePtr Sprite(const OrderedJson& name) {
  engine::SpritePtr sprite = PixelArtSprites::Get(name.get<std::string>());
  if (!sprite) throw std::invalid_argument("no sprite " + name.dump());
  return sprite;
}

void ReadStarLevelPanel(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* panel = object.AddComponent<StarLevelPanel>();
  fields.With("starDark", [&](const OrderedJson& name) { panel->star_Dark = Sprite(name); });
  fields.With("starLight", [&](const OrderedJson& name) { panel->star_Light = Sprite(name); });
  fields.With("starLevels", [&](const OrderedJson& paths) {
    for (const OrderedJson& path : authored::Fields::List(paths)) {
      // Paths start at the template's root, not at the panel, and each star needs its StarLevel
      // before this key is read.
      StarLevel* star = Ui::ComponentAt<StarLevel>(root, path);
      star->starLevelPanel = panel;
      // The list keeps the order of the JSON array, which is the display order.
      panel->starLevels.emplace_back(star);
    }
  });
  fields.Done();
}

void ReadLight2D(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* light = object.AddComponent<engine::Light2D>();
  // Goes through a converter, as the colour is authored as an array; the plain numbers below are
  // read directly.
  fields.With("color", [&](const OrderedJson& colour) { light->color = Ui::ToColor(colour, "color"); });
  fields.Read("intensity", light->intensity);
  fields.Read("innerRadius", light->pointLightInnerRadius);
  fields.Read("outerRadius", light->pointLightOuterRadius);
  fields.Done();
}

void ReadLightFlicker(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* flicker = object.AddComponent<LightFlicker>();
  fields.ReadVector("flickAmountX", flicker->flickAmountX);
  fields.ReadVector("flickAmountY", flicker->flickAmountY);
  fields.Read("time", flicker->time);
  fields.Done();
  // Keys are read in name order: the "light2D" beside it is already there.
  flicker->light2D = object.GetComponent<engine::Light2D>();
}

void ReadFlowerWobble(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields(value).Done();
  // The object's own "animator" is read before any of these keys.
  object.AddComponent<FlowerWobble>()->animator = object.GetComponent<engine::Animator>();
}

}  // namespace

// Assigning replaces a reader already held under the same key, so a repeated call leaves the set
// unchanged.
void AddDecorationReaders(Ui::Readers& readers) {
  readers.extraKeys.insert_or_assign("light2D", ReadLight2D);
  readers.extraKeys.insert_or_assign("lightFlicker", ReadLightFlicker);
  readers.extraKeys.insert_or_assign("flowerWobble", ReadFlowerWobble);
}

const Ui::Readers& Readers() {
  // Built once on the first call from a copy of the front end's readers, so the presentation's
  // keys do not leak into the front end's set. Being static, it stays valid for callers that keep
  // the reference.
  static const Ui::Readers readers = [] {
    Ui::Readers made = FrontendTemplates::Readers();
    made.extraKeys.insert_or_assign("starLevel", ReadStarLevel);
    made.extraKeys.insert_or_assign("starLevelPanel", ReadStarLevelPanel);
    return made;
  }();
  return readers;
}

// Passes the function itself, so the reader set is not built by this line.
void RegisterAll() { Ui::RegisterFolder("presentation/templates", Readers); }

}  // namespace PresentationTemplates
