#pragma once
// The game's shared random generator. Every game draw comes from the one process-wide
// generator behind `Random`, so a run is reproduced by restoring its state ("randomState" in
// the run save). Main thread only.
//
// The generator is xorshift128: four 32-bit words of state, which are the whole of it, so a
// saved state continues with exactly the draws the game would have made.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class RandomGenerator {
 public:
  struct State {
    std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  explicit RandomGenerator(std::uint32_t seed) { InitState(seed); }

  void InitState(std::uint32_t seed);
  [[nodiscard]] const State& state() const { return state_; }
  /// An all-zero state cannot move and is refused (the generator keeps its own).
  void SetState(const State& state);

  /// A whole number from a (included) to b (excluded); a when b equals a. With b below a the
  /// bounds swap roles: from b (excluded) to a (included).
  int Range(int a, int b);
  /// A number from a to b, both included.
  float Range(float a, float b);
  /// A number from 0 to 1, both included.
  float value();

 private:
  std::uint32_t Next();
  /// Uniform in [0, count), without modulo bias.
  std::uint32_t Below(std::uint32_t count);
  State state_;
};

namespace Random {
using State = RandomGenerator::State;
void InitState(std::uint32_t seed);
[[nodiscard]] State state();
void SetState(const State& state);
[[nodiscard]] int Range(int a, int b);
[[nodiscard]] float Range(float a, float b);
[[nodiscard]] float value();
/// The generator behind the functions above (seeded from the system at the first draw).
RandomGenerator& Shared();
/// The generator of draws that only dress the picture and the sound: a footprint's tilt, a
/// sound's pitch, when an idle animation starts, where a floating number flies. Those come at
/// moments that hang on the frame rate and on how long walks and animations last, so they must
/// not move the shared generator: a seeded run's draws then follow from its seed and the
/// player's choices alone. Seeded from the system; never saved.
RandomGenerator& Cosmetic();
}  // namespace Random

/// The state as JSON {"s0": .., "s1": .., "s2": .., "s3": ..}, for saves; reading a value of
/// another shape throws the JSON library's exception.
void to_json(nlohmann::json& json, const RandomGenerator::State& state);
void from_json(const nlohmann::json& json, RandomGenerator::State& state);
void to_json(nlohmann::ordered_json& json, const RandomGenerator::State& state);
void from_json(const nlohmann::ordered_json& json, RandomGenerator::State& state);

}  // namespace engine
