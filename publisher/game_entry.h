#pragma once
// GameEntry: the publisher shell's entry object, kept across scenes. It keeps the shell's
// components by their class (the first of a class to wake wins), gives the core ones shortcuts,
// starts them once when it starts and passes every frame on to them in registration order.
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "publisher/component_base.h"
#include "publisher/type_utility.h"

class ResourceComponent;
class WebRequestComponent;
class FsmComponent;
class ProcedureComponent;
class ManagerCenterComponent;
class CoroutineComponent;
class DirtyWordComponent;
class UIComponent;

class GameEntry : public engine::Cloneable<GameEntry> {
 public:
  /// Adds the component under its exact class unless that class is registered already.
  static void RegisterComponent(ComponentBase* component);
  /// The registered component of class T; throws std::out_of_range when there is none.
  template <class T>
  static T* GetCoreComponent() {
    for (const auto& [type, component] : m_ComponentDict) {
      if (type == std::type_index(typeid(T)) && component) return static_cast<T*>(component.get());
    }
    throw std::out_of_range("No shell component registered for " + TypeUtility::FullName<T>());
  }

  static ResourceComponent* Resource();
  static WebRequestComponent* WebRequest();
  static FsmComponent* Fsm();
  static ProcedureComponent* Procedure();
  static ManagerCenterComponent* ManagerCenter();
  static CoroutineComponent* Coroutine();
  static DirtyWordComponent* DirtWord();
  /// The start-up never fills it: it stays empty.
  static UIComponent* UI();

  /// Looks up the seven core components into the shortcuts; a missing one stops it there.
  static void InitComponents();
  static void StartComponents();
  static void UpdateComponents(float deltaTime, float realDeltaTime);
  /// The registered components, in registration order.
  [[nodiscard]] static std::vector<ComponentBase*> Components();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline std::vector<std::pair<std::type_index, engine::Ref<ComponentBase>>> m_ComponentDict;
};
