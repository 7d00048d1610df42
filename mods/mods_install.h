#pragma once
// The mod managers of the game: the modpack manager, the item loader, the card-text writer and
// the schema documents' writer on one object kept across scenes, with the item loader's
// templates and cell picture and the card-text writer's card windows.
namespace engine {
class GameObject;
}
class ModItemLoader;
class ModTextGen;

namespace ModsInstall {
/// Makes the object "Mods" with the three managers once (later calls keep it) and loads the
/// packs the settings file lists.
engine::GameObject* Install();
/// Gives the item loader its authored parts: the mod item and placeholder templates of
/// content/mods/, the template root the mod items are made under, and the placeholder cell.
void GiveTemplates(ModItemLoader& loader);
/// Gives the card-text writer the card windows it reads the game's own texts from.
void GiveCards(ModTextGen& generator);
}  // namespace ModsInstall
