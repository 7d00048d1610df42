/*
 * Hands out the numbers behind the typed look-ups and tracks live components per number. Numbering
 * takes a lock, while the counts and samples are relaxed atomics that can be read without it.
 */
#include "platform/core/component_types.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine::component_types {
namespace {

std::mutex numbering;
std::unordered_map<std::type_index, int> numbers;  // guarded by `numbering`
std::atomic<int> given{0};
std::atomic<int> alive[kCapacity];
std::atomic<Component*> samples[kCapacity];

}  // namespace

int NumberOf(const std::type_info& type) {
  const std::lock_guard lock(numbering);
  // The size is read before the insertion, so the first type gets 0. The 2049th gets -1, which
  // stays in the map for later calls.
  const auto [at, added] = numbers.try_emplace(type, int(numbers.size()));
  if (added) {
    if (at->second >= kCapacity) {
      at->second = -1;
    } else {
      given.store(at->second + 1, std::memory_order_release);
    }
  }
  return at->second;
}

int Given() { return given.load(std::memory_order_acquire); }

void Attached(Component& component, int number) {
  if (number < 0) return;
  alive[number].fetch_add(1, std::memory_order_relaxed);
  samples[number].store(&component, std::memory_order_relaxed);
}

void Destroyed(Component& component, int number) {
  if (number < 0) return;
  alive[number].fetch_sub(1, std::memory_order_relaxed);
  Component* expected = &component;
  // Clears the sample if it is still this component, so one attached later keeps its place.
  samples[number].compare_exchange_strong(expected, nullptr, std::memory_order_relaxed);
}

int Alive(int number) { return alive[number].load(std::memory_order_relaxed); }

Component* Sample(int number) { return samples[number].load(std::memory_order_relaxed); }

}  // namespace engine::component_types
