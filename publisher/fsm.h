#pragma once
// A small state machine owned by a T: its states are given at creation, one is current, and
// each frame the current state's OnUpdate runs. Changing to the current state's class does
// nothing; a machine starts once.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "publisher/type_utility.h"

template <class T>
class Fsm;

template <class T>
class IFsmState {
 public:
  virtual ~IFsmState() = default;
  [[nodiscard]] virtual T* Owner() const = 0;
  virtual void OnInit(Fsm<T>& fsm) = 0;
  virtual void OnEnter(Fsm<T>& fsm) = 0;
  virtual void OnUpdate(Fsm<T>& fsm) = 0;
  virtual void OnLeave(Fsm<T>& fsm) = 0;
};

class FsmBase {
 public:
  virtual ~FsmBase() = default;
  std::string Name;
  std::string FullName;
  bool IsDestroyed = false;

  virtual void Update(float deltaTime, float realDeltaTime) = 0;
  virtual void ShutDown() = 0;
};

template <class T>
class Fsm : public FsmBase {
 public:
  using State = IFsmState<T>;
  using States = std::vector<std::shared_ptr<State>>;

  Fsm(T* owner, States states, std::string name) : m_States(std::move(states)), m_Owner(owner) {
    Name = std::move(name);
    FullName = TypeUtility::FullName<T>() + "." + Name;
  }

  /// Enters the state of exactly that class; a second start throws.
  template <class S>
  void Start() {
    Start(std::type_index(typeid(S)));
  }
  void Start(std::type_index type) {
    if (m_IsStarted) throw std::logic_error("状态已经启动过，不能重复启动！");
    m_IsStarted = true;
    IsDestroyed = false;
    m_CurrentState = GetState(type);
    if (!m_CurrentState) throw std::logic_error("No state " + TypeUtility::FullName(type) + " in the machine " + FullName);
    m_CurrentState->OnEnter(*this);
  }

  /// The current state's OnUpdate, once started and until shut down.
  void Update(float, float) override {
    if (!m_IsStarted || IsDestroyed || !m_CurrentState) return;
    m_CurrentState->OnUpdate(*this);
  }

  template <class S>
  void ChangeState() {
    ChangeState(std::type_index(typeid(S)));
  }
  void ChangeState(std::type_index type) {
    if (!m_CurrentState || ExactType(*m_CurrentState) == type) return;
    std::shared_ptr<State> next = GetState(type);
    if (!next) throw std::logic_error("No state " + TypeUtility::FullName(type) + " in the machine " + FullName);
    m_CurrentState->OnLeave(*this);
    m_CurrentState = std::move(next);
    m_CurrentState->OnEnter(*this);
  }

  void ShutDown() override {
    IsDestroyed = true;
    m_States.clear();
  }

  template <class S>
  [[nodiscard]] S* GetState() const {
    return static_cast<S*>(GetState(std::type_index(typeid(S))).get());
  }
  [[nodiscard]] std::shared_ptr<State> GetState(std::type_index type) const {
    for (const auto& state : m_States) {
      if (ExactType(*state) == type) return state;
    }
    return nullptr;
  }

  [[nodiscard]] T* Owner() const { return m_Owner; }
  [[nodiscard]] const States& GetStates() const { return m_States; }
  [[nodiscard]] State* CurrentState() const { return m_CurrentState.get(); }

 private:
  States m_States;
  std::shared_ptr<State> m_CurrentState;
  T* m_Owner;
  bool m_IsStarted = false;
};
