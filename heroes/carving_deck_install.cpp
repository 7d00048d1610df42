// CarvingDeckInstall: the deck's templates, starter deck and hand strip in the scene.
#include "heroes/carving_deck_install.h"

#include <stdexcept>

#include "heroes/carving_templates.h"
#include "heroes/ui_carving_spacer_master.h"
#include "heroes/zodo.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

namespace {

/// The hand strip hangs its carvings 1.5 below it, along the bottom of the screen.
constexpr engine::Vector3 kHandStripAt{0, -3.4f, 0};

engine::GameObject* Template(const char* name) {
  engine::GameObject* found = engine::Templates::Get(name);
  if (!found) engine::Debug::LogError(std::string("The carving deck has no template ") + name);
  return found;
}

/// The starter deck by item name, as the config file lists it.
void ReadStarterDeck(Zodo& deck) {
  const auto file = engine::Application::contentPath() / "config" / "carving_deck.json";
  const std::optional<std::string> text = engine::File::ReadAllText(file);
  std::string why = "cannot be read";
  const std::optional<engine::OrderedJson> json = text ? engine::JsonText::Parse(*text, &why) : std::nullopt;
  if (!json || !json->is_object()) {
    engine::Debug::LogError(file.string() + ": " + why);
    return;
  }
  for (const auto& [key, value] : json->items()) {
    if (key != "starterCarvings") {
      engine::Debug::LogError(file.string() + ": unknown key \"" + key + "\"");
      continue;
    }
    for (const auto& name : value) {
      if (engine::GameObject* carving = engine::Templates::Get(name.get<std::string>())) {
        deck.starterCarvings.emplace_back(carving);
      } else {
        engine::Debug::LogError(file.string() + ": starterCarvings: no item named " + name.dump());
      }
    }
  }
}

}  // namespace

void CarvingDeckInstall::Install(Zodo& deck) {
  CarvingTemplates::RegisterAll();
  deck.spacerPrefabUIRedo = Template("CarvingTile");
  deck.spacerPrefab = Template("CarvingHandSlot");
  deck.vuziAdditionalUIPrefab = Template("VuziAdditionalUI");
  deck.cardOverlayPrefab = Template("CarvingPileView");
  deck.damagePrefab = Template("ClearDamageLabel");
  // Carvings fly between the piles as the pets' pictures do to and from the line.
  deck.itemAnimationProxyPrefab = Template("PetProxy");
  ReadStarterDeck(deck);
  if (engine::GameObject* strip = Template("CarvingHandStrip")) {
    engine::GameObject* hand = engine::Instantiate(*strip, kHandStripAt, 0);
    hand->AddComponent<UICarvingSpacerMaster>();
    hand->SetActive(false);
    deck.carvingSpacerCanvas = hand;
  }
}
