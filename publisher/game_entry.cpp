/*
 * Keeps the registry of shell components and drives them through the entry object's life.
 * RegisterComponent fills the registry, which has to hold the core components before Start looks
 * them up; Start then fills the shortcuts and starts the components, and Update passes on each
 * frame. Registry and shortcuts are static, so they are shared by the whole program until
 * OnDestroy empties them.
 */
#include "publisher/game_entry.h"

#include <exception>

#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "publisher/coroutine_component.h"
#include "publisher/dirty_word_component.h"
#include "publisher/fsm_component.h"
#include "publisher/gf_log.h"
#include "publisher/manager_center_component.h"
#include "publisher/procedure_component.h"
#include "publisher/resource_component.h"
#include "publisher/ui_component.h"
#include "publisher/web_request_component.h"

namespace {
// Filled by InitComponents so that the accessors below need no search of the registry; before that
// they answer null.
struct Shortcuts {
  engine::Ref<ResourceComponent> resource;
  engine::Ref<WebRequestComponent> webRequest;
  engine::Ref<FsmComponent> fsm;
  engine::Ref<ProcedureComponent> procedure;
  engine::Ref<ManagerCenterComponent> managerCenter;
  engine::Ref<CoroutineComponent> coroutine;
  engine::Ref<DirtyWordComponent> dirtWord;
  engine::Ref<UIComponent> ui;
};
Shortcuts shortcuts;

/// The engine's loop does not catch: a failing pass of the shell is logged and the next frame
/// runs it again.
template <class Pass>
void LoggingFailure(const char* what, Pass pass) {
  try {
    pass();
  } catch (const std::exception& failure) {
    // A missing core component, for example, is logged as "The shell's start failed: No shell
    // component registered for ..." with its class name.
    engine::Debug::LogError(std::string(what) + ": " + failure.what());
  }
}
}  // namespace

void GameEntry::RegisterComponent(ComponentBase* component) {
  const std::type_index type = ExactType(*component);
  for (const auto& entry : m_ComponentDict) {
    // Only a live entry blocks the newcomer. One whose reference has become empty is erased below,
    // and the new component goes to the end of the update order.
    if (entry.first == type && entry.second) return;
  }
  std::erase_if(m_ComponentDict, [type](const auto& entry) { return entry.first == type; });
  m_ComponentDict.emplace_back(type, component);
}

ResourceComponent* GameEntry::Resource() { return shortcuts.resource.get(); }
WebRequestComponent* GameEntry::WebRequest() { return shortcuts.webRequest.get(); }
FsmComponent* GameEntry::Fsm() { return shortcuts.fsm.get(); }
ProcedureComponent* GameEntry::Procedure() { return shortcuts.procedure.get(); }
ManagerCenterComponent* GameEntry::ManagerCenter() { return shortcuts.managerCenter.get(); }
CoroutineComponent* GameEntry::Coroutine() { return shortcuts.coroutine.get(); }
DirtyWordComponent* GameEntry::DirtWord() { return shortcuts.dirtWord.get(); }
UIComponent* GameEntry::UI() { return shortcuts.ui.get(); }

void GameEntry::InitComponents() {
  shortcuts.resource = GetCoreComponent<ResourceComponent>();
  shortcuts.webRequest = GetCoreComponent<WebRequestComponent>();
  shortcuts.fsm = GetCoreComponent<FsmComponent>();
  shortcuts.procedure = GetCoreComponent<ProcedureComponent>();
  shortcuts.managerCenter = GetCoreComponent<ManagerCenterComponent>();
  shortcuts.coroutine = GetCoreComponent<CoroutineComponent>();
  shortcuts.dirtWord = GetCoreComponent<DirtyWordComponent>();
  GFLog::Info("组件初始化完成！");
}

void GameEntry::StartComponents() {
  // Components() returns a separate list, so a component registered by an OnStart does not disturb
  // this loop, and is not started by it either.
  for (ComponentBase* component : Components()) component->OnStart();
}

void GameEntry::UpdateComponents(float deltaTime, float realDeltaTime) {
  // By index: a component may register another while it updates.
  for (size_t i = 0; i < m_ComponentDict.size(); ++i) {
    // The pointer is taken before the call, since a registration during OnUpdate can move the
    // vector's storage. Empty references are skipped and keep their place, so the indexes stay
    // valid.
    if (ComponentBase* component = m_ComponentDict[i].second.get()) component->OnUpdate(deltaTime, realDeltaTime);
  }
}

std::vector<ComponentBase*> GameEntry::Components() {
  std::vector<ComponentBase*> live;
  for (const auto& entry : m_ComponentDict) {
    if (entry.second) live.push_back(entry.second.get());
  }
  return live;
}

void GameEntry::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void GameEntry::Start() {
  // One guard covers both steps: if a lookup throws, no component is started, and if an OnStart
  // throws, the later ones are not started. Start is not repeated by this code, but Update still
  // runs every frame.
  LoggingFailure("The shell's start failed", [] {
    InitComponents();
    StartComponents();
  });
}

void GameEntry::Update() {
  // An exception ends this frame's pass, so the components after the failing one miss the frame.
  LoggingFailure("A shell component's update failed", [] {
    UpdateComponents(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
  });
}

void GameEntry::OnDestroy() {
  m_ComponentDict.clear();
  shortcuts = {};
}
