/*
 * Simulates particles on the CPU and submits one square quad for each. Update calls Simulate while
 * the system is alive; Simulate first ages, moves and removes the existing particles, then emits
 * new ones, which therefore first move in the next step. Two flags carry the state: after a
 * non-looping cycle the system stops emitting but still counts as playing until its last particle
 * dies.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace engine {

void ParticleSystem::Awake() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Calling Play on a system that is already playing keeps its clock, emission debt and burst
  // counts instead of restarting the cycle.
  if (!playing_) {
    time_ = 0;
    emissionDebt_ = 0;
    burstCyclesDone_.assign(emission.bursts.size(), 0);
  }
  playing_ = true;
  emitting_ = true;
}

// Particles already out still move, since IsAlive stays true while any are left and Update goes on
// simulating.
void ParticleSystem::Stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::Update() {
  if (IsAlive()) Simulate(Time::deltaTime());
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the cap new particles are dropped, not queued for later; a negative cap counts as 0.
  if (int(particles_.size()) >= std::max(0, main.maxParticles)) return;
  Particle p;
  Vector3 local;
  Vector3 direction{0, 1, 0};
  const float turn = (Random01() * 2 - 1);
  // A disabled shape takes the cone branch with no offset and no spread, so its particles leave
  // the object's origin straight up.
  switch (shape.enabled ? shape.shapeType : ParticleSystemShapeType::Cone) {
    case ParticleSystemShapeType::Cone: {
      float across = shape.enabled ? turn * shape.radius : 0;
      local = {across, 0, 0};
      float spread = shape.enabled ? (Random01() * 2 - 1) * shape.angle * Mathf::Deg2Rad : 0;
      direction = {std::sin(spread), std::cos(spread), 0};
      break;
    }
    case ParticleSystemShapeType::Circle: {
      float angle = Random01() * 2 * Mathf::PI;
      // The square root spreads the particles evenly over the area: a quarter of them land within
      // half the radius, which is a quarter of the disc.
      float distance = std::sqrt(Random01()) * shape.radius;
      direction = {std::cos(angle), std::sin(angle), 0};
      local = direction * distance;
      break;
    }
    case ParticleSystemShapeType::Sprite: {
      float angle = Random01() * 2 * Mathf::PI;
      direction = {std::cos(angle), std::sin(angle), 0};
      if (shape.sprite && shape.sprite->texture()) {
        const Sprite& sprite = *shape.sprite;
        const Rect& r = sprite.rect();
        // A few tries at an opaque pixel; a nearly empty sprite emits from wherever the last landed.
        float px = 0, py = 0;
        for (int attempt = 0; attempt < 16; ++attempt) {
          px = Random01() * r.width;
          py = Random01() * r.height;
          if (sprite.texture()->GetPixel32(int(r.x + px), int(r.y + py)).a > 0) break;
        }
        // From sprite pixels to local units around the pivot: pixel 48 with the pivot at 32 and 16
        // pixels per unit is 1 unit.
        local = {(px - sprite.pivotPixels().x) / sprite.pixelsPerUnit(), (py - sprite.pivotPixels().y) / sprite.pixelsPerUnit(), 0};
        if (shape.texture) {
          // The shape texture may differ in size from the sprite's region, so the position is
          // rescaled: pixel 10 of a 32 wide region reads column 20 of a 64 wide texture.
          p.color = shape.texture->GetPixel(int(px * float(shape.texture->width()) / std::max(1.0f, r.width)),
                                            int(py * float(shape.texture->height()) / std::max(1.0f, r.height)));
        }
      }
      break;
    }
  }
  // The scale moves only the starting points; directions and speeds are not stretched.
  if (shape.enabled) local = {local.x * shape.scale.x, local.y * shape.scale.y, local.z * shape.scale.z};
  p.color = (shape.texture && shape.shapeType == ParticleSystemShapeType::Sprite ? p.color : Color::white()) * main.startColor;
  p.size = main.startSize;
  p.lifetime = std::max(1e-3f, main.startLifetime);
  // World particles take the object's transform once, at birth, and stay behind when it moves.
  // Local ones keep local coordinates and follow it, because Submit transforms them on every draw.
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
    p.position = transform().TransformPoint(local);
    p.velocity = transform().TransformDirection(direction) * main.startSpeed;
  } else {
    p.position = local;
    p.velocity = direction * main.startSpeed;
  }
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  // Age and move what is out.
  const Vector3 gravity{0, -9.81f * main.gravityModifier * seconds, 0};
  // Velocity changes before position, so a particle at rest with a gravity modifier of 1 moves
  // down 0.0981 in a step of 0.1 seconds.
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += gravity;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
  if (!playing_ || !emitting_) return;

  // Emit for this step: the rate, then bursts whose time has come.
  time_ += seconds;
  if (emission.enabled) {
    // The debt carries the fraction over between steps: at 10 per second and 0.016 second steps it
    // grows by 0.16, reaches 1.12 on the seventh step, emits one and keeps 0.12.
    emissionDebt_ += emission.rateOverTime * seconds;
    int whole = int(emissionDebt_);
    emissionDebt_ -= float(whole);
    Emit(whole);
    // The burst list is public and may change during play; added entries start with no cycles
    // done.
    burstCyclesDone_.resize(emission.bursts.size(), 0);
    for (size_t i = 0; i < emission.bursts.size(); ++i) {
      const Burst& burst = emission.bursts[i];
      // One step can cover several repeats: with time 0, interval 0.01 and 3 cycles, a clock at
      // 0.016 fires the cycles due at 0 and 0.01 and leaves the one at 0.02. A cycle count below 1
      // acts as 1.
      while (burstCyclesDone_[i] < std::max(1, burst.cycleCount) &&
             burst.time + float(burstCyclesDone_[i]) * burst.repeatInterval <= time_) {
        Emit(burst.count);
        ++burstCyclesDone_[i];
      }
    }
  }
  if (time_ >= main.duration) {
    if (main.loop) {
      // The overshoot is kept so that loops do not drift: 5.01 in a cycle of 5 becomes 0.01.
      // Clearing the counts lets the bursts fire again.
      time_ = std::fmod(time_, std::max(1e-3f, main.duration));
      std::fill(burstCyclesDone_.begin(), burstCyclesDone_.end(), 0);
    } else {
      emitting_ = false;  // plays on while its last particles live
    }
  }
}

void ParticleSystem::Submit(DrawList& list, const CameraView& view) const {
  if (particles_.empty()) return;
  DrawQuad quad;
  quad.key = MakeSortKey();
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  const Transform& t = transform();
  for (const Particle& p : particles_) {
    Vector2 centre = view.ToPixel(world ? p.position : t.TransformPoint(p.position));
    float side = p.size * view.pixelsPerUnit();
    // The square stays aligned to the screen, centred on the particle; the object's rotation and
    // scale affect its position but not its shape.
    quad.origin = centre - Vector2{side / 2, side / 2};
    quad.axisX = {side, 0};
    quad.axisY = {0, side};
    quad.color = p.color;
    list.Add(quad);
  }
}

}  // namespace engine
