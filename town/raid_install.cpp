/*
 * Turns the raid and hint settings into scene objects in two stages: the Read functions parse JSON
 * into plain layouts, throwing on lists of the wrong length, and the Install functions build from
 * those layouts. Everything the player would see starts switched off: the overlay, raiders'
 * parent, panels, arrows and bubbles are inactive, and the embers do not play by themselves. Later
 * code reaches them through the references stored in the components.
 */
#include "town/raid_install.h"

#include <stdexcept>

#include "core/pixel_art_sprites.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "town/overworld_animations_manager.h"
#include "town/overworld_tutorials.h"
#include "town/raid_manager.h"

namespace town {
namespace {

using engine::GameObject;
using engine::OrderedJson;
using engine::Vector2;
using Fields = authored::Fields;

engine::Transform* Marker(const std::string& name, float x, float y, engine::Transform& parent) {
  GameObject* made = GameObject::Create(name, &parent);
  made->transform().SetPosition({x, y, 0});
  return &made->transform();
}

std::vector<engine::Ref<GameObject>> Templates(const std::vector<std::string>& names) {
  std::vector<engine::Ref<GameObject>> made;
  for (const std::string& name : names) made.push_back(authored::TemplateNamed(name));
  return made;
}

}  // namespace

RaidLayout ReadRaid(const OrderedJson& value) {
  Fields fields(value);
  RaidLayout raid;
  fields.With("areas", [&](const OrderedJson& v) {
    Fields::Each(v, [&](const OrderedJson& entry, size_t) {
      std::vector<float> corners;
      for (const auto& number : Fields::List(entry)) corners.push_back(ReadAuthored<float>(number));
      // The order matters as much as the count: [-10, 8, 12, -6] puts the upper left marker at
      // (-10, 8) and the lower right one at (12, -6).
      if (corners.size() != 4) throw std::invalid_argument("expected [left, top, right, bottom]");
      raid.areas.push_back(corners);
    });
    if (raid.areas.size() != 2) throw std::invalid_argument("expected two areas");
  });
  fields.Read("objectsToSpawn", raid.objectsToSpawn);
  fields.Read("objectsToSpawOnce", raid.objectsToSpawOnce);
  fields.With("redArea", [&](const OrderedJson& v) {
    Fields area(v);
    area.ReadVector("centre", raid.redCentre);
    area.ReadVector("size", raid.redSize);
    area.Read("color", raid.redColor);
    area.Done();
    if (raid.redColor.size() != 4) throw std::invalid_argument("redArea.color: expected [r, g, b, a]");
  });
  fields.ReadVector("particles", raid.particles);
  fields.Done();
  return raid;
}

HintsLayout ReadHints(const OrderedJson& value) {
  Fields fields(value);
  HintsLayout hints;
  fields.ReadVector("arrowStore", hints.arrowStore);
  fields.ReadVector("arrowReza", hints.arrowReza);
  fields.Done();
  return hints;
}

RaidManager* InstallRaid(const RaidLayout& layout) {
  GameObject* root = GameObject::Create("Raid");
  auto* raid = root->AddComponent<RaidManager>();
  raid->SetEnabled(false);
  // A layout without exactly two areas leaves all four markers unset, which also keeps the
  // indexing below within bounds.
  if (layout.areas.size() == 2) {
    const auto& a = layout.areas[0];
    const auto& b = layout.areas[1];
    raid->upperLeft = Marker("UpperLeft", a[0], a[1], root->transform());
    raid->lowerRight = Marker("LowerRight", a[2], a[3], root->transform());
    raid->upperLeft2 = Marker("UpperLeft2", b[0], b[1], root->transform());
    raid->lowerRight2 = Marker("LowerRight2", b[2], b[3], root->transform());
  }
  raid->objectsToSpawn = Templates(layout.objectsToSpawn);
  raid->objectsToSpawOnce = Templates(layout.objectsToSpawOnce);
  GameObject* raiders = GameObject::Create("RaidObjects", &root->transform());
  // Objects put under this parent stay inactive until the parent itself is switched on.
  raiders->SetActive(false);
  raid->npcRaidParent = &raiders->transform();

  GameObject* red = GameObject::Create("RedArea", &root->transform());
  red->transform().SetPosition({layout.redCentre.x, layout.redCentre.y, 0});
  // The configured size is used as a scale, so it equals world units only as far as the square
  // sprite is one unit wide.
  red->transform().SetLocalScale({layout.redSize.x, layout.redSize.y, 1});
  auto* overlay = red->AddComponent<engine::SpriteRenderer>();
  overlay->sprite = PixelArtSprites::Get("town/Blank Square");
  if (layout.redColor.size() == 4) overlay->color = {layout.redColor[0], layout.redColor[1], layout.redColor[2], layout.redColor[3]};
  // The overlay at 40 lies under the embers at 41 and the pointer arrows at 45; keep that order
  // when changing one of them.
  overlay->sortingOrder = 40;
  red->SetActive(false);
  raid->redArea = red;

  GameObject* embers = GameObject::Create("RaidParticles", &root->transform());
  GameObject* emitter = GameObject::Create("Embers", &embers->transform());
  emitter->transform().SetPosition({layout.particles.x, layout.particles.y, 0});
  auto* particles = emitter->AddComponent<engine::ParticleSystem>();
  particles->main.loop = true;
  particles->main.playOnAwake = false;
  particles->main.startLifetime = 2;
  particles->main.startSpeed = 1;
  particles->main.startSize = 0.15f;
  // Twelve embers a second, each living 2 seconds, keep about 24 alive; at speed 1 each travels
  // about 2 units.
  particles->emission.rateOverTime = 12;
  particles->sortingOrder = 41;
  raid->particleSystemParent = &embers->transform();
  return raid;
}

void InstallHintsAndEmotes(const HintsLayout& hints) {
  auto* tutorials = GameObject::Create("TownTutorials")->AddComponent<OverworldTutorials>();
  // Without the canvas or the template the panel references stay empty. OverworldTutorials skips
  // empty references, so the arrows still work alone.
  if (GameObject* ui = GameObject::FindWithTag("UI Canvas"); ui && engine::Templates::Has("Town Hints")) {
    GameObject* panels = engine::Instantiate(*engine::Templates::Get("Town Hints"), &ui->transform());
    // Finds a panel by its name in the template and hides it. A missing name gives null, and that
    // hint then shows no panel.
    const auto panel = [&](const char* name) -> GameObject* {
      engine::Transform* found = panels->transform().Find(name);
      if (found) found->gameObject().SetActive(false);
      return found ? &found->gameObject() : nullptr;
    };
    tutorials->destroyStoreTutorial = panel("DestroyStore");
    tutorials->destroyStoreTip = panel("DestroyStoreTip");
    tutorials->tellReza1Tutorial = panel("TellReza1");
    tutorials->tellReza2Tutorial = panel("TellReza2");
    tutorials->buildStoreTutorial = panel("BuildStore");
  }
  const auto arrow = [](const char* name, Vector2 at) {
    GameObject* made = GameObject::Create(name);
    made->transform().SetPosition({at.x, at.y, 0});
    auto* sprite = made->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = PixelArtSprites::Get("town/Arrow");
    sprite->sortingOrder = 45;
    made->SetActive(false);
    return made;
  };
  tutorials->arrowStore = arrow("ArrowStore", hints.arrowStore);
  tutorials->arrowReza = arrow("ArrowReza", hints.arrowReza);

  // Without the template an empty object stands in. It has no children, so the manager exists but
  // its animation list stays empty.
  GameObject* bubbles = engine::Templates::Has("Emote Bubbles") ? engine::Instantiate(*engine::Templates::Get("Emote Bubbles"))
                                                                 : GameObject::Create("Emote Bubbles");
  auto* emotes = bubbles->AddComponent<Overworld_Animations_Manager>();
  for (engine::Transform* child : bubbles->transform().children()) {
    // The child's name is read as the enum value, so each bubble in the template must be named
    // after an Animation_Type. Renaming one breaks its link to the emotion.
    const auto type = ReadEnum<Overworld_Animations_Manager::Animation_Type>(OrderedJson(child->gameObject().name));
    emotes->animations.push_back({type, &child->gameObject()});
    child->gameObject().SetActive(false);
  }
}

}  // namespace town
