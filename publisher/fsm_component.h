#pragma once
// FsmComponent: the shell's named state machines, updated every frame in the order they were
// made. A machine made or destroyed during an update takes effect from the next frame.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "publisher/component_base.h"
#include "publisher/fsm.h"

class FsmComponent : public engine::Cloneable<FsmComponent, ComponentBase> {
 public:
  FsmComponent() = default;
  /// A copy starts with no machines of its own.
  FsmComponent(const FsmComponent& other) : Cloneable(other) {}

  /// A new machine, kept under its full name unless that name is taken (then it is returned but
  /// never updated).
  template <class M>
  std::shared_ptr<Fsm<M>> CreateFsm(std::string fsmName, typename Fsm<M>::States states, M* owner) {
    auto fsm = std::make_shared<Fsm<M>>(owner, std::move(states), std::move(fsmName));
    if (!Find(fsm->FullName)) m_FsmDict.emplace_back(fsm->FullName, fsm);
    return fsm;
  }
  /// Shuts down and forgets the machine "<M's full name>.<fsmName>".
  template <class M>
  void DestroyFsm(const std::string& fsmName) {
    const std::string fullName = TypeUtility::FullName<M>() + "." + fsmName;
    if (FsmBase* fsm = Find(fullName)) {
      fsm->ShutDown();
      std::erase_if(m_FsmDict, [&fullName](const auto& entry) { return entry.first == fullName; });
    }
  }

  void OnUpdate(float deltaTime, float realDeltaTime) override;
  void OnClear() override;

 private:
  [[nodiscard]] FsmBase* Find(const std::string& fullName) const;

  // In the order made; names are unique.
  std::vector<std::pair<std::string, std::shared_ptr<FsmBase>>> m_FsmDict;
  std::vector<std::shared_ptr<FsmBase>> m_TempFsmList;
};
