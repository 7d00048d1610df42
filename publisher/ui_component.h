#pragma once
// UIComponent: the shell's window manager. At start it lays out one layer per group under its
// root (later groups drawn over earlier ones); a window opens from its template under "UI/" into
// the layer of its group, once, and is reused while it stays registered.
#include <any>
#include <map>

#include "platform/core/object.h"
#include "publisher/component_base.h"
#include "publisher/ui_window.h"

namespace engine {
class Transform;
}

class UIComponent : public engine::Cloneable<UIComponent, ComponentBase> {
 public:
  /// The parent of the group layers, set with the scene.
  engine::Ref<engine::Transform> m_UIRoot;

  void OnStart() override;

  /// Loads the window on its first opening (a missing template is logged and opens nothing),
  /// then shows it.
  void OpenWindow(UIWindowId id, const std::any& data = {});
  /// Hides the window; it stays registered for the next opening.
  void CloseWindow(UIWindowId id);
  void CloseWindowGroup(UIGroupId groupId);
  [[nodiscard]] bool HasWindow(UIWindowId id) const;
  [[nodiscard]] UIWindowBase* GetWindow(UIWindowId id) const;
  [[nodiscard]] bool GetWindowVisible(UIWindowId id) const;
  /// Registers the window under its id unless one is registered.
  void ResisterWindow(UIWindowBase* window);
  /// The layer of a group, once the component has started.
  [[nodiscard]] engine::Transform* GroupLayer(UIGroupId groupId) const;

 private:
  [[nodiscard]] UIWindowBase* LoadWindow(UIWindowId id) const;

  std::map<UIGroupId, engine::Ref<engine::Transform>> m_UIGroupDict;
  std::map<UIWindowId, engine::Ref<UIWindowBase>> m_WindowDict;
};
