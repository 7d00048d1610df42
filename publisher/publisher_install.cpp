#include "publisher/publisher_install.h"

#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/ui/rect_transform.h"
#include "publisher/coroutine_component.h"
#include "publisher/dirty_word_component.h"
#include "publisher/fsm_component.h"
#include "publisher/game_entry.h"
#include "publisher/manager_center_component.h"
#include "publisher/procedure_component.h"
#include "publisher/resource_component.h"
#include "publisher/ui_component.h"
#include "publisher/web_request_component.h"

namespace publisher {

GameEntry& InstallShell() {
  if (auto* live = engine::FindObjectOfType<GameEntry>()) return *live;
  engine::GameObject* entry = engine::GameObject::Create("GameEntry");
  entry->AddComponent<ResourceComponent>();
  entry->AddComponent<WebRequestComponent>();
  entry->AddComponent<FsmComponent>();
  entry->AddComponent<ProcedureComponent>();
  entry->AddComponent<ManagerCenterComponent>();
  entry->AddComponent<CoroutineComponent>();
  entry->AddComponent<DirtyWordComponent>();
  // The windows' root. The game opens no shell window, so it is no canvas of its own, which the
  // screens that look for the scene's canvas would find.
  engine::GameObject* root = engine::GameObject::Create("UIRoot", &entry->transform());
  root->AddComponent<engine::RectTransform>();
  entry->AddComponent<UIComponent>()->m_UIRoot = &root->transform();
  return *entry->AddComponent<GameEntry>();
}

}  // namespace publisher
