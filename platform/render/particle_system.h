// A simple particle emitter: bursts and a steady rate, start colour, size, speed and
// lifetime, gravity, fade over life. It draws its particles as sprites in world space,
// or, with drawOnCanvas set, leaves the drawing to the canvas it sits under (the UI
// reads particles() and draws them in canvas units). Its random numbers come from its
// own generator so effects never disturb the game's shared sequence.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

struct ParticleBurst {
    float time = 0;  // seconds after Play
    int count = 10;
};

struct Particle {
    Vector3 position;  // local to the system's transform (in its parent's units)
    Vector3 velocity;
    float size = 0.1f;
    float rotation = 0;  // degrees
    float age = 0;
    float lifetime = 1;
    Color color;  // start colour, before the fade over life
    Color CurrentColor(bool fadeOut) const;
};

class ParticleSystem : public Renderer {
  public:
    struct Settings {
        float duration = 1;  // seconds of one emission cycle
        bool loop = false;
        bool playOnAwake = false;
        float startLifetime = 1;    // seconds
        float startSpeed = 2;       // units per second, outward
        float startSize = 0.2f;     // units
        float startSizeRandom = 0;  // +- fraction of startSize
        Color startColor = Color::White();
        float gravityModifier = 0;  // times 9.81 units/s^2 downward
        float rateOverTime = 0;     // particles per second while emitting
        std::vector<ParticleBurst> bursts;
        float spreadAngle = 360;  // degrees of the emission fan, centred on +y
        float shapeRadius = 0;    // particles start on a circle of this radius
        int maxParticles = 200;
        bool fadeOut = true;  // alpha falls to 0 over each particle's life
        bool useUnscaledTime = false;
        bool drawOnCanvas = false;
    };

    ParticleSystem();

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* s) { sprite_ = s; }
    void SetStartColor(Color c) { settings_.startColor = c; }

    void Play();
    // Stops emitting; live particles finish unless clear is set.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits n particles at once.
    void Emit(int count);
    // Advances by dt seconds (the component does this each frame on its own).
    void Simulate(float dt);
    // Reseeds the system's own generator (tests use it for repeatable bursts).
    void Seed(std::uint32_t seed) { rng_ = seed ? seed : 1; }

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Still emitting or with particles left.
    bool IsRunning() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    Bounds bounds() const override;
    void Draw(RenderList& list, const RenderContext& ctx) override;
    bool DrawsInWorld() const override { return !settings_.drawOnCanvas; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    float NextFloat();  // [0, 1)
    void Spawn();

    Settings settings_;
    const Sprite* sprite_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    std::size_t nextBurst_ = 0;
    std::uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace platform
