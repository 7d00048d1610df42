/*
 * Builds the procedure machine in a coroutine started on awake, then updates it each frame.
 */
#include "publisher/procedure_component.h"

#include "platform/core/log.h"
#include "publisher/procedure_core_base.h"
#include "publisher/procedures.h"
#include "publisher/type_utility.h"

void ProcedureComponent::OnAwake() { StartCoroutine(BuildMachine()); }

engine::Coroutine ProcedureComponent::BuildMachine() {
  co_await engine::WaitForEndOfFrame();
  RegisterProcedures();
  m_Procedures = TypeUtility::GetTypeNames(typeid(ProcedureCoreBase));
  Fsm<ProcedureComponent>::States states;
  // The machine needs an instance of every listed class, since changing to a class without one
  // throws.
  for (const std::string& name : m_Procedures) states.push_back(TypeUtility::CreateInstance<ProcedureCoreBase>(name));
  m_Fsm = std::make_unique<Fsm<ProcedureComponent>>(this, std::move(states), "Procedure");
  if (const auto start = TypeUtility::GetType(m_StartProcedure)) {
    m_Fsm->Start(*start);
  } else {
    // The machine stays unstarted then, and its updates do nothing.
    engine::Debug::LogError("No procedure " + m_StartProcedure + " to start with");
  }
}

void ProcedureComponent::OnUpdate(float deltaTime, float realDeltaTime) {
  // Null until the coroutine has passed its end-of-frame wait.
  if (m_Fsm) m_Fsm->Update(deltaTime, realDeltaTime);
}
