// ModSelection: the mod screen's window: its rows, the debugging switch, the reload and closing.
#include "mods/mod_selection.h"

#include <regex>

#include "backpack/item_movement.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "frontend/confirmation_manager.h"
#include "frontend/menu_manager.h"
#include "mods/mod_loader.h"
#include "mods/mod_meta_save.h"
#include "mods/mod_screen_templates.h"
#include "mods/modpack_info_display.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/system/open_url.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/toggle.h"
#include "presentation/sound_manager.h"
#include "run/game_manager.h"

std::string ModSelection::Translated(const std::string& key) {
  return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key;
}

ModSelection* ModSelection::Open() {
  // Must come before Templates::Get below, which finds the window by the name it was registered
  // under.
  ModScreenTemplates::RegisterAll();
  // Beside the windows it opens (confirmations, message boxes), which come on top of it.
  engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
  if (!canvas) {
    if (auto* first = engine::FindObjectOfType<engine::Canvas>()) canvas = &first->gameObject();
  }
  // A missing canvas and a missing template end in the same error, so the template is not even
  // looked up without a canvas.
  engine::GameObject* authored = canvas ? engine::Templates::Get(kTemplate) : nullptr;
  if (!authored) {
    engine::Debug::LogError("The mod screen cannot be shown: no canvas or no template");
    return nullptr;
  }
  engine::GameObject* window = engine::Instantiate(*authored, &canvas->transform());
  // Puts the window after its siblings, so it is drawn over what is already on the canvas.
  window->transform().SetAsLastSibling();
  return window->GetComponent<ModSelection>();
}

// Connects the controls to their handlers. Each reference is tested because a template may leave
// its key out.
void ModSelection::Awake() {
  if (debuggingToggle) debuggingToggle->onValueChanged.AddListener([this](bool on) { ToggleDebugging(on); });
  if (reloadButton) reloadButton->onClick.AddListener([this] { ReloadModpacks(); });
  if (closeButton) closeButton->onClick.AddListener([this] { EndEvent(); });
}

void ModSelection::Start() {
  LoadData();
}

void ModSelection::LoadData() {
  if (!modListParent) return;
  // Walks a copy of the child list: destroying a row at once changes the parent's own list during
  // the loop.
  for (engine::Transform* row : std::vector<engine::Transform*>(modListParent->children())) {
    engine::DestroyImmediate(&row->gameObject());
  }
  // Checked after the old rows are gone, so without a loader the list ends up empty instead of
  // stale.
  if (!ModLoader::main || !modpackInfoPrefab) return;
  for (const auto& pack : ModLoader::main->modpacks) {
    engine::GameObject* row = engine::Instantiate(*modpackInfoPrefab, modListParent.get());
    if (auto* display = row->GetComponent<ModpackInfoDisplay>()) display->SetModpack(pack);
  }
}

void ModSelection::Update() {
  // Stops adding up once the limit is passed. At 60 frames a second that takes about 30 frames.
  if (timePassed < kToggleSettleSeconds) timePassed += engine::Time::deltaTime();
  // The toggle follows the switch, so a refused confirmation puts it back.
  if (debuggingToggle && Singleton::Instance) debuggingToggle->SetIsOnWithoutNotify(Singleton::Instance->modDebugging);
  // Second half of closing: EndEvent plays "Out", and once that has deactivated the box the whole
  // window is destroyed. Returning here avoids building rows for a window that is going away.
  if (eventBoxAnimator && !eventBoxAnimator->gameObject().activeInHierarchy()) {
    engine::Destroy(&gameObject());
    return;
  }
  if (ModLoader::main && ModLoader::main->dataReady) {
    LoadData();
    // Clears the flag so that one finished load rebuilds the rows once and not in every frame.
    ModLoader::main->dataReady = false;
  }
}

void ModSelection::ToggleDebugging(bool on) {
  Singleton* state = Singleton::Instance;
  // Ignores a change to the value already held, so it neither asks nor saves.
  if (!state || on == state->modDebugging) return;
  // Switching off takes effect and is saved at once; only switching on asks the player first.
  if (!on) {
    state->modDebugging = false;
    ModMetaSave::SaveModData();
    return;
  }
  ConfirmationManager::CreateConfirmation(Translated("modDebugWarning"), "", [] {
    // The answer comes later, so the singleton is looked up again and not carried over from the
    // call. Nothing of the window is captured either, so the answer works without it.
    if (!Singleton::Instance) return;
    Singleton::Instance->modDebugging = true;
    ModMetaSave::SaveModData();
  });
}

void ModSelection::ReloadModpacks() {
  if (!ModLoader::main) return;
  // The rows are not rebuilt here; Update does that when the loader's dataReady flag is set.
  ModLoader::main->ReloadModpacks();
  ModMetaSave::SaveModData();
}

void ModSelection::OpenLink(const std::string& link) {
  // Only web addresses leave the game: a pack's text must not start a program or open a file.
  static const std::regex web(R"(^https?://[^\s]+$)", std::regex::icase);
  // The whole text must fit the pattern: an upper-case scheme passes, while a file path or an
  // address containing a space is logged and dropped.
  if (!std::regex_match(link, web)) {
    engine::Debug::LogWarning("Not a web address, not opened: " + link);
    return;
  }
  engine::Application::OpenURL(link);
}

void ModSelection::OpenLinkConfirm(const std::string& url) {
  tempURL = url;
  ConfirmationManager::CreateConfirmation(Translated("modURLConfirm"), url, [self = engine::Ref<ModSelection>(this)] {
    // The window may be gone when the answer arrives; the Ref then tests false. Emptying tempURL
    // after opening makes a repeated answer do nothing.
    if (!self || self->tempURL.empty()) return;
    OpenLink(self->tempURL);
    self->tempURL.clear();
  });
}

void ModSelection::ChangeToggles() {
  if (timePassed < kToggleSettleSeconds) return;
  ItemMovement::ConsiderChangingAllShaders();
}

void ModSelection::EndEvent() {
  // Closing runs once, so further clicks during the closing animation do not restart it or repeat
  // the sound.
  if (finished) return;
  finished = true;
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
  if (eventBoxAnimator) eventBoxAnimator->Play("Out");
  if (Singleton::Instance) Singleton::Instance->showingOptions = false;
  // In a run, the items become clickable again; from the title menu, its buttons come back
  // instead.
  if (GameManager::main) {
    GameManager::main->SetAllItemColliders(true);
    GameManager::main->viewingEvent = false;
  } else if (MenuManager::main) {
    MenuManager::main->ShowButtons();
  }
}
