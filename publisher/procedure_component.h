#pragma once
// ProcedureComponent: builds the procedure machine at the end of the frame it wakes in, from
// every procedure class known by full name (in ascending order), starts it in the launch
// procedure, and runs it every frame. The machine lives for the process.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/coroutine.h"
#include "publisher/component_base.h"
#include "publisher/fsm.h"

class ProcedureComponent : public engine::Cloneable<ProcedureComponent, ComponentBase> {
 public:
  ProcedureComponent() = default;
  /// A copy builds a machine of its own.
  ProcedureComponent(const ProcedureComponent& other) : Cloneable(other), m_StartProcedure(other.m_StartProcedure) {}

  std::string m_StartProcedure = "GameMain.Procedure.ProcedureLaunch";

  void OnAwake() override;
  void OnUpdate(float deltaTime, float realDeltaTime) override;

  template <class S>
  void ChangeToState() {
    m_Fsm->ChangeState<S>();
  }
  template <class S>
  [[nodiscard]] bool CurrentStateIsTarget() const {
    return m_Fsm && m_Fsm->CurrentState() && ExactType(*m_Fsm->CurrentState()) == typeid(S);
  }
  /// The full names of the procedures the machine was built from.
  [[nodiscard]] const std::vector<std::string>& Procedures() const { return m_Procedures; }
  [[nodiscard]] const Fsm<ProcedureComponent>* Machine() const { return m_Fsm.get(); }

 private:
  engine::Coroutine BuildMachine();

  std::vector<std::string> m_Procedures;
  std::unique_ptr<Fsm<ProcedureComponent>> m_Fsm;
};
