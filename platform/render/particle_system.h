#pragma once
// Particles: emitted over time and in bursts from a shape (a cone, or the opaque pixels of a
// sprite), moved by their speed and gravity, and drawn as small squares of their colour (or of
// the shape texture's colour where they were born). The simulation runs only while the system
// plays or has particles.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

enum class ParticleSystemShapeType { Cone, Circle, Sprite };
enum class ParticleSystemSimulationSpace { Local, World };

class ParticleSystem : public Cloneable<ParticleSystem, Renderer> {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    float gravityModifier = 0;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  };
  struct Burst {
    float time = 0;
    int count = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<Burst> bursts;
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25;   // cone half-angle, degrees, around the object's up
    float radius = 1;   // cone base and circle
    SpritePtr sprite;   // Sprite: particles start on its opaque pixels
    TexturePtr texture; // when set, particles take its colour where they start
    Vector3 scale{1, 1, 1};  // stretches the shape along each local axis
  };
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1;
    float age = 0;
    float lifetime = 1;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;

  void Play();
  /// Stops emitting; the particles already out live their lives.
  void Stop();
  void Clear() { particles_.clear(); }
  /// Emits this many particles at once.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return int(particles_.size()); }
  /// Seconds into the current cycle.
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  /// Advances the simulation (Update does this with the frame's time).
  void Simulate(float seconds);

  void Submit(DrawList& list, const CameraView& view) const override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void EmitOne();
  float Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

  std::vector<Particle> particles_;
  std::minstd_rand random_{12345};
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float emissionDebt_ = 0;
  std::vector<int> burstCyclesDone_;
};

}  // namespace engine
