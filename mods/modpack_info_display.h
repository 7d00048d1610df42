#pragma once
// ModpackInfoDisplay: one row of the mod screen: a pack's name, author, description, version,
// icon and origin, what it adds, its enabled toggle, and its website, folder and error buttons.
#include <memory>

#include "mods/mod_loader.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
class Toggle;
}  // namespace engine

class ModpackInfoDisplay : public engine::Cloneable<ModpackInfoDisplay> {
 public:
  std::shared_ptr<ModLoader::ModpackInfo> modpack;
  engine::Ref<engine::TextLabel> modNameUI;
  engine::Ref<engine::TextLabel> modAuthorUI;
  engine::Ref<engine::TextLabel> modDescriptionUI;
  engine::Ref<engine::TextLabel> modVersionUI;
  engine::Ref<engine::Image> modIconUI;
  engine::Ref<engine::Image> modOriginIconUI;
  engine::Ref<engine::Toggle> modEnabledUI;
  engine::Ref<engine::Button> modWebsiteBtn;
  engine::Ref<engine::Button> modOriginBtn;
  /// Shown only for a pack that cannot be loaded.
  engine::Ref<engine::Button> modErrorBtn;
  engine::Ref<engine::TextLabel> itemsAddedUI;
  engine::Ref<engine::TextLabel> enemiesAddedUI;
  engine::Ref<engine::TextLabel> assetsReplacedUI;
  engine::SpritePtr OriginSteam;
  engine::SpritePtr OriginFolder;
  engine::SpritePtr OriginZip;

  void SetModpack(std::shared_ptr<ModLoader::ModpackInfo> shown);
  void RefreshUI();
  /// The enabled toggle: loads the pack, or unloads it (asking first during a run).
  void onToggle(bool on);
  void UnloadInternal();
  /// The pack's error in a message box titled with "modLoadError".
  void OnErrorButton();
  /// Asks with "modURLConfirm" and the website in "modURLWarning", then opens it.
  void OpenLinkConfirm();
  /// Opens a pack's own folder (inside "Mods/") with the system's file manager.
  void OriginButton();

 protected:
  void Awake() override;
  void Update() override;
};
