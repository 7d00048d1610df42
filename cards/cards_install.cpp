// The cards' part of a scene.
#include "cards/cards_install.h"

#include <stdexcept>

#include "cards/card.h"
#include "cards/card_manager.h"
#include "cards/card_template_reader.h"
#include "core/singleton.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"

namespace cards {
namespace {

/// The glossary's term keys, as authored.
std::vector<std::string> GlossaryTerms() {
  // A glossary that fails to load never stops the install: each failure below is thrown inside the
  // try, logged once, and answered with an empty list.
  const auto file = engine::Application::contentPath() / "config" / "glossary.json";
  // This default is the logged reason when the file gives no text, since Parse, which is handed
  // the string, then does not run.
  std::string why = "cannot be read";
  const std::optional<std::string> text = engine::File::ReadAllText(file);
  const std::optional<engine::OrderedJson> document = text ? engine::JsonText::Parse(*text, &why) : std::nullopt;
  try {
    if (!document || !document->is_object()) throw std::invalid_argument(why);
    for (const auto& [key, value] : document->items()) {
      // One unexpected key rejects the whole file, so even a valid "strings" list beside it is
      // dropped.
      if (key != "strings") throw std::invalid_argument("unknown key \"" + key + "\"");
    }
    // An object without "strings" is accepted and gives an empty list.
    return document->value("strings", std::vector<std::string>{});
  } catch (const std::exception& e) {
    engine::Debug::LogError("glossary " + file.string() + " skipped: " + e.what());
    return {};
  }
}

}  // namespace

void InstallCards(engine::Canvas& cardCanvas) {
  // Runs ahead of the two template lookups by name further down.
  CardTemplateReader::RegisterAll();
  engine::GameObject& canvasObject = cardCanvas.gameObject();
  auto* scaler = canvasObject.GetComponent<engine::CanvasScaler>();
  if (!scaler) scaler = canvasObject.AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = Card::kCanvasReference;
  cardCanvas.FitToScreen();
  // Call this once per canvas: unlike the scaler, the manager is added without looking for an
  // existing one.
  auto* glossary = canvasObject.AddComponent<CardManager>();
  glossary->simpleCardPrefab = engine::Templates::Get("SimpleCard");
  glossary->strings = GlossaryTerms();
  if (Singleton::Instance) Singleton::Instance->cardPrefabstandby = engine::Templates::Get("Card");
}

}  // namespace cards
