#include "platform/util/random.h"

#include <cmath>
#include <random>

#include "platform/core/log.h"
#include "platform/json/json.h"

namespace engine {

void RandomGenerator::InitState(std::uint32_t seed) {
  // Each word follows from the one before (the Mersenne Twister's seeding step), so nearby
  // seeds still start far apart, and the state is never all zero.
  state_.s0 = seed;
  state_.s1 = state_.s0 * 1812433253u + 1u;
  state_.s2 = state_.s1 * 1812433253u + 1u;
  state_.s3 = state_.s2 * 1812433253u + 1u;
}

void RandomGenerator::SetState(const State& state) {
  if (state == State{}) {
    Debug::LogWarning("Random: an all-zero state is not a valid generator state; kept the current one");
    return;
  }
  state_ = state;
}

std::uint32_t RandomGenerator::Next() {
  std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
  state_.s0 = state_.s1;
  state_.s1 = state_.s2;
  state_.s2 = state_.s3;
  state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
  return state_.s3;
}

std::uint32_t RandomGenerator::Below(std::uint32_t count) {
  // Draws below 2^32 mod count would make the low results likelier; they are drawn again.
  std::uint32_t threshold = (0u - count) % count;
  std::uint32_t x;
  do x = Next();
  while (x < threshold);
  return x % count;
}

int RandomGenerator::Range(int a, int b) {
  if (a == b) return a;
  if (b < a) return int(std::int64_t(a) - Below(std::uint32_t(std::int64_t(a) - b)));
  return int(std::int64_t(a) + Below(std::uint32_t(std::int64_t(b) - a)));
}

// lerp gives exactly a at 0 and exactly b at 1, so both bounds can come out.
float RandomGenerator::Range(float a, float b) { return std::lerp(a, b, value()); }

float RandomGenerator::value() {
  // 23 random bits over 2^23 - 1 steps, so both 0 and 1 can come out.
  constexpr std::uint32_t kSteps = (1u << 23) - 1u;
  return float(Next() & kSteps) / float(kSteps);
}

namespace Random {
RandomGenerator& Shared() {
  static RandomGenerator generator{std::random_device{}()};
  return generator;
}
RandomGenerator& Cosmetic() {
  static RandomGenerator generator{std::random_device{}()};
  return generator;
}
void InitState(std::uint32_t seed) { Shared().InitState(seed); }
State state() { return Shared().state(); }
void SetState(const State& state) { Shared().SetState(state); }
int Range(int a, int b) { return Shared().Range(a, b); }
float Range(float a, float b) { return Shared().Range(a, b); }
float value() { return Shared().value(); }
}  // namespace Random

namespace {
template <class Document>
void Write(Document& json, const RandomGenerator::State& s) {
  json = Document{{"s0", s.s0}, {"s1", s.s1}, {"s2", s.s2}, {"s3", s.s3}};
}
template <class Document>
void Read(const Document& json, RandomGenerator::State& s) {
  s = {json.at("s0").template get<std::uint32_t>(), json.at("s1").template get<std::uint32_t>(),
       json.at("s2").template get<std::uint32_t>(), json.at("s3").template get<std::uint32_t>()};
}
}  // namespace

void to_json(Json& json, const RandomGenerator::State& state) { Write(json, state); }
void from_json(const Json& json, RandomGenerator::State& state) { Read(json, state); }
void to_json(OrderedJson& json, const RandomGenerator::State& state) { Write(json, state); }
void from_json(const OrderedJson& json, RandomGenerator::State& state) { Read(json, state); }

}  // namespace engine
