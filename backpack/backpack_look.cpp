// BackpackLook: reading the shared look and dressing item templates with it.
#include "backpack/backpack_look.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "backpack/item_border_background.h"
#include "backpack/item_movement.h"
#include "core/pixel_art_sprites.h"
#include "heroes/authored_number.h"
#include "items/item2.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/files.h"
#include "presentation/animated_highlight.h"
#include "publisher/follow.h"

namespace {

constexpr const char* kTemplateName = "BackpackLook";

std::vector<engine::SpritePtr> Sprites(const engine::OrderedJson& names) {
  std::vector<engine::SpritePtr> sprites;
  // One entry per name, in the authored order, because users of these lists pick sprites by index.
  // A name that is not a string throws, which Read catches.
  for (const auto& name : names) sprites.push_back(PixelArtSprites::Get(name.get<std::string>()));
  return sprites;
}

engine::Color ReadColor(const engine::OrderedJson& value) {
  // All four components are required, alpha included; the offending value goes into the message so
  // that the log shows it.
  if (!value.is_array() || value.size() != 4) throw std::invalid_argument("expected [r, g, b, a], found " + value.dump());
  return {ReadAuthored<float>(value[0]), ReadAuthored<float>(value[1]), ReadAuthored<float>(value[2]),
          ReadAuthored<float>(value[3])};
}

/// Refuses the keys of `json` that `known` does not list, naming the first.
void OnlyKnownKeys(const engine::OrderedJson& json, const std::set<std::string>& known, const std::string& where) {
  if (!json.is_object()) throw std::invalid_argument(where + "expected an object");
  for (const auto& [key, value] : json.items()) {
    // The prefix carries its own trailing dot: a stray "colour" inside the mana line is reported
    // as "manaLine.colour".
    if (!known.contains(key)) throw std::invalid_argument("unknown field \"" + where + key + "\"");
  }
}

}  // namespace

// The look lives on a template object of the current engine instead of in a static variable, so
// another engine reads its own. Later calls find that object by name and return its component,
// even when the first read failed: the file is not tried again.
const BackpackLook& BackpackLook::Get() {
  if (engine::GameObject* stored = engine::Engine::current().templates().Find(kTemplateName)) {
    return *stored->GetComponent<BackpackLook>();
  }
  auto* look = engine::Templates::Create(kTemplateName)->AddComponent<BackpackLook>();
  // Must come before MakeTemplates, which copies the outline sprites and the particle values into
  // the templates it builds.
  look->Read();
  look->MakeTemplates();
  return *look;
}

// Fields are assigned one after another, so an error stops the reading but keeps what was already
// stored. With a malformed "manaLine" the sprites above it stay loaded, while the particles keep
// their defaults and the materials stay unset. Nothing is thrown to the caller.
void BackpackLook::Read() {
  const auto path = engine::Application::contentPath() / "config" / "backpack_look.json";
  try {
    const auto text = engine::File::ReadAllText(path);
    // Thrown so that an unreadable file ends in the same log line as a parse error or a missing
    // key.
    if (!text) throw std::invalid_argument("cannot be read");
    const auto json = engine::OrderedJson::parse(*text);
    // Checked before the first assignment, so an unknown top-level key leaves every field at its
    // default. Missing keys are caught separately, by at().
    OnlyKnownKeys(json, {"outlineSprites", "movementSquareSprites", "chargesSprites", "curseSymbol", "manaLine",
                         "creationParticles", "materials"}, "");
    outlineSprites = Sprites(json.at("outlineSprites"));
    movementSquareSprites = Sprites(json.at("movementSquareSprites"));
    chargesSprites = Sprites(json.at("chargesSprites"));
    curseSymbol = PixelArtSprites::Get(json.at("curseSymbol").get<std::string>());
    const auto& line = json.at("manaLine");
    OnlyKnownKeys(line, {"color", "width"}, "manaLine.");
    manaLineColor = ReadColor(line.at("color"));
    manaLineWidth = ReadAuthored<float>(line.at("width"));
    const auto& burst = json.at("creationParticles");
    OnlyKnownKeys(burst, {"color", "burst", "lifetime", "speed"}, "creationParticles.");
    creationParticlesColor = ReadColor(burst.at("color"));
    creationParticlesBurst = ReadAuthored<int>(burst.at("burst"));
    creationParticlesLifetime = ReadAuthored<float>(burst.at("lifetime"));
    creationParticlesSpeed = ReadAuthored<float>(burst.at("speed"));
    const auto& materials = json.at("materials");
    OnlyKnownKeys(materials, {"defaultItem", "defaultCarving", "defaultTreat", "defaultBlessing"}, "materials.");
    defaultItemMaterial = engine::Material::FromJson(materials.at("defaultItem"));
    defaultCarvingMaterial = engine::Material::FromJson(materials.at("defaultCarving"));
    defaultTreatMaterial = engine::Material::FromJson(materials.at("defaultTreat"));
    defaultBlessingMaterial = engine::Material::FromJson(materials.at("defaultBlessing"));
  } catch (const std::exception& e) {
    engine::Debug::LogError("Backpack look " + path.filename().string() + ": " + e.what());
  }
}

void BackpackLook::MakeTemplates() {
  engine::GameObject* tile = engine::Templates::Create("ItemBorderTile");
  tile->AddComponent<engine::SpriteRenderer>();
  tile->AddComponent<ItemBorderBackground>();
  itemBackgroundBorderPrefab = tile;

  itemHighlightParentPrefab = engine::Templates::Create("ItemHighlightGroup");

  engine::GameObject* piece = engine::Templates::Create("ItemHighlight");
  piece->AddComponent<engine::SpriteRenderer>();
  // The piece takes its own copy of the list at this moment; changing the look's outlineSprites
  // afterwards would not reach the template.
  piece->AddComponent<AnimatedHighlight>()->itemHighlightSprites = outlineSprites;
  itemHighlightPrefab = piece;

  engine::GameObject* burst = engine::Templates::Create("ItemCreationParticles");
  auto* particles = burst->AddComponent<engine::ParticleSystem>();
  particles->main.loop = false;
  // As long as one particle lives, since the system plays once and does not loop.
  particles->main.duration = creationParticlesLifetime;
  particles->main.startLifetime = creationParticlesLifetime;
  particles->main.startSpeed = creationParticlesSpeed;
  particles->main.startSize = 1 / PixelArtSprites::kPixelsPerUnit;
  particles->main.startColor = creationParticlesColor;
  // Nothing is emitted continuously; the particles come from the burst entry alone.
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, creationParticlesBurst, 1, 0.01f}};
  burst->AddComponent<Follow>();
  itemCreationParticlesPrefab = burst;
}

// Expects movement.size to be set already, because the pips and the curse mark are placed from it.
// Meant for one call per item template: each call creates new holder objects under the item, so a
// second would leave the first set behind as extra children.
void BackpackLook::GiveTemplateValues(ItemMovement& movement, const Item2& item) const {
  engine::Transform& root = movement.transform();
  // The tiles lie behind the picture, the outline in front of it.
  engine::GameObject* borders = engine::GameObject::Create("ItemBackgroundBorders", &root);
  // Larger z is farther from the camera, which puts the tiles behind the picture; the negative z
  // of the pips and the mark brings those forward.
  borders->transform().SetLocalPosition({0, 0, 0.1f});
  movement.itemBackgroundBordersParent = &borders->transform();
  engine::GameObject* outlines = engine::GameObject::Create("ItemHighlightBorders", &root);
  movement.itemHighlightBordersParent = &outlines->transform();
  movement.itemBackgroundBorderPrefab = itemBackgroundBorderPrefab;
  movement.itemHighlightParentPrefab = itemHighlightParentPrefab;
  movement.itemHighlightPrefab = itemHighlightPrefab;
  movement.itemCreationParticlesPrefab = itemCreationParticlesPrefab;
  movement.chargesSprites = chargesSprites;

  const engine::Vector2 size = movement.size;
  if (item.charges > 0) {
    // A row of pips along the item's top edge, from its left.
    engine::GameObject* pips = engine::GameObject::Create("Charges", &root);
    // For an item 2 wide and 1 high the row starts at (-0.8, 0.3), and three charges stand at x =
    // -0.8, -0.5 and -0.2.
    pips->transform().SetLocalPosition({-size.x / 2 + 0.2f, size.y / 2 - 0.2f, -0.2f});
    movement.chargesParent = &pips->transform();
    for (int i = 0; i < item.charges; ++i) {
      engine::GameObject* pip = engine::GameObject::Create("Charge", &pips->transform());
      pip->transform().SetLocalPosition({0.3f * float(i), 0, 0});
      auto* renderer = pip->AddComponent<engine::SpriteRenderer>();
      // Every pip starts with the empty sprite, index 0. The check is needed because a failed read
      // can leave the list empty, and front() on an empty vector is undefined.
      renderer->sprite = chargesSprites.empty() ? nullptr : chargesSprites.front();
    }
  }
  // An item can have several types, so being a curse is a matter of the list containing it,
  // wherever it stands.
  if (std::find(item.itemType.begin(), item.itemType.end(), Item2::ItemType::Curse) != item.itemType.end()) {
    engine::GameObject* mark = engine::GameObject::Create("CurseSymbol", &root);
    // The upper right corner, opposite the start of the pips: (0.7, 0.2) on an item 2 wide and 1
    // high.
    mark->transform().SetLocalPosition({size.x / 2 - 0.3f, size.y / 2 - 0.3f, -0.2f});
    auto* renderer = mark->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = curseSymbol;
    movement.curseSymbol = renderer;
  }
}
