// ModpackInfoDisplay: one pack's row of the mod screen and its buttons.
#include "mods/modpack_info_display.h"

#include <filesystem>
#include <optional>

#include "core/workshop_wizard.h"
#include "frontend/confirmation_manager.h"
#include "mods/mod_selection.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/system/open_url.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "platform/text/text.h"
#include "run/game_manager.h"

namespace {

using Info = ModLoader::ModpackInfo;

// Labels are optional: a row authored without one of them just doesn't show that text.
void Show(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Uses find because the pack is const and may have no entry for a type, which then counts as 0.
std::string Count(const Info& pack, Info::ModType type) {
  const auto found = pack.modCount.find(type);
  return std::to_string(found == pack.modCount.end() ? 0 : found->second);
}

/// The folder itself when it lies inside "Mods/" (links resolved), else nothing.
std::optional<std::filesystem::path> InsideModsFolder(const std::string& folder) {
  std::error_code error;
  const auto mods = std::filesystem::weakly_canonical(ModLoader::ModsFolder(), error);
  const auto resolved = std::filesystem::weakly_canonical(folder, error);
  if (error) return std::nullopt;
  // Both paths are resolved before comparing, so links and ".." parts cannot disguise the real
  // place. "Mods/a" gives "a" and is accepted; a folder beside Mods gives a path starting with
  // ".." and is refused, as is Mods itself, which gives ".".
  const auto relative = resolved.lexically_relative(mods);
  if (relative.empty() || *relative.begin() == ".." || relative == ".") return std::nullopt;
  return resolved;
}

}  // namespace

void ModpackInfoDisplay::Awake() {
  // The listeners are connected once here, and each handler checks the current modpack itself, so
  // SetModpack can swap the pack without connecting them again.
  if (modEnabledUI) modEnabledUI->onValueChanged.AddListener([this](bool on) { onToggle(on); });
  if (modWebsiteBtn) modWebsiteBtn->onClick.AddListener([this] { OpenLinkConfirm(); });
  if (modOriginBtn) modOriginBtn->onClick.AddListener([this] { OriginButton(); });
  if (modErrorBtn) modErrorBtn->onClick.AddListener([this] { OnErrorButton(); });
}

// Passing null clears the pack, but RefreshUI then returns early, so the widgets keep showing the
// previous one.
void ModpackInfoDisplay::SetModpack(std::shared_ptr<Info> shown) {
  modpack = std::move(shown);
  RefreshUI();
}

void ModpackInfoDisplay::RefreshUI() {
  if (!modpack) return;
  Show(modNameUI, ModSelection::Translated(modpack->displayName));
  Show(modAuthorUI, ModSelection::Translated(modpack->author));
  Show(modDescriptionUI, ModSelection::Translated(modpack->description));
  Show(modVersionUI, "v" + modpack->modVersion);
  if (modIconUI) modIconUI->sprite = modpack->icon;
  if (modOriginIconUI) {
    // Any origin other than Folder or Zip gets the Steam icon.
    modOriginIconUI->sprite = modpack->origin == Info::Origin::Folder ? OriginFolder
                              : modpack->origin == Info::Origin::Zip  ? OriginZip
                                                                      : OriginSteam;
  }
  // Set without notifying, because a notification would call onToggle, which itself ends in
  // RefreshUI. The toggle follows `loaded`, the pack's actual state, and not the last click.
  if (modEnabledUI) modEnabledUI->SetIsOnWithoutNotify(modpack->loaded);
  if (modWebsiteBtn) modWebsiteBtn->gameObject().SetActive(!modpack->website.empty());
  Show(itemsAddedUI, Count(*modpack, Info::ModType::AddItem));
  Show(enemiesAddedUI, Count(*modpack, Info::ModType::AddEnemy));
  Show(assetsReplacedUI, Count(*modpack, Info::ModType::ReplaceAsset));
  if (modErrorBtn) modErrorBtn->gameObject().SetActive(!modpack->loadable);
}

void ModpackInfoDisplay::Update() {
  if (ModLoader::main && ModLoader::main->dataReady) {
    RefreshUI();
    ModLoader::main->dataReady = false;
  }
}

void ModpackInfoDisplay::onToggle(bool on) {
  if (!modpack || !ModLoader::main) return;
  if (!modpack->loadable) {
    // The click has already switched the toggle on, so it is put back, again without triggering
    // this handler.
    if (modEnabledUI) modEnabledUI->SetIsOnWithoutNotify(false);
    return;
  }
  if (!modpack->loaded && on) ModLoader::main->LoadModpack(*modpack);
  // At most one of the two branches runs per click, as they need opposite values of `on`. A click
  // that already agrees with the pack's state only refreshes the row.
  if (modpack->loaded && !on) {
    if (engine::FindObjectOfType<GameManager>()) {
      // Mod items may be in the bag: the player decides.
      ConfirmationManager::CreateConfirmation(ModSelection::Translated("modUnloadWarning"), ModSelection::Translated("modUnloadWarning2"),
                                              [self = engine::Ref<ModpackInfoDisplay>(this)] {
                                                if (self) self->UnloadInternal();
                                              });
    } else {
      UnloadInternal();
    }
  }
  // While the question is still open the pack remains loaded, so this turns the toggle back on; it
  // goes off only once UnloadInternal has unloaded the pack. Declining therefore needs no handling
  // of its own.
  RefreshUI();
}

void ModpackInfoDisplay::UnloadInternal() {
  // Checks `loaded` again because the pack may have been unloaded between the question and the
  // answer.
  if (modpack && modpack->loaded && ModLoader::main) ModLoader::main->UnloadModpack(*modpack, false, false);
  RefreshUI();
}

void ModpackInfoDisplay::OnErrorButton() {
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  engine::GameObject* authored = engine::Templates::Get("MessageBox");
  // Everything needed is checked before Instantiate, so a missing canvas or template leaves no
  // half-built box behind.
  if (!modpack || !canvas || !authored) return;
  engine::GameObject* box = engine::Instantiate(*authored, &canvas->transform());
  if (auto* wizard = box->GetComponent<WorkshopWizard>()) {
    wizard->wizardMode = false;
    wizard->SetMessage(modpack->errorCause, WorkshopWizard::Action::Dismiss);
  }
  // Only labels on objects named "Title" are changed, so renaming that object in the template
  // would leave its authored text in place.
  for (engine::TextLabel* label : box->GetComponentsInChildren<engine::TextLabel>(true)) {
    if (label->gameObject().name == "Title") label->SetText(ModSelection::Translated("modLoadError"));
  }
}

void ModpackInfoDisplay::OpenLinkConfirm() {
  if (!modpack || modpack->website.empty()) return;
  ConfirmationManager::CreateConfirmation(ModSelection::Translated("modURLConfirm"),
                                          engine::Text::ReplaceAll(ModSelection::Translated("modURLWarning"), "/x", modpack->website),
                                          [website = modpack->website] { ModSelection::OpenLink(website); });
}

void ModpackInfoDisplay::OriginButton() {
  if (!modpack || modpack->origin != Info::Origin::Folder) return;
  // Only the pack's own folder opens, never a place a link or a saved path points to.
  if (const auto folder = InsideModsFolder(modpack->baseDir)) {
    // Opens the resolved path that was checked, not the raw baseDir.
    engine::Application::OpenURL(folder->string());
  } else {
    engine::Debug::LogWarning("A modpack folder outside the Mods folder is not opened: " + modpack->baseDir);
  }
}
