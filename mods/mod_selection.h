#pragma once
// ModSelection: the mod screen. One row per modpack the last scan found; the player enables and
// disables packs, switches mod debugging, reloads every pack and opens a pack's website or
// folder. Made from the template "ModSelection" (content/mods/screen/).
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Toggle;
class Transform;
}  // namespace engine

class ModSelection : public engine::Cloneable<ModSelection> {
 public:
  static constexpr const char* kTemplate = "ModSelection";
  /// Seconds after opening during which the toggles' handler ignores their first settling.
  static constexpr float kToggleSettleSeconds = 0.5f;

  bool finished = false;
  /// The window's box: when its closing animation deactivates it, the window goes.
  engine::Ref<engine::Animator> eventBoxAnimator;
  engine::Ref<engine::Transform> modListParent;
  /// One row, carrying a ModpackInfoDisplay.
  engine::Ref<engine::GameObject> modpackInfoPrefab;
  engine::Ref<engine::Toggle> debuggingToggle;
  engine::Ref<engine::Button> reloadButton;
  engine::Ref<engine::Button> closeButton;
  /// The address waiting for the player's yes.
  std::string tempURL;
  float timePassed = 0;

  /// The mod screen under the canvas tagged "UI Canvas", else the first canvas (the title's mods button, the debug
  /// menu's Ctrl+M); none without a canvas (logged).
  static ModSelection* Open();
  /// The text of a key in the current language (the key itself without a language service).
  [[nodiscard]] static std::string Translated(const std::string& key);

  /// Rebuilds the rows from the modpack manager's list (none without a manager).
  void LoadData();
  void ToggleDebugging(bool on);
  /// Every pack unloaded, scanned and loaded again from the settings file.
  void ReloadModpacks();
  /// Opens a web address (http or https only) with the system's handler.
  static void OpenLink(const std::string& link);
  /// Asks first, with the address as the question's description.
  void OpenLinkConfirm(const std::string& url);
  void ChangeToggles();
  void EndEvent();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};
