// Looking a component up by its type on an object of eight: the one wanted last, a base of it,
// one the object lacks, and a manager the scene does not hold among 2,000 objects. Each is
// measured beside the walk through dynamic_cast that look-ups did before, on the same objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/testing/headless_engine.h"

namespace {

class Part : public engine::Cloneable<Part> {};
template <int N>
class Numbered : public engine::Cloneable<Numbered<N>, Part> {};
class Wanted : public engine::Cloneable<Wanted, Numbered<7>> {};
class Lacking : public engine::Cloneable<Lacking> {};
class AbsentManager : public engine::Cloneable<AbsentManager> {};

engine::GameObject* EightParts() {
  engine::GameObject* object = engine::GameObject::Create("object");
  object->AddComponent<Numbered<0>>();
  object->AddComponent<Numbered<1>>();
  object->AddComponent<Numbered<2>>();
  object->AddComponent<Numbered<3>>();
  object->AddComponent<Numbered<4>>();
  object->AddComponent<Numbered<5>>();
  object->AddComponent<Numbered<6>>();
  object->AddComponent<Wanted>();
  return object;
}

// The former look-up, for the figures beside it.
template <class T>
T* ThroughDynamicCast(const engine::GameObject& object) {
  for (const auto& c : object.components()) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
void BM_GetComponent(benchmark::State& state) {
  engine::HeadlessEngine engine;
  const engine::GameObject* object = EightParts();
  for (auto _ : state) benchmark::DoNotOptimize(object->GetComponent<T>());
}

template <class T>
void BM_DynamicCastWalk(benchmark::State& state) {
  engine::HeadlessEngine engine;
  const engine::GameObject* object = EightParts();
  for (auto _ : state) benchmark::DoNotOptimize(ThroughDynamicCast<T>(*object));
}

BENCHMARK(BM_GetComponent<Wanted>)->Name("GetComponent/last_of_eight");
BENCHMARK(BM_DynamicCastWalk<Wanted>)->Name("DynamicCastWalk/last_of_eight");
BENCHMARK(BM_GetComponent<Numbered<7>>)->Name("GetComponent/base_of_last");
BENCHMARK(BM_DynamicCastWalk<Numbered<7>>)->Name("DynamicCastWalk/base_of_last");
BENCHMARK(BM_GetComponent<Lacking>)->Name("GetComponent/lacking");
BENCHMARK(BM_DynamicCastWalk<Lacking>)->Name("DynamicCastWalk/lacking");

void BM_FindAbsentManager(benchmark::State& state) {
  engine::HeadlessEngine engine;
  for (int i = 0; i < 2000 / 8; ++i) EightParts();
  for (auto _ : state) benchmark::DoNotOptimize(engine::FindObjectOfType<AbsentManager>(true));
}
void BM_FindAbsentManagerThroughDynamicCast(benchmark::State& state) {
  engine::HeadlessEngine engine;
  for (int i = 0; i < 2000 / 8; ++i) EightParts();
  for (auto _ : state) {
    AbsentManager* found = nullptr;
    for (engine::GameObject* object : engine::Registry().objects()) {
      if (object && (found = ThroughDynamicCast<AbsentManager>(*object))) break;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindAbsentManager)->Name("FindObjectOfType/absent_among_2000")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindAbsentManagerThroughDynamicCast)->Name("DynamicCastScan/absent_among_2000")->Unit(benchmark::kMicrosecond);

}  // namespace
