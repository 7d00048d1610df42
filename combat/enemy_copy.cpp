// Enemy: a copy made from a template (or another enemy) owns its records. Rolled powers, converted
// steps and cooldowns change in place during a battle, so sharing them would let one Rat's turn
// change its siblings and its template. Records shared within the original stay shared within the
// copy: a next intention that is one of the candidates is the copy's own candidate.
#include <unordered_map>

#include "combat/enemy.h"
#include "items/record_copy.h"

namespace {

class IntentionCopier {
 public:
  std::shared_ptr<Enemy::PossibleAttack> Copy(const std::shared_ptr<Enemy::PossibleAttack>& candidate) {
    if (!candidate) return nullptr;
    auto& copy = candidates_[candidate.get()];
    if (copy) return copy;
    copy = std::make_shared<Enemy::PossibleAttack>(*candidate);
    for (auto& step : copy->attacks) step = Copy(step);
    return copy;
  }

  Enemy::Candidates CopyAll(const Enemy::Candidates& list) {
    Enemy::Candidates out;
    out.reserve(list.size());
    for (const auto& candidate : list) out.push_back(Copy(candidate));
    return out;
  }

 private:
  std::shared_ptr<Enemy::Attack> Copy(const std::shared_ptr<Enemy::Attack>& step) {
    if (!step) return nullptr;
    auto& copy = steps_[step.get()];
    if (!copy) copy = std::make_shared<Enemy::Attack>(*step);
    return copy;
  }

  std::unordered_map<const Enemy::PossibleAttack*, std::shared_ptr<Enemy::PossibleAttack>> candidates_;
  std::unordered_map<const Enemy::Attack*, std::shared_ptr<Enemy::Attack>> steps_;
};

}  // namespace

std::unique_ptr<engine::Component> Enemy::Clone() const {
  auto copy = Cloneable::Clone();
  static_cast<Enemy&>(*copy).OwnRecords();
  return copy;
}

void Enemy::OwnRecords() {
  IntentionCopier copier;
  possibleAttacks = copier.CopyAll(possibleAttacks);
  alternatePossibleAttacks = copier.CopyAll(alternatePossibleAttacks);
  possibleAttacksStart = copier.CopyAll(possibleAttacksStart);
  storedAttacks = copier.CopyAll(storedAttacks);
  myNextAttack = copier.Copy(myNextAttack);
  myOverrideIntention = copier.Copy(myOverrideIntention);
  combattEffects = RecordCopy::CopyAll(combattEffects);
}

Enemy::Candidates Enemy::CopyCandidates(const Candidates& list) { return IntentionCopier().CopyAll(list); }
