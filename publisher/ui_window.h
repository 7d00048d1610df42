#pragma once
// The shell's windows: elements that show and hide with their object, and windows opened by id
// from the templates under "UI/", each in a layer group. The game defines no window of its own.
#include <any>
#include <string_view>

#include "platform/core/component.h"

enum class UIGroupId { First, Second, Third, Tips, Loading };
inline constexpr UIGroupId kUIGroupIds[] = {UIGroupId::First, UIGroupId::Second, UIGroupId::Third, UIGroupId::Tips,
                                             UIGroupId::Loading};

enum class UIWindowId {
  UICommonConfirmWindow,
  UICommonTipWindow,
  UIWaitingWindow,
  UILoginWindow,
  UIRoomListWindow,
  UICommonWindow,
  UICreateRoomWindow,
  UIJoinRoomWindow,
  UILobbyCodeWindow,
};

[[nodiscard]] std::string_view NameOf(UIGroupId id);
[[nodiscard]] std::string_view NameOf(UIWindowId id);

class UIElementBase : public engine::Component {
 public:
  /// Whether it is enabled on an active object.
  [[nodiscard]] bool Visible() const { return isActiveAndEnabled(); }
  void Show();
  void Hide();

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}

 protected:
  void Awake() override { OnAwake(); }
  void Start() override { OnStart(); }
  void Update() override { OnUpdate(); }
};

class UIWindowBase : public UIElementBase {
 public:
  [[nodiscard]] virtual UIGroupId GroupId() const = 0;
  [[nodiscard]] virtual UIWindowId WindowId() const = 0;
  /// Names the object after the window id and stretches it over its parent.
  virtual void OnInit(const std::any& data);
  virtual void OnOpen(const std::any& /*data*/) {}
  virtual void OnClose() {}

  /// Closes this window through the shell's UI component.
  void Close();
};
