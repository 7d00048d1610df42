#pragma once
// ManagerCenterComponent: the shell's plain managers, at most one of a class, updated every frame
// in the order they came. The game defines no manager, so the centre stays empty while it runs.
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "publisher/component_base.h"
#include "publisher/type_utility.h"

class ManagerBase {
 public:
  virtual ~ManagerBase() = default;
  virtual void OnInit() {}
  virtual void OnUpdate(float /*deltaTime*/, float /*realDeltaTime*/) {}
  virtual void OnClear() {}
};

class ManagerCenterComponent : public engine::Cloneable<ManagerCenterComponent, ComponentBase> {
 public:
  ManagerCenterComponent() = default;
  /// A copy starts with no managers of its own.
  ManagerCenterComponent(const ManagerCenterComponent& other) : Cloneable(other) {}

  /// A new T, initialised, kept unless a T is kept already (its OnInit has run either way).
  template <class T>
  void RegisterManager() {
    auto manager = std::make_unique<T>();
    manager->OnInit();
    RegisterManager(std::move(manager));
  }
  /// Keeps the manager unless one of its class is kept already.
  void RegisterManager(std::unique_ptr<ManagerBase> manager) {
    const std::type_index type = ExactType(*manager);
    if (!Find(type)) m_ManagerDict.emplace_back(type, std::move(manager));
  }
  /// Forgets the T without clearing it.
  template <class T>
  void UnregisterManager() {
    std::erase_if(m_ManagerDict, [](const auto& entry) { return entry.first == std::type_index(typeid(T)); });
  }
  template <class T>
  [[nodiscard]] T* GetManager() const {
    return static_cast<T*>(Find(std::type_index(typeid(T))));
  }

  void OnUpdate(float deltaTime, float realDeltaTime) override {
    for (auto& [type, manager] : m_ManagerDict) manager->OnUpdate(deltaTime, realDeltaTime);
  }
  void OnClear() override {
    for (auto& [type, manager] : m_ManagerDict) manager->OnClear();
  }

 private:
  [[nodiscard]] ManagerBase* Find(std::type_index type) const {
    for (const auto& [kept, manager] : m_ManagerDict) {
      if (kept == type) return manager.get();
    }
    return nullptr;
  }

  std::vector<std::pair<std::type_index, std::unique_ptr<ManagerBase>>> m_ManagerDict;
};
