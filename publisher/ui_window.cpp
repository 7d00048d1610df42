/*
 * Gives groups and windows their names and carries out the showing, naming and closing common to
 * all windows.
 */
#include "publisher/ui_window.h"

#include <array>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "publisher/game_entry.h"
#include "publisher/ui_component.h"

// Indexed by the enum's value, so the names must keep its order and number: Tips is 3 and gives
// "Tips".
std::string_view NameOf(UIGroupId id) {
  static constexpr std::array<std::string_view, 5> names{"First", "Second", "Third", "Tips", "Loading"};
  return names[static_cast<size_t>(id)];
}

std::string_view NameOf(UIWindowId id) {
  static constexpr std::array<std::string_view, 9> names{
      "UICommonConfirmWindow", "UICommonTipWindow",  "UIWaitingWindow",  "UILoginWindow",     "UIRoomListWindow",
      "UICommonWindow",        "UICreateRoomWindow", "UIJoinRoomWindow", "UILobbyCodeWindow"};
  return names[static_cast<size_t>(id)];
}

void UIElementBase::Show() { gameObject().SetActive(true); }
void UIElementBase::Hide() { gameObject().SetActive(false); }

void UIWindowBase::OnInit(const std::any&) {
  gameObject().name = std::string(NameOf(WindowId()));
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->Stretch();
}

// Goes through the component so that OnClose runs, which Hide alone would skip.
void UIWindowBase::Close() {
  if (UIComponent* ui = GameEntry::UI()) ui->CloseWindow(WindowId());
}
