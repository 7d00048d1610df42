#pragma once
// ItemPartTemplates: the authored pieces item scripts make while the game runs (the amount label
// on stones and piles, the mana flow token, the item choice dialog), read from content/templates/
// (the dialog from content/carvings/, beside its tiles) and handed to the scene's managers; the
// same folder holds the dungeon event objects (the locket, the courier with its parcel, the
// defeated boss, the vision of the chosen boss) that rooms place by name.
#include "platform/ui/ui_template_reader.h"

class GameFlowManager;
class GameManager;

namespace ItemPartTemplates {

/// Registers every template of content/templates/ by its file name, read when first used.
void RegisterAll();
/// The keys the folder's templates are read with (the engine's, sprites, world texts, the event
/// scripts', the map's and the mini-games').
const engine::UiTemplateReader::Readers& Readers();
/// Gives the run director and the battle flow the templates their items ask for.
void Install(GameManager& run, GameFlowManager& flow);

}  // namespace ItemPartTemplates
