// Overworld_Manager: the announcement windows of what the town has just gained.
#include "town/overworld_manager.h"

#include "platform/core/templates.h"

namespace {

engine::GameObject* OpenAnnouncement() {
  if (!engine::Templates::Has("NewItemWindow")) return nullptr;
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  engine::GameObject* window = engine::Instantiate(*engine::Templates::Get("NewItemWindow"), canvas ? &canvas->transform() : nullptr);
  window->transform().SetAsLastSibling();
  return window;
}

}  // namespace

engine::GameObject* Overworld_Manager::OpenNewItemsWindow(const std::vector<Item2*>&) { return OpenAnnouncement(); }

engine::GameObject* Overworld_Manager::OpenNewMissionWindow(const std::shared_ptr<Missions>&) { return OpenAnnouncement(); }

engine::GameObject* Overworld_Manager::OpenNewLoreWindow(const std::string&) { return OpenAnnouncement(); }

engine::GameObject* Overworld_Manager::OpenNewSimpleImageWindow(const engine::SpritePtr&, const std::string&, const std::string&,
                                                               const std::string&) {
  return OpenAnnouncement();
}

engine::GameObject* Overworld_Manager::OpenNewConstructionWindow(const Overworld_Structure&) { return OpenAnnouncement(); }

engine::GameObject* Overworld_Manager::OpenNewConstructionWindow(const SellingTile&) { return OpenAnnouncement(); }

engine::GameObject* Overworld_Manager::OpenNewCharacterWindow(Character::CharacterName) { return OpenAnnouncement(); }

engine::GameObject* Overworld_Manager::OpenNewCostumeWindow(const engine::AnimatorController&) { return OpenAnnouncement(); }
