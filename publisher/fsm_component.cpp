/*
 * Updates the machines from a snapshot, so a state may create or destroy machines without
 * upsetting the loop.
 */
#include "publisher/fsm_component.h"

void FsmComponent::OnUpdate(float deltaTime, float realDeltaTime) {
  m_TempFsmList.clear();
  for (const auto& [name, fsm] : m_FsmDict) {
    // Sharing ownership keeps a machine alive when its own update destroys it.
    if (!fsm->IsDestroyed) m_TempFsmList.push_back(fsm);
  }
  for (const auto& fsm : m_TempFsmList) fsm->Update(deltaTime, realDeltaTime);
}

void FsmComponent::OnClear() {
  m_TempFsmList.clear();
  m_FsmDict.clear();
}

FsmBase* FsmComponent::Find(const std::string& fullName) const {
  for (const auto& [name, fsm] : m_FsmDict) {
    if (name == fullName) return fsm.get();
  }
  return nullptr;
}
